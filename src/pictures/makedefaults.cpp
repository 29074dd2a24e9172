// vazavod-makedefaults OUTDIR: draws the fallback pictures of the editor folder into OUTDIR.
// vazavod-makedefaults --placeholders OUTDIR: draws the pictures the editor shows before
// anything is loaded, as PNG files to be compiled into it.
#include "pictures/bitmap.h"
#include "pictures/portraits/portraits.h"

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
    const bool placeholders = args.size() == 3 && args.at(1) == QLatin1String("--placeholders");
    if (args.size() != 2 && !placeholders) {
        err << "usage: vazavod-makedefaults [--placeholders] OUTDIR\n";
        return 2;
    }
    const QDir out(args.last());
    if (placeholders) {
        if (!out.mkpath(QStringLiteral("."))) {
            err << "cannot create " << out.path() << '\n';
            return 1;
        }
        const QString portrait = out.filePath(QStringLiteral("portrait.png"));
        const QString insignia = out.filePath(QStringLiteral("insignia.png"));
        if (!vz::pictures::drawPortraitPlaceholder().save(portrait, "PNG")
            || !vz::pictures::drawInsigniaPlaceholder().save(insignia, "PNG")) {
            err << "cannot write into " << out.path() << '\n';
            return 1;
        }
        return 0;
    }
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
