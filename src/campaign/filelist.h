#pragma once

#include "campaign/bytes.h"

#include <QString>
#include <QStringList>

#include <optional>

// The game's list of plane-part bitmaps, Data/Filelist.dat. Only these fields are read.
namespace vz::filelist {

constexpr qint64 FileCount = 20; // int16, signed
constexpr qint64 Codes = 100;    // one int32 per bitmap
constexpr qint64 CodeSize = 4;

// Owner numbers from this one on are aces; below it they are squadron record numbers.
constexpr int FirstAce = 190;
// Part bytes from this one on mark a nationality's default bitmap; the low four bits name the part.
constexpr int FirstDefaultPart = 16;

} // namespace vz::filelist

namespace vz {

struct FileList
{
    QString path;
    qint32 count = 0;     // as stored; 0 when the file is too short to hold it
    QStringList names;    // one per code wholly inside the file; none for a negative count
    QStringList problems; // a short file, a negative count
};

// What the viewer shows for a bitmap name; each text is set in turn, and the decoding stops at
// the first step that fails, with its message in error.
struct BitmapDecoding
{
    std::optional<QString> plane;
    std::optional<QString> part;
    std::optional<QString> owner;
    QString error;
};

// Data/Filelist.dat of a game folder, in whatever case it is stored; the plain path when there is none.
QString filelistPath(const QString &gameFolder);

// "0" + the code in upper-case hexadecimal (a negative code as its eight digits) + ".BMP".
QString bitmapName(qint32 code);

// Throws vz::Error "Ne peut ouvrir le fichier %s" when the file cannot be opened.
FileList readFilelist(const QString &path);
FileList readFilelist(const Bytes &bytes);

// Reads the characters 3-4 (plane type), 5-6 (part) and 7-8 (squadron, ace or nationality) of the name
// as hexadecimal numbers. squadronNames: entry k names squadron record k.
BitmapDecoding decodeBitmapName(const QString &name, const QStringList &squadronNames);

} // namespace vz
