// The pictures shown before anything is loaded.
#include "pictures/pictures.h"

namespace vz::pictures {
namespace {

// The silhouette and the neutral shield are drawn with the portraits and emblems, which the
// editor does not carry: the default-picture maker draws them during the build and they are
// compiled in. PNG holds them exactly, alpha included.
QImage compiledIn(const char *name)
{
    return QImage(QStringLiteral(":/placeholders/") + QLatin1String(name))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage portraitPlaceholder()
{
    static const QImage drawn = [] { return compiledIn("portrait.png"); }();
    return drawn;
}

QImage insigniaPlaceholder()
{
    static const QImage drawn = [] { return compiledIn("insignia.png"); }();
    return drawn;
}

} // namespace vz::pictures
