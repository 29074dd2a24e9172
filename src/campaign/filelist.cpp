/*
 * Reads the game's bitmap list, turns its codes into file names, and takes such a name apart into
 * plane, part and owner. A list that is too short or has a negative count still comes back, with
 * its problem noted and whatever codes could be read; filelistProblems words the message later.
 * Decoding works the same way: hexPair reads two characters, row looks the number up in a table,
 * and the first failure stays in the BitmapDecoding until bitmapDecodingError is asked for it.
 */
#include "campaign/filelist.h"

#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "campaign/tables.h"

#include <QtEndian>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace vz {

namespace F = vz::filelist;

namespace {

// The two characters at a position counted from 1, read as "$" followed by them. Most names a
// damaged list gives fail here: the failure is kept with the pair, its message made when shown.
std::optional<int> hexPair(QStringView name, int position, BitmapDecoding *d)
{
    // A name that ends early gives a pair of one or no characters, which counts as a failure just
    // like a wrong digit.
    const QStringView pair = name.mid(position - 1, 2);
    int value = 0;
    bool ok = pair.size() == 2;
    for (const QChar c : pair) {
        const char16_t u = c.unicode();
        const int digit = u >= u'0' && u <= u'9' ? u - u'0'
            : u >= u'A' && u <= u'F'             ? u - u'A' + 10
            : u >= u'a' && u <= u'f'             ? u - u'a' + 10
                                                 : -1;
        // After a bad digit the value is meaningless (-1 was added in), so it is returned only
        // while ok holds.
        ok = ok && digit >= 0;
        value = value * 16 + digit;
    }
    if (!ok) {
        d->failure = BitmapDecoding::Failure::NotHexadecimal;
        d->pairSize = qint8(pair.size());
        std::copy(pair.utf16(), pair.utf16() + pair.size(), d->pair.begin());
        return std::nullopt;
    }
    return value;
}

const QString *row(const QStringList &list, std::optional<int> index, BitmapDecoding *d)
{
    // hexPair has already noted its failure in d; returning here keeps that one instead of
    // replacing it.
    if (!index)
        return nullptr;
    if (*index < 0 || *index >= list.size()) {
        d->failure = BitmapDecoding::Failure::OutOfList;
        d->index = *index;
        return nullptr;
    }
    return &list.at(*index);
}

} // namespace

QString filelistPath(const QString &gameFolder)
{
    const QString relative = QStringLiteral("Data/Filelist.dat");
    const QString found = findGameFile(gameFolder, relative);
    return found.isEmpty() ? withSeparator(gameFolder) + relative : found;
}

QStringView bitmapName(qint32 code, BitmapNameBuffer &buffer)
{
    // The first character is the fixed "0". With eight digits at most and ".BMP", 13 of the 16
    // places are used: 0x1A2B gives "01A2B.BMP" and -1 gives "0FFFFFFFF.BMP".
    char text[16] = {'0'};
    char *out = std::to_chars(text + 1, std::end(text), static_cast<quint32>(code), 16).ptr;
    out = std::copy_n(".BMP", 4, out);
    // Only the hexadecimal letters are at or above 'a', so digits and the ".BMP" pass unchanged.
    std::transform(text, out, buffer.begin(), [](char c) { return char16_t(c >= 'a' ? c - 'a' + 'A' : c); });
    // The view points into the caller's buffer: it is good until the buffer is reused or goes
    // away.
    return QStringView(buffer.data(), out - text);
}

QString bitmapName(qint32 code)
{
    BitmapNameBuffer buffer;
    return bitmapName(code, buffer).toString();
}

FileList readFilelist(const QString &path)
{
    return readFilelist(readFileBytes(path));
}

FileList readFilelist(const Bytes &bytes)
{
    FileList list;
    list.path = bytes.path();
    list.size = bytes.size();
    if (!bytes.has(F::FileCount, 2)) {
        list.problem = FileList::Problem::NoCount;
        return list;
    }
    list.count = bytes.int16At(F::FileCount);
    // Returning here leaves codes empty and keeps a negative number out of the resize below.
    if (list.count < 0) {
        list.problem = FileList::Problem::NegativeCount;
        return list;
    }
    // Whole codes only: a 110-byte file holds (110 - 100) / 4 = 2, and its last two bytes are
    // ignored. A file that ends before the codes would give a negative number, hence the floor of
    // 0.
    const qint64 held = qMax<qint64>(0, (bytes.size() - F::Codes) / F::CodeSize);
    if (held < list.count)
        list.problem = FileList::Problem::CodesCut;
    // The smaller number wins, so bytes after the announced codes are not read, and a large count
    // in a short file reserves no room for codes that are not there.
    list.codes.resize(qsizetype(qMin<qint64>(held, list.count)));
    if (!list.codes.isEmpty()) {
        const QByteArrayView raw = bytes.viewAt(F::Codes, F::CodeSize * list.codes.size());
        for (qsizetype i = 0; i < list.codes.size(); ++i)
            list.codes[i] = qFromLittleEndian<qint32>(raw.data() + F::CodeSize * i);
    }
    return list;
}

QStringList FileList::names() const
{
    QStringList names;
    names.reserve(codes.size());
    for (const qint32 code : codes)
        names.append(bitmapName(code));
    return names;
}

QStringList filelistProblems(const FileList &list)
{
    switch (list.problem) {
    case FileList::Problem::None:
        break;
    case FileList::Problem::NoCount:
        return {coreText(QT_TRANSLATE_NOOP("vz::Core",
                                           "Le fichier %1 est plus court que prévu (%2 octets) : "
                                           "il ne contient pas le nombre de fichiers."))
                    .arg(list.path)
                    .arg(list.size)};
    case FileList::Problem::NegativeCount:
        return {coreText(QT_TRANSLATE_NOOP(
                             "vz::Core",
                             "Le fichier %1 annonce un nombre de fichiers négatif (%2) : aucun fichier n'est listé."))
                    .arg(list.path)
                    .arg(list.count)};
    case FileList::Problem::CodesCut:
        return {coreText(QT_TRANSLATE_NOOP("vz::Core",
                                           "Le fichier %1 est plus court que prévu (%2 octets) : "
                                           "seuls %3 codes sur %4 y figurent."))
                    .arg(list.path)
                    .arg(list.size)
                    .arg(list.codes.size())
                    .arg(list.count)};
    }
    return {};
}

BitmapDecoding decodeBitmapName(QStringView name, const QStringList &squadronNames)
{
    BitmapDecoding d;
    const QString *plane = row(tables::planeTypes(), hexPair(name, 3, &d), &d);
    if (!plane)
        return d;
    d.plane = *plane;
    const std::optional<int> part = hexPair(name, 5, &d);
    if (!part)
        return d;
    // Part byte 0x13 is 19: a default bitmap, with part 19 % 16 = 3 in the same table that the
    // other bitmaps use.
    const bool defaultPart = *part >= F::FirstDefaultPart;
    const QString *partName = row(tables::partNames(), *part % F::FirstDefaultPart, &d);
    if (!partName)
        return d;
    d.part = *partName;
    const std::optional<int> owner = hexPair(name, 7, &d);
    if (!owner)
        return d;
    // One pair has three readings, and the order of the tests matters: in a default bitmap even a
    // number of 190 or more is looked up among the nationalities, not taken for an ace.
    if (defaultPart) {
        if (const QString *nationality = row(tables::defaultOwners(), owner, &d))
            d.owner = *nationality;
    } else if (*owner >= F::FirstAce) {
        // The ace's number is shown as the two characters stand in the name; offset 6 from 0 is
        // position 7 from 1.
        d.owner = QStringLiteral("As n°$") + name.mid(6, 2).toString();
    } else if (const QString *squadron = row(squadronNames, owner, &d)) {
        d.owner = *squadron;
    }
    return d;
}

QString bitmapDecodingError(const BitmapDecoding &decoding)
{
    switch (decoding.failure) {
    case BitmapDecoding::Failure::None:
        break;
    case BitmapDecoding::Failure::NotHexadecimal: {
        // "$" and the pair in place: no string of its own before the message's.
        char16_t text[3] = {u'$', decoding.pair[0], decoding.pair[1]};
        // fromRawData copies nothing, so text must outlive the call; the message is a new string
        // and does not refer to it. The length follows pairSize: a name cut after one character of
        // the pair shows "$" and that character alone.
        return msg::notInteger(
            QString::fromRawData(reinterpret_cast<const QChar *>(text), 1 + qsizetype(decoding.pairSize)));
    }
    case BitmapDecoding::Failure::OutOfList:
        return msg::listIndex(decoding.index);
    }
    return QString();
}

} // namespace vz
