// A campaign file through everything the editor shows of it: the squadron panel, the roster
// and every pilot's sheet, read from a file as the window reads it.

#include "fuzzsupport.h"

#include "campaign/bytes.h"
#include "campaign/campaignview.h"
#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "campaign/gamedate.h"
#include "campaign/layout.h"
#include "campaign/pilotsheet.h"
#include "campaign/readfile.h"
#include "campaign/rosterdiscovery.h"
#include "campaign/tables.h"

#include <QtEndian>

#include <climits>
#include <cstring>
#include <iterator>
#include <unordered_map>
#include <vector>

namespace L = vz::layout;

namespace {

struct Setup
{
    vz::EditorTables tables;
    vz::RegionalFormat format;
};

const Setup &setup()
{
    static const Setup s = [] {
        vz::fuzz::pinFrenchLocale();
        Setup built;
        const QStringList problems = vz::loadEditorTables(QStringLiteral(VAZAVOD_DATA_DIR "/"), &built.tables);
        if (!problems.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(problems.join(QLatin1Char('\n'))));
            std::abort();
        }
        return built;
    }();
    return s;
}

qint32 int32At(const QByteArray &file, qint64 at)
{
    return qFromLittleEndian<qint32>(file.constData() + at);
}

// The medal table's name of a code, looked up once a process for the codes the inputs use.
const QString &medalName(qint32 code)
{
    static std::unordered_map<qint32, QString> names;
    if (names.size() > 4096)
        names.clear();
    const auto [at, added] = names.try_emplace(code);
    if (added)
        at->second = setup().tables.medals.LookupCode(code);
    return at->second;
}

// A line's date triple and type or code are its entry's 16 bytes.
bool sameEntry(const QByteArray &file, qint64 at, qint32 month, qint32 day, qint32 year, qint32 type)
{
    return month == int32At(file, at) && day == int32At(file, at + 4) && year == int32At(file, at + 8)
        && type == int32At(file, at + L::EntryTypeField);
}

// room: the lines the view still had for this sheet.
void checkSheet(const vz::PilotSheet &sheet, const vz::Bytes &bytes, qint64 room)
{
    const qint64 size = bytes.size();
    FUZZ_CHECK(bytes.has(sheet.offset, L::recordSize(sheet.victoryCount, sheet.medalCount)));
    FUZZ_CHECK(sheet.victories.size() == qMin<qint64>(qMin(sheet.victoryCount, vz::MaximumShownEntries), room));
    FUZZ_CHECK(sheet.medals.size()
               == qMin<qint64>(qMin(sheet.medalCount, vz::MaximumShownEntries), room - sheet.victories.size()));
    // Every line stands for 16 bytes of the file.
    FUZZ_CHECK(sheet.victories.size() + sheet.medals.size() <= size / L::EntrySize + 1);
    FUZZ_CHECK(sheet.medalStrip.size() <= vz::MedalTallyCodes);
    // One per plane type out of the list, and one per list too long to show whole.
    FUZZ_CHECK(sheet.problems.size() <= sheet.victories.size() + 2);
    FUZZ_CHECK(sheet.lastName.size() <= L::LastNameWidth + 1);
    FUZZ_CHECK(sheet.firstName.size() <= L::FirstNameWidth + 1);
    FUZZ_CHECK(sheet.portrait.size() <= L::PortraitWidth + 1);
    if (sheet.isPlayer) {
        FUZZ_CHECK(sheet.promotions.size() <= L::PromotionSlots + 1);
        FUZZ_CHECK(sheet.status && bytes.has(sheet.status->offset, 1));
    } else {
        FUZZ_CHECK(sheet.promotions.isEmpty() && !sheet.status);
    }

    // Each line is the entry at its place in the record, and the problems are exactly those of the
    // plane types out of the list and of the lists too long.
    const QByteArray &file = bytes.data();
    qsizetype unknown = 0;
    for (qsizetype i = 0; i < sheet.victories.size(); ++i) {
        const vz::VictoryLine &v = sheet.victories.at(i);
        FUZZ_CHECK(sameEntry(file, L::victoryOffset(sheet.offset, i), v.month, v.day, v.year, v.planeType));
        FUZZ_CHECK(v.planeTypeKnown == vz::tables::planeTypeText(v.planeType).has_value());
        unknown += !v.planeTypeKnown;
    }
    for (qsizetype i = 0; i < sheet.medals.size(); ++i) {
        const vz::MedalLine &m = sheet.medals.at(i);
        FUZZ_CHECK(
            sameEntry(file, L::medalOffset(sheet.offset, sheet.victoryCount, i), m.month, m.day, m.year, m.code));
        FUZZ_CHECK(m.name == medalName(m.code));
    }
    FUZZ_CHECK(sheet.problems.size()
               == unknown + (sheet.victoryCount > vz::MaximumShownEntries)
                   + (sheet.medalCount > vz::MaximumShownEntries));
}

// The texts the lists show, made for a few lines of the view (the first, the last and one the
// input picks, of each kind): a line starts with its date and ends with its name.
void checkLineTexts(const vz::CampaignView &view, quint32 pick)
{
    // The length of the date the text starts with, -1 when it starts otherwise.
    const auto dateIn = [](const QString &text, qint32 month, qint32 day, qint32 year) -> qsizetype {
        char date[vz::GameDateTextLength];
        const qsizetype length = vz::writeGameDate(date, month, day, year) - date;
        return text.size() >= length && QStringView(text).first(length) == QLatin1StringView(date, length) ? length
                                                                                                           : -1;
    };
    qint64 victories = 0;
    qint64 medals = 0;
    for (const vz::PilotResult &pilot : view.pilots) {
        if (pilot.sheet) {
            victories += pilot.sheet->victories.size();
            medals += pilot.sheet->medals.size();
        }
    }
    const qint64 victoryPicks[] = {0, victories - 1, victories > 0 ? pick % victories : 0};
    const qint64 medalPicks[] = {0, medals - 1, medals > 0 ? (pick >> 16) % medals : 0};
    qint64 firstVictory = 0;
    qint64 firstMedal = 0;
    for (const vz::PilotResult &pilot : view.pilots) {
        if (!pilot.sheet)
            continue;
        const vz::PilotSheet &sheet = *pilot.sheet;
        for (const qint64 at : victoryPicks) {
            if (at < firstVictory || at >= firstVictory + sheet.victories.size())
                continue;
            const vz::VictoryLine &line = sheet.victories.at(at - firstVictory);
            const QString text = vz::victoryLineText(line);
            const qsizetype length = dateIn(text, line.month, line.day, line.year);
            const QStringView name = vz::tables::planeTypeText(line.planeType).value_or(QStringView());
            FUZZ_CHECK(length > 0 && text.size() == length + name.size() && text.endsWith(name));
        }
        for (const qint64 at : medalPicks) {
            if (at < firstMedal || at >= firstMedal + sheet.medals.size())
                continue;
            const vz::MedalLine &line = sheet.medals.at(at - firstMedal);
            const QString text = vz::medalLineText(line);
            const qsizetype length = dateIn(text, line.month, line.day, line.year);
            FUZZ_CHECK(length > 0 && text.size() == length + 1 + line.name.size() && text.at(length) == u' '
                       && text.endsWith(line.name));
        }
        firstVictory += sheet.victories.size();
        firstMedal += sheet.medals.size();
    }
}

} // namespace

// The campaign's own mutator: it knows where the counts, tags, offsets and entries lie and
// changes them as fields, as a damaged or hand-edited save would, where byte flips rarely land
// on a count and never move a record whole. Half the mutations are libFuzzer's own.
namespace {

struct Record
{
    qint64 offset;
    qint32 k;
    qint32 m;
};

qint32 int32In(const QByteArray &b, qint64 at)
{
    return qFromLittleEndian<qint32>(b.constData() + at);
}

// Field arithmetic wraps as the stored 32 bits would.
qint32 plus(qint32 value, qint64 delta)
{
    return qint32(quint32(value) + quint32(qint32(delta)));
}

void putInt32In(QByteArray &b, qint64 at, qint32 value)
{
    if (at >= 0 && at + 4 <= b.size())
        qToLittleEndian<qint32>(value, b.data() + at);
}

// The file of the last run and where its roster walk found the pilot count. libFuzzer mutates an
// input several times in a row, running each step: most mutations start from the last file run,
// whose count the harness has just found.
struct LastRun
{
    std::vector<char> file;
    qint64 pilotCountOffset = -1;
    bool valid = false;

    bool holds(const QByteArray &b) const
    {
        return valid && qsizetype(file.size()) == b.size() && std::memcmp(file.data(), b.constData(), file.size()) == 0;
    }
};

LastRun &lastRun()
{
    static LastRun run;
    return run;
}

// The player's record and the squadron records the pilot count announces, as far as they fit.
QList<Record> recordsOf(const QByteArray &b, qint64 *pilotCountAt)
{
    QList<Record> records;
    const auto add = [&](qint64 p) {
        if (p < 0 || p + L::RecordFixedSize > b.size())
            return false;
        const qint32 k = int32In(b, p + L::VictoryCount);
        if (k < 0 || k > 4096 || L::medalCountOffset(p, k) + 4 > b.size())
            return false;
        const qint32 m = int32In(b, L::medalCountOffset(p, k));
        if (m < 0 || m > 4096 || p + L::recordSize(k, m) > b.size())
            return false;
        records.append({p, k, m});
        return true;
    };
    add(L::PlayerPilot);
    *pilotCountAt =
        lastRun().holds(b) ? lastRun().pilotCountOffset : vz::discoverRoster(vz::Bytes(b, QString())).pilotCountOffset;
    if (*pilotCountAt >= 0) {
        qint64 p = *pilotCountAt + 4;
        const qint32 n = int32In(b, *pilotCountAt);
        for (qint32 i = 0; i < qMin(n, 64) && add(p); ++i)
            p += L::recordSize(records.last().k, records.last().m);
    }
    return records;
}

// The mutator runs once a run, and a std::mt19937 fills 624 words to be seeded: splitmix64, whose
// state is its seed, draws the few numbers a mutation needs.
class Random
{
public:
    explicit Random(unsigned int seed) : m_state(seed) { }
    quint32 operator()()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return quint32((z ^ (z >> 31)) >> 32);
    }

private:
    quint64 m_state;
};

size_t structuralMutation(QByteArray &file, Random &random)
{
    const auto below = [&](qint64 n) { return n <= 0 ? qint64(0) : qint64(random() % quint64(n)); };
    static const qint32 interesting[] = {0,   1,   -1,         2,       16,      43,        44,      64,     65,
                                         189, 190, 0x7FFFFFFF, INT_MIN, 0x10000, 0x7FFFFFF, 2415018, 2421229};
    const auto someValue = [&](qint32 current) {
        return below(3) == 0 ? plus(current, below(5) - 2) : interesting[below(std::size(interesting))];
    };
    qint64 pilotCountAt = -1;
    const QList<Record> records = recordsOf(file, &pilotCountAt);
    const Record r = records.isEmpty() ? Record{L::PlayerPilot, 0, 0} : records.at(below(records.size()));

    switch (below(9)) {
    case 0: { // a count: victories, medals or pilots
        const qint64 at = below(3) == 0 && pilotCountAt >= 0 ? pilotCountAt
            : below(2) == 0                                  ? r.offset + L::VictoryCount
                                                             : L::medalCountOffset(r.offset, r.k);
        if (at + 4 <= file.size())
            putInt32In(file, at, someValue(int32In(file, at)));
        break;
    }
    case 1: // a record tag around the listed limit
        putInt32In(file, r.offset + L::RecordTag, someValue(L::ShownTagAbove));
        break;
    case 2: { // a plane type or a medal code
        if (r.k + r.m > 0) {
            const qint64 i = below(r.k + r.m);
            putInt32In(file, L::victoryOffset(r.offset, 0) + (i >= r.k ? 4 : 0) + L::EntrySize * i + L::EntryTypeField,
                       someValue(0));
        }
        break;
    }
    case 3: { // a header field
        static const qint64 fields[] = {L::FallbackAirfieldCode, L::AirfieldCode, L::PromotionRanks,
                                        L::PromotionRanks + 4,   L::CurrentRank,  L::PromotionDates,
                                        L::CurrentDate,          L::Service,      L::SquadronInsignia};
        const qint64 at = fields[below(std::size(fields))];
        if (at + 4 <= file.size())
            putInt32In(file, at, someValue(int32In(file, at)));
        break;
    }
    case 4: { // an entry cut out, the count lowered or not (an erase, or a damaged one)
        if (r.k > 0) {
            const qint64 i = below(r.k);
            file.remove(L::victoryOffset(r.offset, i), L::EntrySize);
            if (below(2) == 0)
                putInt32In(file, r.offset + L::VictoryCount, r.k - 1);
        }
        break;
    }
    case 5: { // an entry added, the count raised or not
        const qint64 at = L::victoryOffset(r.offset, below(r.k + 1));
        if (at <= file.size()) {
            file.insert(at, file.mid(at, L::EntrySize).leftJustified(L::EntrySize, '\0'));
            if (below(2) == 0)
                putInt32In(file, r.offset + L::VictoryCount, r.k + 1);
        }
        break;
    }
    case 6: { // a whole record repeated, the pilot count raised or not
        if (r.offset != L::PlayerPilot && r.offset + L::recordSize(r.k, r.m) <= file.size()) {
            file.insert(r.offset, file.mid(r.offset, L::recordSize(r.k, r.m)));
            if (pilotCountAt >= 0 && below(2) == 0)
                putInt32In(file, pilotCountAt, plus(int32In(file, pilotCountAt), 1));
        }
        break;
    }
    case 7: { // the record marker planted, or one taken away
        const qint64 found = file.indexOf(QByteArray("\xD0\x0F\x0B\x3F", 4), L::PlayerPilot + below(4096));
        if (found >= 0 && below(2) == 0)
            file[found] = '\0';
        else if (file.size() >= 4)
            putInt32In(file, L::PlayerPilot + below(file.size() - L::PlayerPilot - 3), L::RecordMarker);
        break;
    }
    default: // cut at a field boundary, give or take a few bytes
        file.truncate(qBound<qint64>(0, r.offset + below(L::recordSize(r.k, r.m) + 1) + below(7) - 3, file.size()));
        break;
    }
    return size_t(file.size());
}

} // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned int seed)
{
    Random random(seed);
    if (random() % 2 == 0)
        return vz::fuzz::keepTailsRare(data, LLVMFuzzerMutate(data, size, maxSize), random());
    // A large file stands behind a tail header: mutate the file's start and keep the header,
    // or now and then put one on, so that the caps are reached.
    QByteArray input = vz::fuzz::input(data, size);
    QByteArray header;
    // A file at the cap costs megabytes a run (a 4 MB one, a quarter of a second under the sanitizers):
    // the header is kept one time in 32 and put on one time in 8192, so that long files stay rare
    // among the inputs (at one in 1024 they took a fifth of the time).
    if (input.startsWith(vz::fuzz::TailTag) && input.size() >= vz::fuzz::TailHeader) {
        if (random() % 32 == 0)
            header = input.left(vz::fuzz::TailHeader);
        input.remove(0, vz::fuzz::TailHeader);
    } else if (random() % 8192 == 0) {
        header = vz::fuzz::tailInput(char(random() % 2 ? 0 : 0x5A), quint8(random() % 8), {});
    }
    if (input.size() >= L::MinimumFileSize)
        structuralMutation(input, random);
    input.prepend(header);
    if (input.isEmpty() || size_t(input.size()) > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, input.constData(), size_t(input.size()));
    return size_t(input.size());
}

namespace {
constexpr qint64 CampaignTailLength = 4ll * 1024 * 1024;
static_assert(CampaignTailLength < vz::caps::GameFile);
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Setup &s = setup();
    static const QString path = vz::fuzz::scratchPath(QStringLiteral("campgn01.dat"));
    // A tail stands for a campaign of up to 4 MB, far past any the game writes and four of the
    // largest windows (1 MB) a read grows to. The readers take game files up to a much larger
    // cap, whose boundary is a size check before any read (tested on sparse files); tails of that
    // size would cost seconds an input here, and each megabyte of tail costs the time of a few
    // hundred runs.
    const QByteArray file = vz::fuzz::fileOf(vz::fuzz::inPlace(data, size), CampaignTailLength);
    lastRun().valid = false;
    // The window reads the file by path, in windows of 64 KB: a file longer than one window, and
    // now and then a short one, goes through a scratch file; the rest is read in memory.
    const bool byPath = file.size() > 64 * 1024 || vz::fuzz::throughFile(file);
    if (byPath)
        vz::fuzz::writeScratch(path, file);

    // The checks read the same bytes in memory as the view read from the file or from memory.
    const vz::Bytes bytes(file, path);
    vz::CampaignView view;
    try {
        view =
            byPath ? vz::loadCampaignView(path, s.tables, s.format) : vz::buildCampaignView(bytes, s.tables, s.format);
    } catch (const vz::Error &) {
        // Refusing the file is only right when it cannot hold the header and the player's record,
        // or passes the cap.
        FUZZ_CHECK(file.size() < L::MinimumFileSize || file.size() > vz::caps::GameFile);
        return 0;
    }
    FUZZ_CHECK(file.size() >= L::MinimumFileSize && file.size() <= vz::caps::GameFile);

    const qint64 n = bytes.size();
    const vz::Roster roster = vz::discoverRoster(bytes);
    // A file behind a tail header is not what the mutator gets (it mutates the file's start).
    if (file.size() <= 64 * 1024) {
        LastRun &last = lastRun();
        last.file.assign(file.cbegin(), file.cend());
        last.pilotCountOffset = roster.pilotCountOffset;
        last.valid = true;
    }

    // Every roster entry is a whole record of its own: at most one per 172 bytes, plus the player's.
    const vz::CampaignModel &model = view.model;
    FUZZ_CHECK(model.roster.size() == roster.offsets.size());
    FUZZ_CHECK(model.roster.size() <= n / L::RecordFixedSize + 1);
    FUZZ_CHECK(!model.roster.isEmpty() && model.roster.first().offset == L::PlayerPilot);
    for (qsizetype i = 0; i < model.roster.size(); ++i) {
        FUZZ_CHECK(model.roster.at(i).offset == roster.offsets.at(i));
        FUZZ_CHECK(bytes.has(model.roster.at(i).offset, L::RecordFixedSize));
    }
    FUZZ_CHECK(model.pilotCountOffset == roster.pilotCountOffset);
    FUZZ_CHECK(model.pilotCountOffset == -1 || bytes.has(model.pilotCountOffset, 4));
    FUZZ_CHECK(model.problems.size() <= 3);
    FUZZ_CHECK(model.squadron.name.size() <= L::SquadronNameLimit + 1);

    FUZZ_CHECK(view.pilots.size() == model.roster.size());
    qint64 lines = 0;
    for (const vz::PilotResult &pilot : view.pilots) {
        // A sheet is either built or refused with a message, never both nor neither.
        FUZZ_CHECK(pilot.sheet.has_value() == pilot.error.isEmpty());
        if (!pilot.sheet)
            continue;
        FUZZ_CHECK(pilot.sheet->offset == pilot.offset);
        checkSheet(*pilot.sheet, bytes, vz::MaximumShownViewLines - lines);
        lines += pilot.sheet->victories.size() + pilot.sheet->medals.size();

        // The sheet's own count check agrees with the sheet.
        const auto [k, m] = vz::recordCounts(bytes, pilot.offset);
        FUZZ_CHECK(k == pilot.sheet->victoryCount && m == pilot.sheet->medalCount);
    }
    checkLineTexts(view, size >= 4 ? qFromLittleEndian<quint32>(data + size - 4) : quint32(size));
    // Squadron records lie back to back; only the player's may overlap them.
    FUZZ_CHECK(lines <= 2 * (n / L::EntrySize + 1));
    FUZZ_CHECK(lines <= vz::MaximumShownViewLines);
    // One for the bound of the whole view.
    FUZZ_CHECK(view.problems.size() <= model.problems.size() + lines + 1);
    return 0;
}
