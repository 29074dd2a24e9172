#pragma once

#include "pictures/bitmap.h"

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

// Every picture the editor shows, drawn by our own code so that none has to ship as a file
// (the two placeholders and the toolbar icons are drawn during the build and compiled in).
// All images are Format_ARGB32_Premultiplied; text needs a QGuiApplication.
namespace vz::pictures {

inline constexpr QSize serviceInsigniaSize{140, 105};
inline constexpr QSize medalSize{40, 80};
inline constexpr QSize portraitSize{95, 105}; // portraits, status words and squadron insignias
inline constexpr QSize toolbarIconSize{24, 24};
inline constexpr QSize aboutPictureSize{160, 120};

inline constexpr int serviceCount = 4;      // 0 German, 1 French, 2 British, 3 American
inline constexpr int medalDesignCount = 15; // medal codes 0 to 14
inline constexpr int statusWordCount = 11;  // status codes 0 to 10

// The service's badge on a transparent ground; a null image for an unknown service.
QImage serviceInsignia(int service);

// A ribbon with its medal hanging below, transparent around; null outside 0 to 14.
QImage medal(int code);
// The count drawn over a medal: fully transparent for 0, a digit in a roundel for 1 to 9,
// null otherwise.
QImage medalCount(int n);

// The status stamped over the player's portrait, transparent around; null outside 0 to 10.
QImage statusWord(int code);

// The pictures shown before anything is loaded.
QImage portraitPlaceholder();
QImage insigniaPlaceholder();

QImage appIcon(int size);
// The same drawing on any painter (the scalable icon is drawn through an SVG generator).
void paintAppIcon(QPainter &p, int size);
// The toolbar's icons, as the build drew them.
QImage toolbarOpen();
QImage toolbarExit();
QImage toolbarPreferences();
QImage aboutPicture();

} // namespace vz::pictures
