#include "campaign/squadronfile.h"

#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "campaign/gamedate.h"
#include "campaign/squadronpanel.h"
#include "campaign/tables.h"

#include <QtEndian>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <type_traits>

namespace vz {

namespace F = vz::squadronfile;

namespace {

// The 40 name bytes up to the first '*' or NUL; all 40 when neither occurs; cut by the end of the file.
QByteArrayView nameBytesAt(const Bytes &bytes, qint64 offset)
{
    const QByteArrayView raw = bytes.viewAt(offset, F::NameWidth);
    qsizetype length = raw.size();
    if (const void *nul = std::memchr(raw.data(), '\0', size_t(length)))
        length = static_cast<const char *>(nul) - raw.data();
    if (const void *star = std::memchr(raw.data(), '*', size_t(length)))
        length = static_cast<const char *>(star) - raw.data();
    return raw.first(length);
}

QString nameAt(const Bytes &bytes, qint64 offset)
{
    return decodeText(nameBytesAt(bytes, offset));
}

// Windows-1252 is Latin-1 but for 0x80 to 0x9F: most names are appended as they are.
void appendName(QString &out, QByteArrayView raw)
{
    for (const char c : raw) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 && u < 0xA0) {
            out += decodeText(raw);
            return;
        }
    }
    out += QLatin1StringView(raw);
}

// A record's fields a window at a time. A field cut by the end of the file stops the record
// where a checked read would throw, without the exception: a damaged table cuts its records
// anywhere, and the viewer shows what was read before the cut.
class RecordReader
{
public:
    RecordReader(const Bytes &bytes, SquadronRecord &record) : m_bytes(bytes), m_record(record) { }

    // False, with the record stopped there, when the field is not wholly inside the file.
    bool int32At(qint64 offset, qint32 *value)
    {
        if (!m_bytes.has(offset, 4)) {
            m_record.stop = SquadronRecord::Stop::FileEnd;
            m_record.stopValue = offset;
            return false;
        }
        if (offset < m_start || offset + 4 > m_start + m_view.size()) {
            m_start = offset;
            m_view = m_bytes.viewAt(offset, Bytes::ViewLength);
        }
        *value = qFromLittleEndian<qint32>(m_view.data() + (offset - m_start));
        return true;
    }

    // The date triple at offset.
    bool dateAt(qint64 offset, StoredDate *date)
    {
        return int32At(offset, &date->month) && int32At(offset + 4, &date->day) && int32At(offset + 8, &date->year);
    }

    // The size bytes at offset when the file holds them all, else null: a whole entry is read
    // with one check, its fields field by field only where the file cuts it.
    const char *entryAt(qint64 offset, qint64 size)
    {
        if (offset < m_start || offset + size > m_start + m_view.size()) {
            if (!m_bytes.has(offset, size))
                return nullptr;
            m_start = offset;
            m_view = m_bytes.viewAt(offset, Bytes::ViewLength);
        }
        return m_view.data() + (offset - m_start);
    }

    // As entryAt, with in *held how many of the wanted entries from there on the window holds
    // whole (at least one): a list is read a window at a time, not an entry at a time.
    const char *entriesAt(qint64 offset, qint64 size, qint64 wanted, qint64 *held)
    {
        const char *first = entryAt(offset, size);
        if (first)
            *held = qBound<qint64>(1, (m_start + m_view.size() - offset) / size, wanted);
        return first;
    }

private:
    const Bytes &m_bytes;
    SquadronRecord &m_record;
    qint64 m_start = 0;
    QByteArrayView m_view;
};

qint32 int32Of(const char *at)
{
    return qFromLittleEndian<qint32>(at);
}

// Used where the entries are not copied whole.
[[maybe_unused]] StoredDate dateOf(const char *at)
{
    return {int32Of(at), int32Of(at + 4), int32Of(at + 8)};
}

// The entries lie in the file as their structs do in memory on a little-endian machine: a window
// of entries is copied whole.
constexpr bool DatesAsStored = Q_BYTE_ORDER == Q_LITTLE_ENDIAN && sizeof(StoredDate) == 12
    && std::is_trivially_copyable_v<StoredDate> && offsetof(StoredDate, day) == 4 && offsetof(StoredDate, year) == 8;
constexpr bool AirfieldsAsStored = DatesAsStored && sizeof(SquadronAirfield) == F::AirfieldEntrySize
    && std::is_trivially_copyable_v<SquadronAirfield> && offsetof(SquadronAirfield, since) == 4;
constexpr bool PlanesAsStored = DatesAsStored && sizeof(SquadronPlane) == F::PlaneEntrySize
    && std::is_trivially_copyable_v<SquadronPlane> && offsetof(SquadronPlane, from) == 4
    && offsetof(SquadronPlane, to) == 16;

void appendNumber(QString &out, qint32 value)
{
    char digits[12];
    const char *end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    out.append(QLatin1StringView(digits, end - digits));
}

void appendDate(QString &out, const StoredDate &date)
{
    appendGameDate(out, date.month, date.day, date.year);
}

// An index outside the table gives an empty text and no error, so one odd value leaves the rest of
// the record readable.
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

// Falls back to the expected path when the search finds nothing, so the result is never empty.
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
    list.size = bytes.size();
    list.nameText.reserve(qMin<qint64>(bytes.size(), F::RecordCount * F::NameWidth));
    qint64 position = 0;
    int cutRecord = -1;
    int firstMissing = F::RecordCount;
    for (int k = 0; k < F::RecordCount; ++k) {
        if (position >= bytes.size()) {
            // Nothing of this record or of the ones after it is in the file.
            firstMissing = k;
            std::fill(list.nameEnds.begin() + k, list.nameEnds.end(), qint16(list.nameText.size()));
            break;
        }
        list.offsets[k] = position;
        appendName(list.nameText, nameBytesAt(bytes, position));
        list.nameEnds[k] = qint16(list.nameText.size());

        // When a count is missing, the records after this one are past the end.
        qint64 next = bytes.size();
        bool whole = false;
        if (bytes.has(position + F::AirfieldCount, 4)) {
            qint32 airfields = bytes.int32At(position + F::AirfieldCount);
            if (airfields < 0) {
                list.problems.append({SquadronProblem::Kind::NegativeAirfieldCount, k, position, airfields});
                airfields = 0;
            }
            const qint64 planeCount = position + F::Airfields + F::AirfieldEntrySize * airfields;
            if (bytes.has(planeCount, 4)) {
                qint32 planes = bytes.int32At(planeCount);
                if (planes < 0) {
                    list.problems.append({SquadronProblem::Kind::NegativePlaneCount, k, position, planes});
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
        list.problems.append({SquadronProblem::Kind::ShortFile, cutRecord, 0, firstMissing});
    return list;
}

QStringList SquadronList::names() const
{
    QStringList names;
    names.reserve(F::RecordCount);
    for (int k = 0; k < F::RecordCount; ++k)
        names.append(name(k).toString());
    return names;
}

QString squadronProblemText(const SquadronList &list, const SquadronProblem &problem)
{
    switch (problem.kind) {
    case SquadronProblem::Kind::NegativeAirfieldCount:
        return negativeCountMessage(problem.record, problem.offset, "de terrains", problem.value);
    case SquadronProblem::Kind::NegativePlaneCount:
        return negativeCountMessage(problem.record, problem.offset, "d'appareils", problem.value);
    case SquadronProblem::Kind::ShortFile:
        break;
    }
    return shortFileMessage(list.path, list.size, problem.record, problem.value);
}

QStringList squadronProblemTexts(const SquadronList &list)
{
    QStringList texts;
    texts.reserve(list.problems.size());
    for (const SquadronProblem &problem : list.problems)
        texts.append(squadronProblemText(list, problem));
    return texts;
}

SquadronRecord squadronRecord(const Bytes &bytes, qint64 offset)
{
    SquadronRecord record;
    record.offset = offset;
    // Nothing of a record past the end of the file is there to show.
    if (offset < 0 || offset >= bytes.size())
        return record;
    record.name = nameAt(bytes, offset + F::Name);
    record.path = bytes.path();
    record.fileSize = bytes.size();
    RecordReader reader(bytes, record);
    // A list too long to show whole is told unless the display stops before its end.
    SquadronRecord::Stop tooMany = SquadronRecord::Stop::None;
    qint32 tooManyCount = 0;
    // Each step stops the display at the first field it cannot show, with record.stop set.
    [&] {
        qint32 value = 0;
        if (!reader.int32At(offset + F::Identifier, &value))
            return;
        record.identifier = hexCode(value, 2);
        if (!reader.int32At(offset + F::Type, &value))
            return;
        record.type = rowOf(tables::squadronTypes(), value);
        if (!reader.int32At(offset + F::Nationality, &value))
            return;
        record.nationality = rowOf(tables::squadronNationalities(), value);
        if (!reader.int32At(offset + F::Quality, &value))
            return;
        record.quality = rowOf(tables::squadronQualities(), value);

        qint32 airfields = 0;
        if (!reader.int32At(offset + F::AirfieldCount, &airfields))
            return;
        qint64 at = offset + F::Airfields;
        // As many entries as the count says, as far as the file holds them.
        const auto room = [&](qint32 count, qint64 entrySize) {
            const qint64 held = (bytes.size() - at) / entrySize + 1;
            return qsizetype(qBound<qint64>(0, qMin<qint64>(count, held), qint64(MaximumShownSquadronLines)));
        };
        record.airfields.reserve(room(airfields, F::AirfieldEntrySize));
        for (qint32 i = 0; i < qMin(airfields, MaximumShownSquadronLines);) {
            qint64 held = 0;
            const char *entry =
                reader.entriesAt(at, F::AirfieldEntrySize, qMin(airfields, MaximumShownSquadronLines) - i, &held);
            if (!entry) {
                // Cut by the end of the file: its fields are read until the one past the end.
                SquadronAirfield airfield;
                if (!reader.int32At(at, &airfield.code) || !reader.dateAt(at + 4, &airfield.since))
                    return;
                held = 1;
                record.airfields.append(airfield);
            } else {
                const qsizetype first = record.airfields.size();
                record.airfields.resize(first + held);
                SquadronAirfield *out = record.airfields.data() + first;
                if constexpr (AirfieldsAsStored) {
                    std::memcpy(static_cast<void *>(out), entry, size_t(F::AirfieldEntrySize * held));
                } else {
                    for (qint64 j = 0; j < held; ++j, entry += F::AirfieldEntrySize)
                        out[j] = {int32Of(entry), dateOf(entry + 4)};
                }
            }
            i += qint32(held);
            at += F::AirfieldEntrySize * held;
        }
        if (airfields > MaximumShownSquadronLines) {
            at += qint64(airfields - MaximumShownSquadronLines) * F::AirfieldEntrySize;
            tooMany = SquadronRecord::Stop::TooManyAirfields;
            tooManyCount = airfields;
        }

        qint32 planes = 0;
        if (!reader.int32At(at, &planes))
            return;
        at += 4;
        record.planes.reserve(room(planes, F::PlaneEntrySize));
        const auto typeStops = [&](qint32 type) {
            if (tables::planeTypeText(type))
                return false;
            record.stop = SquadronRecord::Stop::PlaneType;
            record.stopValue = type;
            return true;
        };
        for (qint32 i = 0; i < qMin(planes, MaximumShownSquadronLines);) {
            qint64 held = 0;
            const char *entry =
                reader.entriesAt(at, F::PlaneEntrySize, qMin(planes, MaximumShownSquadronLines) - i, &held);
            if (!entry) {
                // Cut by the end of the file: the type is checked before the dates are read, so a
                // cut entry of a wrong type names the type.
                SquadronPlane plane;
                if (!reader.int32At(at, &plane.type) || typeStops(plane.type) || !reader.dateAt(at + 4, &plane.from)
                    || !reader.dateAt(at + 16, &plane.to))
                    return;
                held = 1;
                record.planes.append(plane);
            } else {
                // The entries before the first of a wrong type are kept, the list stops there.
                qint64 valid = 0;
                while (valid < held && !typeStops(int32Of(entry + F::PlaneEntrySize * valid)))
                    ++valid;
                const qsizetype first = record.planes.size();
                record.planes.resize(first + valid);
                SquadronPlane *out = record.planes.data() + first;
                if constexpr (PlanesAsStored) {
                    std::memcpy(static_cast<void *>(out), entry, size_t(F::PlaneEntrySize * valid));
                } else {
                    for (qint64 j = 0; j < valid; ++j, entry += F::PlaneEntrySize)
                        out[j] = {int32Of(entry), dateOf(entry + 4), dateOf(entry + 16)};
                }
                if (valid < held)
                    return;
            }
            i += qint32(held);
            at += F::PlaneEntrySize * held;
        }
        if (planes > MaximumShownSquadronLines && tooMany == SquadronRecord::Stop::None) {
            tooMany = SquadronRecord::Stop::TooManyPlanes;
            tooManyCount = planes;
        }
    }();
    if (record.stop == SquadronRecord::Stop::None) {
        record.stop = tooMany;
        record.stopValue = tooManyCount;
    }
    return record;
}

QString squadronRecordError(const SquadronRecord &record)
{
    switch (record.stop) {
    case SquadronRecord::Stop::None:
        break;
    case SquadronRecord::Stop::FileEnd:
        return truncatedMessage(record.path, record.stopValue, record.fileSize);
    case SquadronRecord::Stop::PlaneType:
        return msg::listIndex(record.stopValue);
    case SquadronRecord::Stop::TooManyAirfields:
        return tooManyLines(record.offset, qint32(record.stopValue), "terrains");
    case SquadronRecord::Stop::TooManyPlanes:
        return tooManyLines(record.offset, qint32(record.stopValue), "appareils");
    }
    return QString();
}

QString squadronAirfieldLine(const SquadronAirfield &airfield)
{
    const auto name = tables::airfieldNameParts(airfield.code);
    QString line;
    line.reserve(GameDateTextLength + (name ? name->prefix.size() + name->place.size() : 16));
    appendDate(line, airfield.since);
    if (name) {
        line += name->prefix;
        line += name->place;
    } else {
        line += QLatin1StringView("? (");
        appendNumber(line, airfield.code);
        line += u')';
    }
    return line;
}

QString squadronPlaneLine(const SquadronPlane &plane)
{
    const QStringView name = tables::planeTypeText(plane.type).value_or(QStringView());
    QString line;
    line.reserve(6 + 2 * GameDateTextLength + name.size());
    line += QLatin1StringView("Du ");
    appendDate(line, plane.from);
    line += QLatin1StringView("au ");
    appendDate(line, plane.to);
    line += name;
    return line;
}

QStringList squadronAirfieldLines(const SquadronRecord &record)
{
    QStringList lines;
    lines.reserve(record.airfields.size());
    for (const SquadronAirfield &airfield : record.airfields)
        lines.append(squadronAirfieldLine(airfield));
    return lines;
}

QStringList squadronPlaneLines(const SquadronRecord &record)
{
    QStringList lines;
    lines.reserve(record.planes.size());
    for (const SquadronPlane &plane : record.planes)
        lines.append(squadronPlaneLine(plane));
    return lines;
}

} // namespace vz
