/*
 * Paints a bar chart or a step chart of dated values into a rectangle, and finds the step chart
 * point near a position. Both charts split the rectangle with frameOf, scale the values with
 * niceAxis and draw the frame and value axis through the same helpers. Without data they show a
 * text in place of the plot. The step chart and the point search take their coordinates from one
 * StepLayout, so a point is found where it was drawn. Nothing is kept between calls, and the
 * painter's state is put back at the end.
 */
#include "pictures/charts.h"

#include "pictures/painting.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace vz::pictures {

namespace {

const QColor paper(0xfb, 0xf8, 0xf0);
const QColor gridInk(0xd8, 0xd2, 0xc4);
const QColor barFill(0x5a, 0x6e, 0x3c);
const QColor lineInk(0x8a, 0x2a, 0x1e);

// Sizes in pixels. They set the fonts and also the space frameOf reserves, so a larger text gets
// more room by itself.
constexpr qreal titleSize = 14;
constexpr qreal labelSize = 11;

// An axis maximum of 1, 2 or 5 times a power of ten, and its step, for about five grid lines.
std::pair<int, int> niceAxis(int maximum)
{
    // No values, or none above zero, still give a top of 1, since the callers divide by it.
    if (maximum <= 0)
        return {1, 1};
    int step = 1;
    for (;;) {
        for (const int f : {1, 2, 5}) {
            const int s = step * f;
            // Takes the first step that covers the maximum in five intervals, then rounds up to a
            // multiple of it. For 23 the steps 1 and 2 reach just 5 and 10, while 5 reaches 25,
            // giving {25, 5}; for 7 the result is {8, 2}.
            if (maximum <= s * 5)
                return {(maximum + s - 1) / s * s, s};
        }
        if (step > 100000000)
            return {maximum, maximum};
        step *= 10;
    }
}

struct Frame
{
    QRectF title;
    QRectF plot;
    QRectF footnote;
};

// Works inwards from the edges. A 400 by 300 rectangle at the origin with a footnote gets its
// title from y 8 to 30, the footnote from 273 and a plot from (44, 36) to (386, 245). Without a
// footnote the plot reaches down to 264.
Frame frameOf(const QRectF &rect, bool hasFootnote)
{
    Frame f;
    const qreal margin = 8;
    f.title = QRectF(rect.left() + margin, rect.top() + margin, rect.width() - 2 * margin, titleSize + 8);
    const qreal footHeight = hasFootnote ? labelSize + 8 : 0;
    f.footnote =
        QRectF(rect.left() + margin, rect.bottom() - margin - footHeight, rect.width() - 2 * margin, footHeight);
    // Room on the left for the value labels, under the plot for the labels of the bars.
    const qreal left = rect.left() + margin + 36;
    const qreal top = f.title.bottom() + 6;
    const qreal bottom = f.footnote.top() - 2 * labelSize - 6;
    // A rectangle too small for the margins still gets a plot of one pixel, which keeps the later
    // divisions by its width valid.
    f.plot = QRectF(left, top, std::max<qreal>(1, rect.right() - margin - 6 - left), std::max<qreal>(1, bottom - top));
    return f;
}

void paintFrame(QPainter &p, const QRectF &rect, const Frame &f, const ChartTexts &texts)
{
    // Covers the whole rectangle, so this has to come before anything else is painted.
    p.fillRect(rect, paper);
    p.setPen(pen(outlineInk, 1));
    p.setFont(pixelFont(int(titleSize), true));
    p.drawText(f.title, Qt::AlignLeft | Qt::AlignVCenter, texts.title);
    if (!texts.footnote.isEmpty()) {
        p.setFont(pixelFont(int(labelSize), false));
        p.drawText(f.footnote, Qt::AlignLeft | Qt::AlignVCenter, texts.footnote);
    }
}

void paintEmpty(QPainter &p, const Frame &f, const ChartTexts &texts)
{
    p.setPen(pen(outlineInk, 1));
    p.setFont(pixelFont(int(labelSize), false));
    p.drawText(f.plot, Qt::AlignCenter | Qt::TextWordWrap, texts.empty);
}

// Grid lines and their values from 0 to top; returns the y of a value.
void paintValueAxis(QPainter &p, const QRectF &plot, int top, int step)
{
    p.setFont(pixelFont(int(labelSize), false));
    // top is a multiple of step, so the last grid line falls exactly on the upper edge of the
    // plot.
    for (int v = 0; v <= top; v += step) {
        const qreal y = plot.bottom() - plot.height() * v / top;
        p.setPen(pen(gridInk, 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(pen(outlineInk, 1));
        p.drawText(QRectF(plot.left() - 40, y - labelSize, 34, 2 * labelSize), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v));
    }
    // Drawn after the grid so that the axis covers the pale line at 0.
    p.setPen(pen(outlineInk, 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
}

struct StepLayout
{
    Frame frame;
    int top = 1;
    int step = 1;
    qint64 firstDay = 0;
    qint64 days = 1;

    QPointF at(const ChartPoint &point) const
    {
        const QRectF &plot = frame.plot;
        // Dates are placed by day count. For points within 1917 the plot spans 365 days, and 1
        // July, 181 days in, lies just left of the middle.
        const qreal x = plot.left() + plot.width() * qreal(point.date.toJulianDay() - firstDay) / qreal(days);
        return {x, plot.bottom() - plot.height() * point.value / top};
    }
};

StepLayout stepLayout(const QRectF &rect, const QVector<ChartPoint> &points, bool hasFootnote)
{
    StepLayout l;
    l.frame = frameOf(rect, hasFootnote);
    int maximum = 0;
    for (const ChartPoint &point : points)
        maximum = std::max(maximum, point.value);
    std::tie(l.top, l.step) = niceAxis(maximum);
    // The range comes from the first and the last point alone, so the points must be in date
    // order.
    if (!points.isEmpty()) {
        // The whole years the points fall in, so that the steps start and end inside the plot.
        const QDate first(points.front().date.year(), 1, 1);
        const QDate last(points.back().date.year() + 1, 1, 1);
        l.firstDay = first.toJulianDay();
        l.days = std::max<qint64>(1, last.toJulianDay() - l.firstDay);
    }
    return l;
}

} // namespace

void paintBarChart(QPainter &p, const QRectF &rect, const QVector<ChartBar> &bars, const ChartTexts &texts)
{
    p.save();
    prepare(p);
    const Frame f = frameOf(rect, !texts.footnote.isEmpty());
    paintFrame(p, rect, f, texts);
    if (bars.isEmpty()) {
        paintEmpty(p, f, texts);
        p.restore();
        return;
    }
    int maximum = 0;
    for (const ChartBar &bar : bars)
        maximum = std::max(maximum, bar.value);
    const auto [top, step] = niceAxis(maximum);
    paintValueAxis(p, f.plot, top, step);

    // A bar fills the middle 70 percent of its slot, with 15 percent free on either side.
    const qreal slot = f.plot.width() / bars.size();
    const QFontMetricsF metrics(pixelFont(int(labelSize), false));
    qreal widest = 0;
    for (const ChartBar &bar : bars)
        widest = std::max(widest, metrics.horizontalAdvance(bar.label));
    // Every n-th label when they would run into each other.
    const int every = std::max(1, int(std::ceil((widest + 6) / slot)));
    // Labels thin out by slot: with a widest label of 40 and slots of 20 pixels, ceil(46 / 20) is
    // 3, and bars 0, 3 and 6 are labelled. Their boxes are twice the widest label, so none is cut
    // off.
    p.setFont(pixelFont(int(labelSize), false));
    for (int i = 0; i < bars.size(); ++i) {
        const qreal h = f.plot.height() * bars[i].value / top;
        const QRectF bar(f.plot.left() + slot * i + slot * 0.15, f.plot.bottom() - h, slot * 0.7, h);
        p.fillRect(bar, barFill);
        if (i % every == 0) {
            p.setPen(pen(outlineInk, 1));
            p.drawText(
                QRectF(f.plot.left() + slot * i + slot / 2 - widest, f.plot.bottom() + 3, 2 * widest, labelSize + 4),
                Qt::AlignHCenter | Qt::AlignTop, bars[i].label);
        }
    }
    p.restore();
}

void paintStepChart(QPainter &p, const QRectF &rect, const QVector<ChartPoint> &points, const ChartTexts &texts)
{
    p.save();
    prepare(p);
    const StepLayout l = stepLayout(rect, points, !texts.footnote.isEmpty());
    paintFrame(p, rect, l.frame, texts);
    if (points.isEmpty()) {
        paintEmpty(p, l.frame, texts);
        p.restore();
        return;
    }
    paintValueAxis(p, l.frame.plot, l.top, l.step);

    // A tick and the year at each 1 January; every n-th year when they crowd.
    const int firstYear = points.front().date.year();
    const int lastYear = points.back().date.year() + 1;
    const int yearCount = lastYear - firstYear;
    // Allows about 40 pixels a year: 5 years on 100 pixels give 2, a label at every second year.
    const int every = std::max(1, int(std::ceil(yearCount * 40.0 / l.frame.plot.width())));
    p.setFont(pixelFont(int(labelSize), false));
    for (int year = firstYear; year <= lastYear; year += every) {
        const QPointF tick = l.at({QDate(year, 1, 1), 0});
        p.setPen(pen(outlineInk, 1));
        p.drawLine(tick, tick + QPointF(0, 4));
        p.drawText(QRectF(tick.x() - 30, tick.y() + 5, 60, labelSize + 4), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(year));
    }

    QPainterPath steps;
    // Starts on the base line, so the first value shows as a rise from 0.
    steps.moveTo(l.at({points.front().date, 0}));
    for (const ChartPoint &point : points) {
        const QPointF at = l.at(point);
        // Goes across at the old value, then straight up or down to the new one: a value holds
        // until the next date.
        steps.lineTo(at.x(), steps.currentPosition().y());
        steps.lineTo(at);
    }
    // The last value is carried on to the end of its year, the right edge of the plot.
    steps.lineTo(l.frame.plot.right(), steps.currentPosition().y());
    p.setPen(pen(lineInk, 2));
    // A brush left set would fill the area enclosed by the path.
    p.setBrush(Qt::NoBrush);
    p.drawPath(steps);
    p.setBrush(lineInk);
    p.setPen(Qt::NoPen);
    for (const ChartPoint &point : points)
        p.drawEllipse(l.at(point), 3, 3);
    p.restore();
}

// Returns the index of the nearest point, or -1. The rectangle, points and texts must be those
// given to paintStepChart, as even the presence of a footnote moves the plot.
int stepChartPointAt(const QRectF &rect, const QVector<ChartPoint> &points, const ChartTexts &texts, QPointF pos)
{
    const StepLayout l = stepLayout(rect, points, !texts.footnote.isEmpty());
    int best = -1;
    // Squared distance, which saves the root. A point 3 across and 4 down gives 25 and counts; one
    // exactly 6 away gives 36 and does not. Of equally near points the first one wins.
    qreal bestDistance = 6 * 6;
    for (int i = 0; i < points.size(); ++i) {
        const QPointF d = l.at(points[i]) - pos;
        const qreal distance = QPointF::dotProduct(d, d);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

} // namespace vz::pictures
