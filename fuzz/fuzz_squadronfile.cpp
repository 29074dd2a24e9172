// The squadron table (Data/Squadron.dat): the list of the 190 names, then every record as the
// viewer shows it.

#include "fuzzsupport.h"

#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/gamedate.h"
#include "campaign/squadronfile.h"
#include "campaign/tables.h"

#include <QVarLengthArray>

#include <cstring>

namespace F = vz::squadronfile;

namespace {

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the entries are compared with the file's bytes as they lie");
static_assert(sizeof(vz::SquadronAirfield) == F::AirfieldEntrySize && sizeof(vz::SquadronPlane) == F::PlaneEntrySize);
static_assert(std::tuple_size_v<decltype(vz::SquadronList::offsets)> == F::RecordCount);

// Whether the entries are the file's own, in order, from at on.
template<typename Entry>
bool storedAt(const vz::Bytes &bytes, qint64 at, const QVector<Entry> &entries)
{
    const qint64 length = qint64(sizeof(Entry)) * entries.size();
    if (length == 0)
        return true;
    const QByteArrayView view = bytes.viewAt(at, length);
    return view.size() == length && std::memcmp(view.data(), entries.constData(), size_t(length)) == 0;
}

// How many entries a whole record shows for a count read at that place.
qsizetype shownCount(const vz::Bytes &bytes, qint64 countAt)
{
    return qBound<qint32>(0, bytes.int32At(countAt), vz::MaximumShownSquadronLines);
}

// The game's date text, without a string of its own.
struct DateText
{
    explicit DateText(const vz::StoredDate &d) : end(vz::writeGameDate(text, d.month, d.day, d.year)) { }
    QLatin1StringView view() const { return QLatin1StringView(text, end - text); }
    char text[vz::GameDateTextLength];
    const char *end;
};

// The first, the last and the picked of n places, each once: a list of one entry makes one line.
QVarLengthArray<qsizetype, 3> distinctPlaces(qsizetype n, uint pick)
{
    QVarLengthArray<qsizetype, 3> places{0};
    if (n > 1)
        places.append(n - 1);
    const qsizetype picked = qsizetype(pick % n);
    if (picked != 0 && picked != n - 1)
        places.append(picked);
    return places;
}

// The first, the last and the picked entry's lines: the fuzzer reaches every way of making a
// line, and the viewer and the command line make them all with the same functions.
void checkLines(const vz::SquadronRecord &record, uint pick)
{
    if (const qsizetype n = record.airfields.size()) {
        for (const qsizetype i : distinctPlaces(n, pick)) {
            const vz::SquadronAirfield &a = record.airfields.at(i);
            const QString line = vz::squadronAirfieldLine(a);
            FUZZ_CHECK(line.startsWith(DateText(a.since).view()));
        }
    }
    if (const qsizetype n = record.planes.size()) {
        for (const qsizetype i : distinctPlaces(n, pick)) {
            const vz::SquadronPlane &p = record.planes.at(i);
            const QString line = vz::squadronPlaneLine(p);
            const DateText fromText(p.from);
            const QLatin1StringView from = fromText.view();
            // The viewer says "Du" and "au" in the language shown by cutting the line at its
            // first "au " after "Du ": that must be where the first date ends.
            FUZZ_CHECK(line.startsWith(QLatin1String("Du ")) && QStringView(line).mid(3).startsWith(from));
            FUZZ_CHECK(line.indexOf(QLatin1String("au "), 3) == 3 + from.size());
            FUZZ_CHECK(line.endsWith(*vz::tables::planeTypeText(p.type)));
        }
    }
}

// A negative count names its record and that record's place, a short file comes last. One run
// in four, picked by the input, makes the text of one problem it picks: a message depends only
// on the problem's numbers, which every run checks, and costs as much as the rest of the list.
void checkProblems(const vz::SquadronList &list, uint pick)
{
    using Kind = vz::SquadronProblem::Kind;
    for (qsizetype i = 0; i < list.problems.size(); ++i) {
        const vz::SquadronProblem &p = list.problems.at(i);
        if (p.kind == Kind::ShortFile) {
            FUZZ_CHECK(i == list.problems.size() - 1);
            FUZZ_CHECK(p.record >= 0 || p.value < F::RecordCount);
            FUZZ_CHECK(p.value >= 0 && p.value <= F::RecordCount);
            FUZZ_CHECK(p.value == F::RecordCount || list.offsets.at(p.value) == vz::NoRecord);
        } else {
            FUZZ_CHECK(p.value < 0 && p.record >= 0 && p.record < F::RecordCount);
            FUZZ_CHECK(p.offset == list.offsets.at(p.record));
        }
    }
    if (!list.problems.isEmpty() && pick % 4 == 0) {
        const QString text = vz::squadronProblemText(list, list.problems.at(pick / 4 % list.problems.size()));
        FUZZ_CHECK(text.endsWith(QLatin1Char('.')));
    }
}

// told: the message of a record that stops is made too (one record a run: the one at an offset
// the input gives, which lands on a cut record, a wrong plane type or a whole record alike).
vz::SquadronRecord checkRecord(const vz::Bytes &bytes, qint64 offset, uint pick, bool told = false)
{
    using Stop = vz::SquadronRecord::Stop;
    const vz::SquadronRecord record = vz::squadronRecord(bytes, offset);
    FUZZ_CHECK(record.offset == offset);
    if (told)
        FUZZ_CHECK(vz::squadronRecordError(record).isEmpty() == (record.stop == Stop::None));
    if (offset < 0 || offset >= bytes.size()) {
        FUZZ_CHECK(record.name.isEmpty() && record.airfields.isEmpty() && record.planes.isEmpty());
        FUZZ_CHECK(record.stop == Stop::None);
        return record;
    }
    // A stop names a field past the end, a plane type out of the list, or a count past the bound.
    switch (record.stop) {
    case Stop::None:
        break;
    case Stop::FileEnd:
        FUZZ_CHECK(record.stopValue > offset && !bytes.has(record.stopValue, 4));
        break;
    case Stop::PlaneType:
        FUZZ_CHECK(!vz::tables::planeTypeText(qint32(record.stopValue)));
        break;
    case Stop::TooManyAirfields:
        FUZZ_CHECK(record.stopValue == bytes.int32At(offset + F::AirfieldCount));
        [[fallthrough]];
    case Stop::TooManyPlanes:
        FUZZ_CHECK(record.stopValue > vz::MaximumShownSquadronLines);
        break;
    }
    FUZZ_CHECK(record.name.size() <= F::NameWidth);
    FUZZ_CHECK(record.airfields.size() <= vz::MaximumShownSquadronLines);
    FUZZ_CHECK(record.planes.size() <= vz::MaximumShownSquadronLines);
    // Every entry is the file's own, read where the record puts it; no plane type out of the list.
    FUZZ_CHECK(storedAt(bytes, offset + F::Airfields, record.airfields));
    if (!record.planes.isEmpty()) {
        const qint64 airfields = bytes.int32At(offset + F::AirfieldCount);
        FUZZ_CHECK(storedAt(bytes, offset + F::Airfields + F::AirfieldEntrySize * qMax<qint64>(airfields, 0) + 4,
                            record.planes));
    }
    for (const vz::SquadronPlane &plane : record.planes)
        FUZZ_CHECK(vz::tables::planeTypeText(plane.type).has_value());
    // A record cut by the end of the file says so; one that says nothing shows every entry it counts.
    if (!bytes.has(offset, F::FixedSize))
        FUZZ_CHECK(record.stop != Stop::None);
    if (record.stop == Stop::None) {
        const qint64 airfields = bytes.int32At(offset + F::AirfieldCount);
        FUZZ_CHECK(record.airfields.size() == shownCount(bytes, offset + F::AirfieldCount));
        FUZZ_CHECK(record.planes.size()
                   == shownCount(bytes, offset + F::Airfields + F::AirfieldEntrySize * qMax<qint64>(airfields, 0)));
    }
    checkLines(record, pick);
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = vz::fuzz::scratchPath(QStringLiteral("Squadron.dat"));
    const vz::Bytes bytes(vz::fuzz::inPlace(data, size), path);
    const vz::SquadronList list = vz::readSquadronNames(bytes);

    FUZZ_CHECK(list.nameEnds.back() == list.nameText.size());
    FUZZ_CHECK(list.problems.size() <= 2 * F::RecordCount + 1);
    // The viewer shows one record at a time: the first, the last listed one and one the input
    // picks are enough for the fuzzer to reach every record, at a fraction of the cost of all 190.
    const int picked = size > 0 ? data[size - 1] % F::RecordCount : 0;
    // The entry whose line is made besides the first and the last, and the runs that make a
    // problem's text. The size joins the byte: most tables end with zeros.
    const uint pick = (size > 1 ? data[size - 2] : 0u) + uint(size);
    int last = -1;
    qint64 previous = -1;
    bool ended = false;
    for (int k = 0; k < F::RecordCount; ++k) {
        const qint64 offset = list.offsets.at(k);
        if (offset == vz::NoRecord) {
            ended = true;
            FUZZ_CHECK(list.nameEnds[k] == (k == 0 ? 0 : list.nameEnds[k - 1]));
            continue;
        }
        // Records follow one another inside the file; none comes back after the end.
        FUZZ_CHECK(!ended);
        FUZZ_CHECK(offset > previous && offset < bytes.size());
        const int nameStart = k == 0 ? 0 : list.nameEnds[k - 1];
        FUZZ_CHECK(list.nameEnds[k] >= nameStart && list.nameEnds[k] - nameStart <= F::NameWidth);
        previous = offset;
        last = k;
        if (k == 0 || k == picked)
            FUZZ_CHECK(checkRecord(bytes, offset, pick).name == list.name(k));
    }
    // A record is the dearest step of a run: the last one only when it was not picked already.
    if (last > 0 && last != picked)
        FUZZ_CHECK(checkRecord(bytes, list.offsets.at(last), pick).name == list.name(last));
    FUZZ_CHECK(size == 0 || list.offsets.front() == 0);
    checkProblems(list, pick);

    checkRecord(bytes, vz::NoRecord, pick);
    checkRecord(bytes, bytes.size(), pick);
    // An offset the list never gives: anywhere the first bytes point to.
    if (size >= 4) {
        const quint32 at = quint32(data[0]) | quint32(data[1]) << 8 | quint32(data[2]) << 16 | quint32(data[3]) << 24;
        checkRecord(bytes, qint64(at % quint32(size)), pick, true);
    }

    // The file is read by path the same way.
    if (!vz::fuzz::throughFile(bytes.data()))
        return 0;
    vz::fuzz::writeScratch(path, bytes.data());
    const vz::SquadronList fromFile = vz::readSquadronNames(path);
    FUZZ_CHECK(fromFile == list);
    return 0;
}
