// vazavod-makeicons OUTDIR APPID: draws the application icon into OUTDIR as the desktop's icon
// theme lays it out: hicolor/NxN/apps/APPID.png at each size, and hicolor/scalable/apps/APPID.svg.
#include "pictures/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QSvgGenerator>
#include <QTextStream>

// Returns 2 for wrong arguments and 1 at the first failure, leaving the files written before it in
// place.
int main(int argc, char *argv[])
{
    // Runs during the build, where there is no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: vazavod-makeicons OUTDIR APPID\n";
        return 2;
    }
    const QDir out(args.at(1));
    const QString id = args.at(2);
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        const QString file = out.filePath(folder + QLatin1Char('/') + id + QStringLiteral(".png"));
        // mkpath also creates missing parents, OUTDIR included, and the picture is drawn only once
        // its folder exists. Size 32 goes to hicolor/32x32/apps.
        if (!out.mkpath(folder) || !vz::pictures::appIcon(size).save(file, "PNG")) {
            err << "cannot write " << file << '\n';
            return 1;
        }
    }
    const QString folder = QStringLiteral("hicolor/scalable/apps");
    const QString file = out.filePath(folder + QLatin1Char('/') + id + QStringLiteral(".svg"));
    if (!out.mkpath(folder)) {
        err << "cannot create " << out.filePath(folder) << '\n';
        return 1;
    }
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(QSize(64, 64));
    // The view box matches the 64 passed to paintAppIcon, so one drawing unit is one unit of the
    // SVG.
    svg.setViewBox(QRect(0, 0, 64, 64));
    svg.setTitle(QStringLiteral("Vazavod"));
    {
        // The painter must be gone before the file is checked, because the generator finishes
        // writing when painting ends; hence the inner block.
        QPainter p(&svg);
        vz::pictures::paintAppIcon(p, 64);
    }
    // A missing file also has size 0, so this catches both a file that could not be opened and an
    // empty one.
    if (!QFileInfo(file).size()) {
        err << "cannot write " << file << '\n';
        return 1;
    }
    return 0;
}
