/*
 * Turns career data into what the charts draw: labelled bars for a squadron's months, and dated
 * steps with tooltip notes for a pilot. Nothing is kept between calls, so the texts follow the
 * translator installed at that moment. Victories left out of a chart are told in its footnote.
 */
#include "reports/careercharts.h"

#include "campaign/regionalformat.h"

#include <QStringList>

namespace vz::reports {

QString CareerCharts::monthName(int month)
{
    // All names travel as one translatable string, so a translation must keep twelve names, in
    // order, with commas only between them.
    const QStringList names =
        tr("janv.,févr.,mars,avr.,mai,juin,juil.,août,sept.,oct.,nov.,déc.", "short month names, comma separated")
            .split(QLatin1Char(','));
    // Checked against the list itself: a month without a name is shown as its number.
    if (month < 1 || month > names.size())
        return QString::number(month);
    return names.at(month - 1);
}

CareerCharts::Bars CareerCharts::squadron(const career::SquadronMonths &months)
{
    Bars result;
    result.texts.title = tr("Victoires homologuées de l'escadrille par mois");
    result.texts.empty = tr("Aucune victoire homologuée.");
    if (months.unreadableDates > 0)
        result.texts.footnote = tr("Dates illisibles : %1 victoire(s) non comptée(s).").arg(months.unreadableDates);
    for (const career::MonthCount &month : months.months) {
        // Two digits of the year: the war's years do not repeat them.
        const QString label = monthName(month.month) + QLatin1Char(' ')
            + QStringLiteral("%1").arg(month.year % 100, 2, 10, QLatin1Char('0'));
        result.bars.append({label, month.count});
    }
    return result;
}

CareerCharts::Steps CareerCharts::pilot(const career::PilotCareer &career)
{
    Steps result;
    result.texts.title = tr("%1 : victoires homologuées").arg(career.name);
    result.texts.empty = tr("Aucune victoire homologuée.");
    QStringList left;
    if (career.probable > 0)
        left << tr("probables : %1").arg(career.probable);
    if (career.unreadableDates > 0)
        left << tr("dates illisibles : %1").arg(career.unreadableDates);
    if (!left.isEmpty())
        result.texts.footnote = tr("Non comptées : %1.").arg(left.join(QStringLiteral(", ")));
    const RegionalFormat format;
    for (const career::ScorePoint &point : career.points) {
        // Points and notes are appended together, so that a note has the index of its point.
        result.points.append({point.date, point.count});
        result.notes.append(
            tr("%1 : %2 (victoire n° %3)").arg(format.shortDate(point.date), point.planeName).arg(point.count));
    }
    return result;
}

} // namespace vz::reports
