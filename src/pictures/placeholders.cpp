// The pictures shown before anything is loaded, and the toolbar icons.
#include "pictures/pictures.h"

#include <QResource>

#include <cstring>

namespace vz::pictures {
namespace {

// The silhouette and the neutral shield are drawn with the portraits and emblems, which the
// editor does not carry: the default-picture maker draws them during the build and they are
// compiled in as raw pixels (vazavod-makedefaults). The main window shows them in its first
// paint: a PNG would be decoded first, and reading one by its name makes Qt load every image
// format plugin to find the one that reads it. The toolbar icons, in the same first paint, are
// read rather than drawn for the time their paths and gradients took.
QImage compiledIn(const char *path)
{
    const QResource resource{QLatin1String(path)};
    const QByteArray bytes = resource.uncompressedData();
    if (bytes.size() < 8)
        return {};
    auto side = [&bytes](int at) {
        quint32 value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | quint8(bytes[at + i]);
        return value;
    };
    const quint32 width = side(0), height = side(4);
    if (width == 0 || height == 0 || quint64(bytes.size()) != 8 + quint64(width) * height * 4)
        return {};
    QImage image(int(width), int(height), QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + 8 + qsizetype(y) * width * 4, width * 4);
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace

// Read at each call rather than kept: a copy of a few kilobytes, and the window shows the
// placeholders only until a campaign's own pictures replace them.
QImage portraitPlaceholder()
{
    return compiledIn(":/placeholders/portrait.rgba");
}

QImage insigniaPlaceholder()
{
    return compiledIn(":/placeholders/insignia.rgba");
}

QImage toolbarOpen()
{
    return compiledIn(":/toolbar/open.rgba");
}

QImage toolbarExit()
{
    return compiledIn(":/toolbar/exit.rgba");
}

QImage toolbarPreferences()
{
    return compiledIn(":/toolbar/preferences.rgba");
}

} // namespace vz::pictures
