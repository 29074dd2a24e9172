// vazavod-makedefaults OUTDIR: draws the fallback pictures of the editor folder into OUTDIR.
// vazavod-makedefaults --placeholders OUTDIR: draws the pictures the editor shows before
// anything is loaded and its toolbar icons, as raw pixels to be compiled into it (see
// placeholders.cpp).
#include "pictures/bitmap.h"
#include "pictures/portraits/portraits.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {
// Width and height (32 bits each, little-endian), then the rows of premultiplied RGBA bytes:
// nothing to decode when the editor starts.
bool saveRaw(const QImage &image, const QString &path)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QByteArray bytes;
    for (const quint32 side : {quint32(pixels.width()), quint32(pixels.height())})
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char(side >> shift));
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(pixels.constScanLine(y)), pixels.width() * 4);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}
} // namespace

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
        if (!saveRaw(vz::pictures::drawPortraitPlaceholder(), out.filePath(QStringLiteral("portrait.rgba")))
            || !saveRaw(vz::pictures::drawInsigniaPlaceholder(), out.filePath(QStringLiteral("insignia.rgba")))
            || !saveRaw(vz::pictures::drawToolbarOpen(), out.filePath(QStringLiteral("open.rgba")))
            || !saveRaw(vz::pictures::drawToolbarExit(), out.filePath(QStringLiteral("exit.rgba")))
            || !saveRaw(vz::pictures::drawToolbarPreferences(), out.filePath(QStringLiteral("preferences.rgba")))) {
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
