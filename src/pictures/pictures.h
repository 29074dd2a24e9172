#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Every picture the editor shows, drawn at run time so that none has to ship as a file.
// All images are Format_ARGB32_Premultiplied; text needs a QGuiApplication.
namespace vz::pictures {

inline constexpr QSize serviceInsigniaSize{140, 105};
inline constexpr QSize medalSize{40, 80};
inline constexpr QSize portraitSize{95, 105}; // portraits, status words and squadron insignias
inline constexpr QSize toolbarIconSize{24, 24};
inline constexpr QSize aboutPictureSize{160, 120};

inline constexpr int serviceCount = 4;     // 0 German, 1 French, 2 British, 3 American
inline constexpr int medalDesignCount = 15; // medal codes 0 to 14
inline constexpr int statusWordCount = 11; // status codes 0 to 10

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

// A framed squadron emblem that varies with the number; -1 gives the neutral emblem used when
// a squadron has no insignia of its own.
QImage squadronInsignia(int number);
// A portrait in the manner of an old photograph, varied by the seed; the nationality picks the
// uniform.
QImage pilotPortrait(int seed, int nationality);

QImage appIcon(int size);
QImage toolbarOpen();
QImage toolbarExit();
QImage toolbarPreferences();
QImage aboutPicture();

// Writes a 24-bit bitmap, the only kind the game reads; transparent parts become button-face
// grey. Returns false when the file cannot be written.
bool saveBmp(const QImage &img, const QString &path);

} // namespace vz::pictures
