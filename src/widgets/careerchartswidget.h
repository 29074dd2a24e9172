#pragma once

#include "campaign/campaignview.h"
#include "campaign/career.h"
#include "reports/careercharts.h"

#include <QWidget>

namespace vz::ui {

// The squadron's confirmed victories per month, as bars.
class VictoriesPerMonthChart : public QWidget
{
    Q_OBJECT

public:
    explicit VictoriesPerMonthChart(QWidget *parent = nullptr);
    void setMonths(const career::SquadronMonths &months);
    const reports::CareerCharts::Bars &shown() const { return m_shown; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslate();

    career::SquadronMonths m_months;
    reports::CareerCharts::Bars m_shown;
};

// One pilot's confirmed victories over time, as steps; the date and plane of a point as its tooltip.
class ScoreChart : public QWidget
{
    Q_OBJECT

public:
    explicit ScoreChart(QWidget *parent = nullptr);
    void setCareer(const career::PilotCareer &career);
    const reports::CareerCharts::Steps &shown() const { return m_shown; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void retranslate();

    career::PilotCareer m_career;
    reports::CareerCharts::Steps m_shown;
};

// Both charts, one above the other: what the squadron window shows in its second tab.
class CareerChartsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CareerChartsWidget(QWidget *parent = nullptr);

    // The squadron from every readable sheet of the view, and the pilot at pilotIndex of
    // view.pilots (none when out of range or unreadable).
    void setData(const CampaignView &view, int pilotIndex);
    void setSquadron(const career::SquadronMonths &months);
    void setPilot(const career::PilotCareer &career);
    void clearPilot();

    VictoriesPerMonthChart *monthsChart() const { return m_months; }
    ScoreChart *scoreChart() const { return m_score; }

private:
    VictoriesPerMonthChart *m_months;
    ScoreChart *m_score;
};

} // namespace vz::ui
