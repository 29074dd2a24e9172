/*
 * Turns the bytes of one pilot record into the values and texts that a sheet shows. Two counts
 * stored inside the record decide where everything after its victories lies, so they are checked
 * against the file before any offset derived from them is read. Victory and medal entries stay as
 * numbers in the sheet, and the line functions make their text later, either as one string or as a
 * head and a name. Texts that cost a lookup or a conversion pass from one sheet to the next
 * through SheetTexts, and are remade when the value behind them changes.
 */
#include "campaign/pilotsheet.h"

#include "campaign/bytescan.h"
#include "campaign/error.h"
#include "campaign/gamedate.h"
#include "campaign/layout.h"
#include "campaign/tables.h"

#include <QtEndian>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

namespace vz {

namespace L = vz::layout;
// The loops below read an entry's date at the literal offsets 0, 4 and 8 and index the tally with
// codes below MedalTallyCodes, so a change to these constants has to stop the build here.
static_assert(L::EntrySize == 16 && L::EntryTypeField == 12 && MedalTallyCodes == scan::TallyCodes);

// Each check proves that the bytes the next one reads exist, so their order matters. With k = 2
// and m = 1 the medal count is at p + 139 + 32 = p + 171 and the record takes 172 + 48 = 220
// bytes. On a problem *counts is left untouched.
QString recordCountsProblem(const Bytes &bytes, qint64 p, std::pair<qint32, qint32> *counts)
{
    const auto damaged = [&](const QString &what) {
        return coreText(QT_TRANSLATE_NOOP("vz::Core", "Fiche du pilote endommagée à la position %1 : %2"))
            .arg(p)
            .arg(what);
    };
    if (!bytes.has(p, L::RecordFixedSize))
        return damaged(coreText(QT_TRANSLATE_NOOP("vz::Core", "le fichier se termine avant la fin de la fiche.")));
    const qint32 k = bytes.int32At(p + L::VictoryCount);
    if (k < 0)
        return damaged(coreText(QT_TRANSLATE_NOOP("vz::Core", "nombre de victoires négatif (%1).")).arg(k));
    // The fixed size checked above covers the medal count only up to one victory: with two, it
    // ends at p + 175, past p + 172. The offsets are 64-bit, so 16 times the largest count does
    // not overflow.
    if (!bytes.has(L::medalCountOffset(p, k), 4))
        return damaged(coreText(QT_TRANSLATE_NOOP("vz::Core", "le fichier se termine avant la fin de la fiche.")));
    const qint32 m = bytes.int32At(L::medalCountOffset(p, k));
    if (m < 0)
        return damaged(coreText(QT_TRANSLATE_NOOP("vz::Core", "nombre de médailles négatif (%1).")).arg(m));
    // The full size takes in the medals, the score and the status byte, which is the record's
    // last, so later reads at scoreOffset and statusOffset stay inside the file.
    if (!bytes.has(p, L::recordSize(k, m)))
        return damaged(coreText(QT_TRANSLATE_NOOP("vz::Core", "le fichier se termine avant la fin de la fiche.")));
    *counts = {k, m};
    return {};
}

std::pair<qint32, qint32> recordCounts(const Bytes &bytes, qint64 p)
{
    std::pair<qint32, qint32> counts;
    QString problem = recordCountsProblem(bytes, p, &counts);
    if (!problem.isEmpty())
        throw Error(std::move(problem));
    return counts;
}

namespace {
// The entries from first on, count of them, a view at a time: one checked read for thousands of
// fields. each(entry) is called with each entry's 16 bytes.
template<typename Each>
void forEntries(const Bytes &bytes, qint64 first, qint64 count, Each each)
{
    // Rounded down to whole entries, so that no entry is split between two views.
    constexpr qint64 PerView = Bytes::ViewLength / L::EntrySize;
    for (qint64 i = 0; i < count;) {
        const qint64 n = qMin<qint64>(PerView, count - i);
        const qint64 at = first + L::EntrySize * i;
        const QByteArrayView entries = bytes.viewAt(at, n * L::EntrySize);
        if (entries.size() < n * L::EntrySize)
            throw Error(truncatedMessage(bytes.path(), at, bytes.size()));
        // The callback gets the address of the view's first entry and the number of entries in it,
        // and steps through them itself. It is not called at all when count is zero.
        each(entries.data(), n);
        i += n;
    }
}

// Works on raw bytes without needing alignment: record fields lie at odd offsets such as 83 and
// 131.
qint32 int32In(const char *field)
{
    return qFromLittleEndian<qint32>(field);
}

// A date text, then between (if any) and name, in one allocation.
QString lineText(qint32 month, qint32 day, qint32 year, QChar between, QStringView name)
{
    char date[GameDateTextLength];
    const qsizetype length = writeGameDate(date, month, day, year) - date;
    const qsizetype gap = between.isNull() ? 0 : 1;
    // The string starts uninitialized, so its size must be exactly what the writes below fill: the
    // date, the optional separator and the name.
    QString text(length + gap + name.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < length; ++i)
        *out++ = QLatin1Char(date[i]);
    if (gap)
        *out++ = between;
    std::copy(name.begin(), name.end(), out);
    return text;
}
// pattern.arg(value) in one allocation when the pattern's one '%' is a "%1" (a damaged list names
// many plane types); QString::arg for any other.
QString withNumber(const QString &pattern, qint32 value)
{
    // The short way needs exactly one '%', followed by '1' and then by no digit, since "%12" is a
    // different place marker. A lone '%' at the end also goes to QString::arg.
    const qsizetype at = pattern.indexOf(u'%');
    if (at < 0 || at + 2 > pattern.size() || pattern.at(at + 1) != u'1'
        || (at + 2 < pattern.size() && pattern.at(at + 2).isDigit()) || pattern.indexOf(u'%', at + 1) >= 0)
        return pattern.arg(value);
    // The longest value, -2147483648, takes 11 characters.
    char digits[12];
    const qsizetype length = std::to_chars(digits, digits + sizeof digits, value).ptr - digits;
    // The two characters of "%1" give way to the digits: a pattern of 20 characters with the value
    // 43 gives 20 - 2 + 2 = 20.
    QString text(pattern.size() - 2 + length, Qt::Uninitialized);
    QChar *out = std::copy(pattern.cbegin(), pattern.cbegin() + at, text.data());
    for (qsizetype i = 0; i < length; ++i)
        *out++ = QLatin1Char(digits[i]);
    std::copy(pattern.cbegin() + at + 2, pattern.cend(), out);
    return text;
}
} // namespace

namespace {
// A type outside the table gives an empty view, which leaves the line with its date alone.
QStringView planeName(const VictoryLine &line)
{
    return tables::planeTypeText(line.planeType).value_or(QStringView());
}
} // namespace

// A victory line's head is the date text; a medal line's, the date text and a blank.
LineParts victoryLineParts(const VictoryLine &line, char *head)
{
    return {QLatin1StringView(head, writeGameDate(head, line.month, line.day, line.year)), planeName(line)};
}

// Both parts are views, the head into the caller's buffer and the name into line, so both must
// outlive the result.
LineParts medalLineParts(const MedalLine &line, char *head)
{
    char *end = writeGameDate(head, line.month, line.day, line.year);
    *end++ = ' ';
    return {QLatin1StringView(head, end), line.name};
}

// A table of 64 places with one day in each: a day that falls on a taken place overwrites it,
// which is why an earlier head does not outlast the next call. 15 March 1917 gives 15 + 93 +
// 713124 = 713232, place 16, and the next day takes place 17. The sum is unsigned, so the odd
// numbers of a damaged entry wrap round instead of overflowing.
const LineHeads::Day &LineHeads::day(qint32 month, qint32 day, qint32 year)
{
    // Nearly a day count: the days of two months or two years take different places.
    Day &d = m_days[(quint32(day) + 31 * quint32(month) + 372 * quint32(year)) % m_days.size()];
    // The negative length marks a place not yet used; without that test a stored date of 0, 0, 0
    // would match a fresh place that has no text.
    if (d.length < 0 || d.month != month || d.day != day || d.year != year) {
        char *end = writeGameDate(d.text, month, day, year);
        // The length leaves out the blank written after the date, so one stored text serves both
        // kinds of line: victory takes length characters, medal takes one more.
        d.length = int(end - d.text);
        *end = ' ';
        d.month = month;
        d.day = day;
        d.year = year;
    }
    return d;
}

LineParts LineHeads::victory(const VictoryLine &line)
{
    const Day &d = day(line.month, line.day, line.year);
    return {QLatin1StringView(d.text, d.length), planeName(line)};
}

LineParts LineHeads::medal(const MedalLine &line)
{
    const Day &d = day(line.month, line.day, line.year);
    return {QLatin1StringView(d.text, d.length + 1), line.name};
}

QString victoryLineText(const VictoryLine &line)
{
    return lineText(line.month, line.day, line.year, QChar(), planeName(line));
}

QString medalLineText(const MedalLine &line)
{
    return lineText(line.month, line.day, line.year, QLatin1Char(' '), line.name);
}

// The counts come first because they throw on a damaged record before anything is built. The fixed
// fields, the victories, the medals and the score follow in file order, and the promotions and
// status are added only for the player's record.
PilotSheet buildPilotSheet(const Bytes &bytes, qint64 p, const TTextData &medals, const TTextData &ranks,
                           const RegionalFormat &format, qint64 maximumLines, SheetTexts *kept, const QString *lastName)
{
    const auto [k, m] = recordCounts(bytes, p);

    PilotSheet sheet;
    sheet.offset = p;
    qint32 enlisted = 0;
    quint32 hours = 0;
    {
        // The fixed fields before the victories in one view (recordCounts has checked them).
        const QByteArrayView view = bytes.viewAt(p, L::Victories);
        if (view.size() < L::Victories)
            throw Error(truncatedMessage(bytes.path(), p, bytes.size()));
        const char *const head = view.data();
        // Each text is cut with one byte beyond its width: the last name covers offsets 32 to 57,
        // the final one being AfterLastName.
        const auto text = [head](qint64 at, int limit) { return starText(QByteArrayView(head + at, limit + 1)); };
        sheet.nationality = int32In(head + L::Nationality);
        sheet.rank = quint8(head[L::Rank]);
        for (int i = 0; i < L::TraitCount; ++i)
            sheet.traits[i] = int32In(head + L::Traits + 4 * i);
        sheet.lastName = lastName ? *lastName : text(L::LastName, L::LastNameWidth);
        sheet.firstName = text(L::FirstName, L::FirstNameWidth);
        enlisted = int32In(head + L::EnlistmentDate);
        sheet.portrait = text(L::Portrait, L::PortraitWidth);
        // The bits are kept beside the float as the key for the cached label: compared as bits, a
        // NaN equals itself and is not converted again for the next pilot.
        hours = quint32(int32In(head + L::FlyingTime));
        std::memcpy(&sheet.flyingTime, &hours, sizeof hours);
    }
    // The reads above go through a bare pointer, so this keeps the furthest of them inside the
    // view: the portrait with its extra byte ends at 100 and the flying time at 135, within 139.
    static_assert(L::Portrait + L::PortraitWidth + 1 <= L::Victories && L::FlyingTime + 4 <= L::Victories);
    // Without kept, an empty local set takes its place, so that the code below has a single path
    // and makes every text it needs.
    SheetTexts none;
    SheetTexts &texts = kept ? *kept : none;
    // Set once the sheet is whole: a sheet that throws halfway leaves texts that the next remakes.
    const bool any = std::exchange(texts.any, false);
    // Clearing the bits is enough to drop old medal names, as a name is read only once its bit is
    // set.
    if (!any)
        texts.medalNamesMade = 0;
    if (!any || texts.nationality != sheet.nationality) {
        texts.nationality = sheet.nationality;
        texts.nationalityName = nationalityName(sheet.nationality);
    }
    sheet.nationalityName = texts.nationalityName;
    // The key is made from nationality and rank together, so a pilot with the same rank number but
    // another nationality does not inherit the wrong rank name.
    const qint32 key = rankKey(sheet.nationality, sheet.rank);
    if (!any || texts.rankKey != key) {
        texts.rankKey = key;
        texts.rankName = ranks.LookupCode(key);
    }
    sheet.rankName = texts.rankName;
    if (!any || texts.enlistment.dayNumber != enlisted)
        texts.enlistment = makeDayDate(enlisted, format);
    sheet.enlistment = texts.enlistment;
    if (!any || texts.flyingTimeBits != hours) {
        texts.flyingTimeBits = hours;
        texts.flyingTimeLabel =
            QStringLiteral("Temps de vol : ") + format.fixed(sheet.flyingTime, 2) + QStringLiteral(" h");
    }
    sheet.flyingTimeLabel = texts.flyingTimeLabel;

    const auto tooMany = [&](qint32 count, const QString &what) {
        sheet.problems << coreText(QT_TRANSLATE_NOOP(
                                       "vz::Core",
                                       "Le pilote à la position %1 compte %2 %3, bien plus qu'une vraie campagne n'en "
                                       "tient : seules les %4 premières sont affichées."))
                              .arg(p)
                              .arg(count)
                              .arg(what)
                              .arg(MaximumShownEntries);
    };
    sheet.victoryCount = k;
    if (k > MaximumShownEntries)
        tooMany(k, QStringLiteral("victoires"));
    // Victories use up the shared bound first and medals get what is left. With maximumLines =
    // 2500, k = 2100 and m = 900, 2000 victories and then 500 medals are listed. A bound of zero
    // or less gives no lines, while the counts in the sheet stay those of the record.
    const qint32 victoryLines = qint32(std::clamp<qint64>(maximumLines, 0, qMin(k, MaximumShownEntries)));
    sheet.victories.reserve(victoryLines);
    // A damaged list often repeats one plane type out of the list: its problem text is made once
    // for the run of lines.
    qint32 unknownType = 0;
    QString unknownText;
    forEntries(bytes, L::victoryOffset(p, 0), victoryLines, [&](const char *entry, qint64 n) {
        for (qint64 j = 0; j < n; ++j, entry += L::EntrySize) {
            VictoryLine line;
            line.planeType = int32In(entry + L::EntryTypeField);
            line.month = int32In(entry);
            line.day = int32In(entry + 4);
            line.year = int32In(entry + 8);
            if (!tables::planeTypeText(line.planeType)) {
                line.planeTypeKnown = false;
                // The test for an empty text is needed for the first unknown type: if that type is
                // 0, it equals the starting value of unknownType though no text exists yet.
                if (unknownText.isEmpty() || unknownType != line.planeType) {
                    unknownType = line.planeType;
                    if (texts.listIndex.isNull())
                        texts.listIndex = msg::listIndexPattern();
                    unknownText = withNumber(texts.listIndex, line.planeType);
                }
                // One problem is added per line, even when the text repeats, and the victory is
                // still listed with its date.
                sheet.problems << unknownText;
            }
            sheet.victories.append(line);
        }
    });

    sheet.medalCount = m;
    if (m > MaximumShownEntries)
        tooMany(m, coreText(QT_TRANSLATE_NOOP("vz::Core", "médailles")));
    const qint32 medalLines = qint32(std::clamp<qint64>(maximumLines - victoryLines, 0, qMin(m, MaximumShownEntries)));
    scan::CodeTally tally{};
    sheet.medals.reserve(medalLines);
    forEntries(bytes, L::medalOffset(p, k, 0), medalLines, [&](const char *entry, qint64 n) {
        scan::tallyCodes(entry, n, tally);
        for (qint64 j = 0; j < n; ++j, entry += L::EntrySize) {
            MedalLine line;
            line.code = int32In(entry + L::EntryTypeField);
            line.month = int32In(entry);
            line.day = int32In(entry + 4);
            line.year = int32In(entry + 8);
            const qint32 code = line.code;
            // Codes outside 0 to 15 can neither index the name array nor be shifted into the bit
            // mask, so they are looked up afresh for each line.
            if (code < 0 || code >= MedalTallyCodes) {
                line.name = medals.LookupCode(code);
            } else {
                // A pilot's medals, and a squadron's, are a few codes again and again.
                if (!(texts.medalNamesMade & (1u << code))) {
                    texts.medalNames[code] = medals.LookupCode(code);
                    texts.medalNamesMade |= 1u << code;
                }
                line.name = texts.medalNames[code];
            }
            sheet.medals.append(std::move(line));
        }
    });
    // The strip counts the medals the sheet's own bound lists, whether the view's bound let their
    // lines be made or not: the window, which reads one sheet, shows the same strip; codes outside
    // the tally are listed but have no place in the strip.
    forEntries(bytes, L::medalOffset(p, k, medalLines), qMin(m, MaximumShownEntries) - medalLines,
               [&](const char *entry, qint64 n) { scan::tallyCodes(entry, n, tally); });
    // Counts the codes that occur, which is exactly the number of slots appended below.
    sheet.medalStrip.reserve(MedalTallyCodes - std::count(tally.cbegin(), tally.cend(), 0));
    int x = 1;
    for (int code = 0; code < MedalTallyCodes; ++code) {
        // A code without medals takes no room: if only codes 2 and 7 occur, their slots are at x =
        // 1 and x = 41.
        if (tally[code] == 0)
            continue;
        sheet.medalStrip.append({code, tally[code], x});
        x += MedalSlotWidth;
    }

    // The offset uses the full counts k and m, not the number of lines made, because the score
    // follows every stored entry.
    const quint32 scoreBits = quint32(bytes.int32At(L::scoreOffset(p, k, m)));
    std::memcpy(&sheet.score, &scoreBits, sizeof scoreBits);
    if (!any || texts.scoreBits != scoreBits) {
        texts.scoreBits = scoreBits;
        texts.scoreShown = format.fixed(double(sheet.score) * 100.0, 0);
    }
    sheet.scoreShown = texts.scoreShown;
    texts.any = true;

    sheet.isPlayer = p == L::PlayerPilot;
    if (sheet.isPlayer) {
        // Counts the promotions found, not the slots passed, because dates are stored without
        // gaps. With ranks 3, 0, 5, 0 the dates are read at 264 and 268, and the current rank's at
        // 272. The lambda sees n by reference, so it must be raised after each line and not
        // before.
        int n = 0;
        const auto promotionLine = [&](qint32 rank) {
            QString line = shownDayNumber(bytes.int32At(L::PromotionDates + 4 * n), format);
            const QStringView name = ranks.textOf(rankKey(sheet.nationality, rank));
            line.reserve(line.size() + 1 + name.size());
            line.append(QLatin1Char(' ')).append(name);
            return line;
        };
        for (int slot = 0; slot < L::PromotionSlots; ++slot) {
            const qint32 rank = bytes.int32At(L::PromotionRanks + 4 * slot);
            if (rank != 0) {
                sheet.promotions << promotionLine(rank);
                ++n;
            }
        }
        // Added even when all four slots are zero, so the player's list has at least one line. A
        // negative stored rank is taken as 0.
        sheet.promotions << promotionLine(qMax(0, bytes.int32At(L::CurrentRank)));
        const qint64 statusOffset = L::statusOffset(p, k, m);
        // The byte's position is kept with its value because it moves with the counts: for the
        // player at 3208 with k = 2 and m = 1 it is 3208 + 171 + 48 = 3427.
        sheet.status = PilotStatus{bytes.byteAt(statusOffset), statusOffset};
    }
    return sheet;
}

} // namespace vz
