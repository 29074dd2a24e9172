#pragma once

#include "campaign/bytes.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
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

// The codes are kept and named where shown (names(), bitmapName()), the problem told by
// filelistProblems(): a list names hundreds of bitmaps, and the fuzzer reads thousands of lists a second.
struct FileList
{
    enum class Problem : quint8 { None, NoCount, NegativeCount, CodesCut };
    QString path;
    qint64 size = 0;       // of the file
    qint32 count = 0;      // as stored; 0 when the file is too short to hold it
    QVector<qint32> codes; // one per code wholly inside the file; none for a negative count
    Problem problem = Problem::None;

    QStringList names() const; // one per code, as the viewer lists them
};

// The problem's message, as the viewer and the command line show it; none when there is no problem.
QStringList filelistProblems(const FileList &list);

// What the viewer shows for a bitmap name; each text is set in turn, and the decoding stops at
// the first step that fails. Its message is made when shown, by bitmapDecodingError().
struct BitmapDecoding
{
    enum class Failure : quint8 { None, NotHexadecimal, OutOfList };
    std::optional<QString> plane;
    std::optional<QString> part;
    std::optional<QString> owner;
    Failure failure = Failure::None;
    int index = 0;                  // OutOfList: the number read
    std::array<char16_t, 2> pair{}; // NotHexadecimal: the characters read, pairSize of them
    qint8 pairSize = 0;
};

// "Index de liste hors limites (%d)" or "'$%s' n'est pas une valeur entière correcte"; empty when
// the name decodes whole.
QString bitmapDecodingError(const BitmapDecoding &decoding);

// Data/Filelist.dat of a game folder, in whatever case it is stored; the plain path when there is none.
QString filelistPath(const QString &gameFolder);

// "0" + the code in upper-case hexadecimal (a negative code as its eight digits) + ".BMP".
QString bitmapName(qint32 code);
// The same in a buffer of the caller's, for a reader that makes no string a name.
using BitmapNameBuffer = std::array<char16_t, 16>;
QStringView bitmapName(qint32 code, BitmapNameBuffer &buffer);

// Throws vz::Error "Ne peut ouvrir le fichier %s" when the file cannot be opened.
FileList readFilelist(const QString &path);
FileList readFilelist(const Bytes &bytes);

// Reads the characters 3-4 (plane type), 5-6 (part) and 7-8 (squadron, ace or nationality) of the name
// as hexadecimal numbers. squadronNames: entry k names squadron record k.
BitmapDecoding decodeBitmapName(QStringView name, const QStringList &squadronNames);

} // namespace vz
