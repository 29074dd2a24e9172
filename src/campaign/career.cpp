/*
 * Turns the victory lines of already built sheets into two summaries: confirmed victories per
 * month over a whole view, and one pilot's running score. Both sort out probable victories first,
 * then set aside and count those whose stored date is invalid. Nothing is read from disk or kept
 * between calls.
 */
#include "campaign/career.h"

#include "campaign/layout.h"
#include "campaign/tables.h"

#include <QMap>

#include <algorithm>

namespace vz::career {

bool isConfirmed(const VictoryLine &victory)
{
    return victory.planeType != layout::ProbablePlaneType;
}

QDate victoryDate(const VictoryLine &victory)
{
    // QDate takes years below 1 as BC ones; no campaign is dated there.
    if (victory.year < 1 || victory.year > 9999)
        return {};
    return QDate(victory.year, victory.month, victory.day);
}

// Numbers months consecutively so that a span is a plain subtraction. March 1917 gives 1917 * 12 +
// 2 = 23006, and / 12 and % 12 + 1 give back 1917 and 3.
static int monthIndex(int year, int month)
{
    return year * 12 + (month - 1);
}

SquadronMonths victoriesPerMonth(const CampaignView &view)
{
    SquadronMonths result;
    QMap<int, int> perMonth;
    for (const PilotResult &pilot : view.pilots) {
        if (!pilot.sheet)
            continue;
        for (const VictoryLine &victory : pilot.sheet->victories) {
            if (!isConfirmed(victory))
                continue;
            // Counted before the date is checked, so confirmed equals the sum of the months plus
            // unreadableDates.
            ++result.confirmed;
            const QDate date = victoryDate(victory);
            if (!date.isValid()) {
                ++result.unreadableDates;
                continue;
            }
            ++perMonth[monthIndex(date.year(), date.month())];
        }
    }
    // firstKey() and lastKey() need a non-empty map; the totals are already set.
    if (perMonth.isEmpty())
        return result;
    const int first = perMonth.firstKey();
    const int last = perMonth.lastKey();
    if (last - first < MaximumMonthSpan) {
        // value(m) yields 0 for a month without victories.
        for (int m = first; m <= last; ++m)
            result.months.append({m / 12, m % 12 + 1, perMonth.value(m)});
    } else {
        for (auto it = perMonth.cbegin(); it != perMonth.cend(); ++it)
            result.months.append({it.key() / 12, it.key() % 12 + 1, it.value()});
    }
    return result;
}

PilotCareer pilotCareer(const PilotSheet &sheet)
{
    PilotCareer career;
    career.name = (sheet.firstName + QLatin1Char(' ') + sheet.lastName).trimmed();
    for (const VictoryLine &victory : sheet.victories) {
        if (!isConfirmed(victory)) {
            ++career.probable;
            continue;
        }
        const QDate date = victoryDate(victory);
        if (!date.isValid()) {
            ++career.unreadableDates;
            continue;
        }
        ScorePoint point;
        point.date = date;
        // A plane type without a name still makes a point, with an empty name.
        point.planeName = tables::planeTypeName(victory.planeType).value_or(QString());
        career.points.append(point);
    }
    std::stable_sort(career.points.begin(), career.points.end(),
                     [](const ScorePoint &a, const ScorePoint &b) { return a.date < b.date; });
    // Numbered only after the sort, so that counts rise with the dates.
    for (int i = 0; i < career.points.size(); ++i)
        career.points[i].count = i + 1;
    return career;
}

} // namespace vz::career
