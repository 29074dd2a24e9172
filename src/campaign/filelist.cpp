#include "campaign/filelist.h"

#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "campaign/tables.h"

namespace vz {

namespace F = vz::filelist;

namespace {

// The two characters at a position counted from 1, read as "$" followed by them.
int hexPair(const QString &name, int position)
{
    const QString pair = name.mid(position - 1, 2);
    bool ok = pair.size() == 2;
    for (const QChar c : pair)
        ok = ok && QStringLiteral("0123456789ABCDEFabcdef").contains(c);
    if (!ok)
        throw Error(msg::notInteger(QLatin1Char('$') + pair));
    return pair.toInt(nullptr, 16);
}

const QString &row(const QStringList &list, int index)
{
    if (index < 0 || index >= list.size())
        throw Error(msg::listIndex(index));
    return list.at(index);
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
    return QLatin1Char('0') + QString::number(static_cast<quint32>(code), 16).toUpper() + QStringLiteral(".BMP");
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
    try {
        d.plane = row(tables::planeTypes(), hexPair(name, 3));
        const int part = hexPair(name, 5);
        if (part >= F::FirstDefaultPart) {
            d.part = row(tables::partNames(), part % F::FirstDefaultPart);
            d.owner = row(tables::defaultOwners(), hexPair(name, 7));
        } else {
            d.part = row(tables::partNames(), part);
            const int owner = hexPair(name, 7);
            if (owner >= F::FirstAce)
                d.owner = QStringLiteral("As n°$") + name.mid(6, 2);
            else
                d.owner = row(squadronNames, owner);
        }
    } catch (const Error &e) {
        d.error = e.message();
    }
    return d;
}

} // namespace vz
