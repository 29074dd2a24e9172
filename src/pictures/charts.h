#pragma once

#include <QDate>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

// The career charts, painted with QPainter into any rectangle: the window, its pictures for the
// docs and the service record's PDF all draw them through these functions, on Linux and
// Windows alike (no charting module to build and ship for Windows). Texts come translated from
// the caller. Coordinates are in pixels of a screen at 96 dpi; a PDF scales the painter.
namespace vz::pictures {

struct ChartTexts
{
    QString title;
    QString empty;    // shown in place of the plot when there is nothing to draw
    QString footnote; // under the plot, e.g. the victories left out
};

struct ChartBar
{
    QString label; // under the bar
    int value = 0;
};

struct ChartPoint
{
    QDate date;
    int value = 0;
};

// One bar per entry, in order, with a value axis starting at 0.
void paintBarChart(QPainter &p, const QRectF &rect, const QVector<ChartBar> &bars, const ChartTexts &texts);

// The points as steps over time (dates in order), the years marked along the bottom.
void paintStepChart(QPainter &p, const QRectF &rect, const QVector<ChartPoint> &points, const ChartTexts &texts);

// The point of a step chart painted into rect nearest to pos, within a few pixels; -1 when none.
int stepChartPointAt(const QRectF &rect, const QVector<ChartPoint> &points, const ChartTexts &texts, QPointF pos);

} // namespace vz::pictures
