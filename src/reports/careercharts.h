#pragma once

#include "campaign/career.h"
#include "pictures/charts.h"

#include <QCoreApplication>

// The career charts as the window and the service record show them: the core's career data
// made into the charts' bars, points and texts, in the language of the translator installed
// (French without one, as in the CLI).
namespace vz::reports {

class CareerCharts
{
    Q_DECLARE_TR_FUNCTIONS(vz::CareerCharts)

public:
    struct Bars
    {
        QVector<pictures::ChartBar> bars;
        pictures::ChartTexts texts;
    };
    struct Steps
    {
        QVector<pictures::ChartPoint> points;
        QVector<QString> notes; // one per point: its date and plane, for a tooltip
        pictures::ChartTexts texts;
    };

    static Bars squadron(const career::SquadronMonths &months);
    static Steps pilot(const career::PilotCareer &career);
    // The short name of month 1 to 12.
    static QString monthName(int month);
};

} // namespace vz::reports
