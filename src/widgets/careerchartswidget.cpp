/*
 * Draws two career charts, the squadron's months as bars and one pilot's score as steps, and
 * stacks them in one widget. Each chart keeps the career data it was given beside a prepared form
 * holding its texts. New data and a language change both rebuild that form and ask for a repaint;
 * painting and tooltips read only the prepared form.
 */
#include "widgets/careerchartswidget.h"

#include "widgets/retranslation.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

namespace vz::ui {

VictoriesPerMonthChart::VictoriesPerMonthChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VictoriesPerMonthChart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    retranslate();
    onLanguageChange(this, [this] { retranslate(); });
}

void VictoriesPerMonthChart::setMonths(const career::SquadronMonths &months)
{
    m_months = months;
    retranslate();
}

void VictoriesPerMonthChart::retranslate()
{
    // Rebuilt from the kept months, since the prepared chart holds texts in the language of the
    // moment.
    m_shown = reports::CareerCharts::squadron(m_months);
    update();
}

QSize VictoriesPerMonthChart::sizeHint() const
{
    return {640, 260};
}

QSize VictoriesPerMonthChart::minimumSizeHint() const
{
    return {240, 140};
}

void VictoriesPerMonthChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    pictures::paintBarChart(p, rect(), m_shown.bars, m_shown.texts);
}

ScoreChart::ScoreChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ScoreChart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    retranslate();
    onLanguageChange(this, [this] { retranslate(); });
}

void ScoreChart::setCareer(const career::PilotCareer &career)
{
    m_career = career;
    retranslate();
}

void ScoreChart::retranslate()
{
    m_shown = reports::CareerCharts::pilot(m_career);
    // Done after the rebuild, which would overwrite the title. Both tests are needed: a named
    // pilot without victories keeps his own title.
    if (m_career.name.isEmpty() && m_career.points.isEmpty())
        m_shown.texts.title = tr("Victoires homologuées du pilote choisi");
    update();
}

QSize ScoreChart::sizeHint() const
{
    return {640, 260};
}

QSize ScoreChart::minimumSizeHint() const
{
    return {240, 140};
}

void ScoreChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    pictures::paintStepChart(p, rect(), m_shown.points, m_shown.texts);
}

bool ScoreChart::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // Takes the same rectangle, points and texts as paintEvent, so the point found is the one
        // drawn under the mouse. A negative result means there is none, and a tip still showing is
        // hidden.
        const int i = pictures::stepChartPointAt(rect(), m_shown.points, m_shown.texts, help->pos());
        if (i >= 0)
            QToolTip::showText(help->globalPos(), m_shown.notes.value(i), this);
        else
            QToolTip::hideText();
        // Marks the event as handled, even with no point found, so it doesn't go on to the parent
        // widget.
        return true;
    }
    return QWidget::event(event);
}

CareerChartsWidget::CareerChartsWidget(QWidget *parent)
    : QWidget(parent), m_months(new VictoriesPerMonthChart(this)), m_score(new ScoreChart(this))
{
    setObjectName(QStringLiteral("CareerChartsWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_months);
    layout->addWidget(m_score);
}

void CareerChartsWidget::setData(const CampaignView &view, int pilotIndex)
{
    setSquadron(career::victoriesPerMonth(view));
    // The range is tested before the index is used, and the sheet before it is dereferenced. An
    // index of -1 therefore clears the pilot's chart, while the squadron's is already updated.
    if (pilotIndex >= 0 && pilotIndex < view.pilots.size() && view.pilots[pilotIndex].sheet)
        setPilot(career::pilotCareer(*view.pilots[pilotIndex].sheet));
    else
        clearPilot();
}

void CareerChartsWidget::setSquadron(const career::SquadronMonths &months)
{
    m_months->setMonths(months);
}

void CareerChartsWidget::setPilot(const career::PilotCareer &career)
{
    m_score->setCareer(career);
}

void CareerChartsWidget::clearPilot()
{
    // An empty career has neither name nor points, so the chart falls back to its general title.
    m_score->setCareer({});
}

} // namespace vz::ui
