#pragma once

#include "campaign/campaignview.h"
#include "campaign/pilotsheet.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace vz::career {

// A victory counts once it is confirmed: a probable one keeps its entry with the plane type
// "Probable"; a struck-out one is no longer in the file.
bool isConfirmed(const VictoryLine &victory);

// The stored date of a victory; a null date when the triple is no day of the calendar.
QDate victoryDate(const VictoryLine &victory);

struct MonthCount
{
    int year = 0;
    int month = 0; // 1 to 12
    int count = 0;
};

struct SquadronMonths
{
    // From the first month with a confirmed victory to the last, the months between with 0;
    // only the months with victories when they lie further apart than MaximumMonthSpan.
    QVector<MonthCount> months;
    int confirmed = 0;       // every confirmed victory, dated or not
    int unreadableDates = 0; // confirmed victories whose date is no day of the calendar
};

// Ten years: the war took four. Dates of a damaged file may lie centuries apart.
constexpr int MaximumMonthSpan = 120;

// The confirmed victories of every pilot whose sheet could be read, per month.
SquadronMonths victoriesPerMonth(const CampaignView &view);

struct ScorePoint
{
    QDate date;
    int count = 0; // confirmed victories up to this one, this one included
    QString planeName;
};

struct PilotCareer
{
    QString name;               // first and last names
    QVector<ScorePoint> points; // in date order, the file's order within a day
    int probable = 0;           // left out of the points
    int unreadableDates = 0;    // confirmed, but left out of the points
};

PilotCareer pilotCareer(const PilotSheet &sheet);

} // namespace vz::career
