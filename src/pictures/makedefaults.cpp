// vazavod-makedefaults OUTDIR: draws the fallback pictures of the editor folder into OUTDIR.
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Runs during the build, where there is no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: vazavod-makedefaults OUTDIR\n";
        return 2;
    }
    const QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("Defaults"))) {
        err << "cannot create " << out.filePath(QStringLiteral("Defaults")) << '\n';
        return 1;
    }
    const QString insignia = out.filePath(QStringLiteral("Defaults/Insigna.BMP"));
    if (!vz::pictures::saveBmp(vz::pictures::squadronInsignia(-1), insignia)) {
        err << "cannot write " << insignia << '\n';
        return 1;
    }
    return 0;
}
