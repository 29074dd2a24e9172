#include "campaign/filelist.h"

#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "campaign/tables.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace vz {

namespace F = vz::filelist;

namespace {

// The two characters at a position counted from 1, read as "$" followed by them. Most names a
// damaged list gives fail here: the message is returned, not thrown, as an unwinding per name
// would cost more than the whole decoding.
std::optional<int> hexPair(const QString &name, int position, QString *error)
{
    const QStringView pair = QStringView(name).mid(position - 1, 2);
    int value = 0;
    bool ok = pair.size() == 2;
    for (const QChar c : pair) {
        const char16_t u = c.unicode();
        const int digit = u >= u'0' && u <= u'9' ? u - u'0'
            : u >= u'A' && u <= u'F'             ? u - u'A' + 10
            : u >= u'a' && u <= u'f'             ? u - u'a' + 10
                                                 : -1;
        ok = ok && digit >= 0;
        value = value * 16 + digit;
    }
    if (!ok) {
        // "$" and the pair in place: no string of its own before the message's.
        char16_t text[3] = {u'$'};
        std::copy(pair.utf16(), pair.utf16() + pair.size(), text + 1);
        *error = msg::notInteger(QString::fromRawData(reinterpret_cast<const QChar *>(text), 1 + pair.size()));
        return std::nullopt;
    }
    return value;
}

const QString *row(const QStringList &list, std::optional<int> index, QString *error)
{
    if (!index)
        return nullptr;
    if (*index < 0 || *index >= list.size()) {
        *error = msg::listIndex(*index);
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

QString bitmapName(qint32 code)
{
    // One string a name: a list names every bitmap of the game.
    char text[16] = {'0'};
    char *out = std::to_chars(text + 1, std::end(text), static_cast<quint32>(code), 16).ptr;
    for (char *c = text + 1; c != out; ++c)
        *c = *c >= 'a' ? char(*c - 'a' + 'A') : *c;
    out = std::copy_n(".BMP", 4, out);
    return QString::fromLatin1(text, out - text);
}

FileList readFilelist(const QString &path)
{
    return readFilelist(readFileBytes(path));
}

FileList readFilelist(const Bytes &bytes)
{
    FileList list;
    list.path = bytes.path();
    if (!bytes.has(F::FileCount, 2)) {
        list.problems.append(coreText(QT_TRANSLATE_NOOP("vz::Core",
                                                        "Le fichier %1 est plus court que prévu (%2 octets) : "
                                                        "il ne contient pas le nombre de fichiers."))
                                 .arg(bytes.path())
                                 .arg(bytes.size()));
        return list;
    }
    list.count = bytes.int16At(F::FileCount);
    if (list.count < 0) {
        list.problems.append(
            coreText(QT_TRANSLATE_NOOP(
                         "vz::Core",
                         "Le fichier %1 annonce un nombre de fichiers négatif (%2) : aucun fichier n'est listé."))
                .arg(bytes.path())
                .arg(list.count));
        return list;
    }
    list.names.reserve(qsizetype(qBound<qint64>(0, (bytes.size() - F::Codes) / F::CodeSize, qint64(list.count))));
    for (qint32 i = 0; i < list.count; ++i) {
        const qint64 at = F::Codes + F::CodeSize * i;
        if (!bytes.has(at, F::CodeSize)) {
            list.problems.append(coreText(QT_TRANSLATE_NOOP("vz::Core",
                                                            "Le fichier %1 est plus court que prévu (%2 octets) : "
                                                            "seuls %3 codes sur %4 y figurent."))
                                     .arg(bytes.path())
                                     .arg(bytes.size())
                                     .arg(i)
                                     .arg(list.count));
            break;
        }
        list.names.append(bitmapName(bytes.int32At(at)));
    }
    return list;
}

BitmapDecoding decodeBitmapName(const QString &name, const QStringList &squadronNames)
{
    BitmapDecoding d;
    const QString *plane = row(tables::planeTypes(), hexPair(name, 3, &d.error), &d.error);
    if (!plane)
        return d;
    d.plane = *plane;
    const std::optional<int> part = hexPair(name, 5, &d.error);
    if (!part)
        return d;
    const bool defaultPart = *part >= F::FirstDefaultPart;
    const QString *partName = row(tables::partNames(), *part % F::FirstDefaultPart, &d.error);
    if (!partName)
        return d;
    d.part = *partName;
    const std::optional<int> owner = hexPair(name, 7, &d.error);
    if (!owner)
        return d;
    if (defaultPart) {
        if (const QString *nationality = row(tables::defaultOwners(), owner, &d.error))
            d.owner = *nationality;
    } else if (*owner >= F::FirstAce) {
        d.owner = QStringLiteral("As n°$") + name.mid(6, 2);
    } else if (const QString *squadron = row(squadronNames, owner, &d.error)) {
        d.owner = *squadron;
    }
    return d;
}

} // namespace vz
