#include "campaign/squadronfile.h"

#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "campaign/gamedate.h"
#include "campaign/squadronpanel.h"
#include "campaign/tables.h"

namespace vz {

namespace F = vz::squadronfile;

namespace {

// The 40 name bytes up to the first '*' or NUL; all 40 when neither occurs; cut by the end of the file.
QString nameAt(const Bytes &bytes, qint64 offset)
{
    QByteArrayView raw = bytes.viewAt(offset, F::NameWidth);
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == '*' || raw[i] == '\0') {
            raw.truncate(i);
            break;
        }
    }
    return decodeText(raw);
}

QString gameDateAt(const Bytes &bytes, qint64 offset)
{
    return ReadGameDate(bytes.int32At(offset), bytes.int32At(offset + 4), bytes.int32At(offset + 8));
}

QString rowOf(const QStringList &table, qint32 index)
{
    return index >= 0 && index < table.size() ? table.at(index) : QString();
}

QString shortFileMessage(const QString &path, qint64 size, int cutRecord, int firstMissing)
{
    QString text = coreText(QT_TRANSLATE_NOOP("vz::Core", "Le fichier %1 est plus court que prévu (%2 octets)"))
                       .arg(path)
                       .arg(size);
    if (cutRecord >= 0)
        text += coreText(QT_TRANSLATE_NOOP("vz::Core", " : l'escadrille n° %1 n'y tient pas en entier")).arg(cutRecord);
    if (firstMissing < F::RecordCount)
        text += coreText(QT_TRANSLATE_NOOP("vz::Core",
                                           "%1 les escadrilles n° %2 à %3 sont au-delà de sa fin et restent vides"))
                    .arg(cutRecord >= 0 ? coreText(QT_TRANSLATE_NOOP("vz::Core", " et"))
                                        : coreText(QT_TRANSLATE_NOOP("vz::Core", " :")))
                    .arg(firstMissing)
                    .arg(F::RecordCount - 1);
    return text + QLatin1Char('.');
}

QString tooManyLines(qint64 offset, qint32 count, const char *what)
{
    return coreText(QT_TRANSLATE_NOOP(
                        "vz::Core",
                        "Escadrille à la position %1 : %2 %3, bien plus qu'une vraie escadrille n'en compte : seuls "
                        "les %4 premiers sont affichés."))
        .arg(offset)
        .arg(count)
        .arg(QLatin1String(what))
        .arg(MaximumShownSquadronLines);
}

QString negativeCountMessage(int record, qint64 offset, const char *what, qint32 count)
{
    return coreText(QT_TRANSLATE_NOOP("vz::Core",
                                      "Escadrille n° %1 (position %2) : nombre %3 négatif (%4), compté comme 0."))
        .arg(record)
        .arg(offset)
        .arg(QLatin1String(what))
        .arg(count);
}

} // namespace

QString squadronFilePath(const QString &gameFolder)
{
    const QString relative = QStringLiteral("Data/Squadron.dat");
    const QString found = findGameFile(gameFolder, relative);
    return found.isEmpty() ? withSeparator(gameFolder) + relative : found;
}

SquadronList readSquadronNames(const QString &path)
{
    return readSquadronNames(readFileBytes(path));
}

SquadronList readSquadronNames(const Bytes &bytes)
{
    SquadronList list;
    list.path = bytes.path();
    qint64 position = 0;
    int cutRecord = -1;
    int firstMissing = F::RecordCount;
    for (int k = 0; k < F::RecordCount; ++k) {
        if (position >= bytes.size()) {
            // Nothing of this record is in the file.
            firstMissing = qMin(firstMissing, k);
            list.offsets.append(NoRecord);
            list.names.append(QString());
            continue;
        }
        list.offsets.append(position);
        list.names.append(nameAt(bytes, position));

        // When a count is missing, the records after this one are past the end.
        qint64 next = bytes.size();
        bool whole = false;
        if (bytes.has(position + F::AirfieldCount, 4)) {
            qint32 airfields = bytes.int32At(position + F::AirfieldCount);
            if (airfields < 0) {
                list.problems.append(negativeCountMessage(k, position, "de terrains", airfields));
                airfields = 0;
            }
            const qint64 planeCount = position + F::Airfields + F::AirfieldEntrySize * airfields;
            if (bytes.has(planeCount, 4)) {
                qint32 planes = bytes.int32At(planeCount);
                if (planes < 0) {
                    list.problems.append(negativeCountMessage(k, position, "d'appareils", planes));
                    planes = 0;
                }
                next = position + F::recordSize(airfields, planes);
                whole = next <= bytes.size();
            }
        }
        if (!whole)
            cutRecord = k;
        position = next;
    }
    if (cutRecord >= 0 || firstMissing < F::RecordCount)
        list.problems.append(shortFileMessage(bytes.path(), bytes.size(), cutRecord, firstMissing));
    return list;
}

SquadronRecord squadronRecord(const Bytes &bytes, qint64 offset)
{
    SquadronRecord record;
    record.offset = offset;
    // Nothing of a record past the end of the file is there to show.
    if (offset < 0 || offset >= bytes.size())
        return record;
    record.name = nameAt(bytes, offset + F::Name);
    QString tooMany;
    try {
        record.identifier = hexCode(bytes.int32At(offset + F::Identifier), 2);
        record.type = rowOf(tables::squadronTypes(), bytes.int32At(offset + F::Type));
        record.nationality = rowOf(tables::squadronNationalities(), bytes.int32At(offset + F::Nationality));
        record.quality = rowOf(tables::squadronQualities(), bytes.int32At(offset + F::Quality));

        const qint32 airfields = bytes.int32At(offset + F::AirfieldCount);
        qint64 at = offset + F::Airfields;
        for (qint32 i = 0; i < qMin(airfields, MaximumShownSquadronLines); ++i, at += F::AirfieldEntrySize) {
            const qint32 code = bytes.int32At(at);
            const QString date = gameDateAt(bytes, at + 4);
            const auto name = tables::airfieldName(code);
            record.airfields.append(date + (name ? *name : QStringLiteral("? (%1)").arg(code)));
        }
        if (airfields > MaximumShownSquadronLines) {
            at += qint64(airfields - MaximumShownSquadronLines) * F::AirfieldEntrySize;
            tooMany = tooManyLines(offset, airfields, "terrains");
        }

        const qint32 planes = bytes.int32At(at);
        at += 4;
        for (qint32 i = 0; i < qMin(planes, MaximumShownSquadronLines); ++i, at += F::PlaneEntrySize) {
            const qint32 type = bytes.int32At(at);
            const auto plane = tables::planeTypeName(type);
            if (!plane)
                throw Error(msg::listIndex(type));
            const QString from = gameDateAt(bytes, at + 4);
            const QString to = gameDateAt(bytes, at + 16);
            record.planes.append(QStringLiteral("Du ") + from + QStringLiteral("au ") + to + *plane);
        }
        if (planes > MaximumShownSquadronLines && tooMany.isEmpty())
            tooMany = tooManyLines(offset, planes, "appareils");
    } catch (const Error &e) {
        record.error = e.message();
    }
    if (record.error.isEmpty())
        record.error = tooMany;
    return record;
}

} // namespace vz
