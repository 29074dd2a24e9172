// The program's icon and the picture of the about box.
#include "pictures/pictures.h"
#include "pictures/painting.h"

#include <QLinearGradient>
#include <QList>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace vz::pictures {
namespace {

// The biplane seen from the side, nose to the right, 100 units long.

void drawBiplaneSide(QPainter &p, const QTransform &t, const QColor &color)
{
    // The parts share one path, so a single map() and a single drawPath() place and paint the
    // whole silhouette in one colour.
    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    // Fuselage behind a round engine cowling.
    body.moveTo(95, 31);
    body.quadTo(98.5, 38, 95, 46);
    body.lineTo(84, 46.5);
    body.lineTo(58, 45);
    body.lineTo(8, 40.5);
    body.lineTo(6, 37.5);
    body.lineTo(56, 31.5);
    body.lineTo(84, 30);
    body.closeSubpath();
    // Fin and rudder.
    body.moveTo(20, 36);
    body.cubicTo(14, 27, 7, 21, 2.5, 22.5);
    body.cubicTo(0, 24, 0, 30, 1, 40.5);
    body.lineTo(9, 40.5);
    body.closeSubpath();
    // Tailplane.
    body.addRoundedRect(QRectF(3, 37, 19, 2.4), 1.2, 1.2);
    // Upper wing, staggered forward, and lower wing.
    body.moveTo(50, 15.5);
    body.quadTo(66, 11, 82, 13.5);
    body.quadTo(83.5, 15, 82, 16.5);
    body.lineTo(50, 17.2);
    body.closeSubpath();
    body.moveTo(45, 43.5);
    body.quadTo(60, 40, 76, 42);
    body.quadTo(77.5, 43.5, 76, 45);
    body.lineTo(45, 45.6);
    body.closeSubpath();
    // The pilot's head, and the wheel.
    body.addEllipse(QPointF(63, 28.5), 3.4, 3.6);
    body.addEllipse(QPointF(78, 56), 6, 6);

    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The path is mapped here and the painter's own transform is left alone, so the pen widths
    // below are not scaled by t and have to be derived from it.
    p.drawPath(t.map(body));
    // The square root of the determinant is the length scale of t whatever its rotation, and
    // std::abs keeps it usable for a mirrored transform. At a scale of 0.5 the determinant is
    // 0.25, so the struts come out 0.75 wide and the propeller 1.2; the lower limits keep both
    // visible at smaller scales.
    const qreal scale = std::sqrt(std::abs(t.determinant()));
    p.setPen(pen(color, std::max(0.7, scale * 1.5)));
    // The first four lines join the two wings, the next two hold the upper wing over the fuselage,
    // two more meet at the wheel's centre (78, 56), and the last hangs under the tail.
    const QList<QLineF> struts = {
        {55, 17, 51, 44}, {58, 17, 54, 44}, {77, 16.5, 73, 43}, {80, 16.5, 76, 43}, {70, 30.5, 68, 16},
        {79, 30, 77, 16}, {74, 46, 78, 56}, {86, 46, 78, 56},   {8, 40, 5, 45},
    };
    for (const QLineF &s : struts)
        p.drawLine(t.map(s));
    // The propeller blade seen edge on.
    p.setPen(pen(color, std::max(0.8, scale * 2.4)));
    p.drawLine(t.map(QLineF(98, 19, 98, 58)));
}

} // namespace

QImage appIcon(int size)
{
    // Leaves with a null image before a painter is opened on an empty canvas.
    if (size <= 0)
        return {};
    QImage img = canvas(QSize(size, size));
    QPainter p(&img);
    paintAppIcon(p, size);
    return img;
}

// Works in a 64-unit square that the painter's scale stretches to size, so pen widths grow with
// the icon. The scale, pen, brush and render hints stay set on the painter afterwards; a caller
// that goes on painting has to save and restore it.
void paintAppIcon(QPainter &p, int size)
{
    prepare(p);
    p.scale(size / 64.0, size / 64.0);
    const QPointF c(32, 32);
    p.setPen(pen(outlineInk, 1.6));
    p.setBrush(QColor(0xa4, 0x26, 0x2c));
    // The radius of 30.5 plus half the 1.6 pen reaches 31.3, just inside the 32 units between the
    // centre and the edge.
    p.drawEllipse(c, 30.5, 30.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0xea, 0xdc));
    p.drawEllipse(c, 21, 21);
    p.setBrush(QColor(0x24, 0x42, 0x7a));
    p.drawEllipse(c, 11.5, 11.5);
    // A translucent layer over all three discs, from white at the upper left to black at the far
    // side. It comes before the aeroplane, which therefore stays unshaded.
    QRadialGradient shine(QPointF(22, 18), 40);
    shine.setColorAt(0, QColor(255, 255, 255, 70));
    shine.setColorAt(1, QColor(0, 0, 0, 60));
    p.setBrush(shine);
    p.drawEllipse(c, 30.5, 30.5);
    const QTransform t = planTransform(QPointF(32, 33), 0, 0.9);
    // The first pass leaves a pale halo and the second repaints the aeroplane over it with a
    // thinner dark line. Around the outline (2.2 - 1.0) / 2 = 0.6 units of the pale line stay
    // visible, which sets the aeroplane off from the rings; in the opposite order the halo would
    // cover the dark line.
    drawBiplanePlan(p, t, QColor(0x4a, 0x4a, 0x30), QColor(0xf4, 0xee, 0xdc), 2.2);
    drawBiplanePlan(p, t, QColor(0x4a, 0x4a, 0x30), QColor(0x1e, 0x1c, 0x12), 1.0);
}

// Painted from back to front, each layer covering the lower edge of the one behind. Many positions
// are plain numbers for a picture of 160 by 120, so a change of aboutPictureSize means redrawing
// the scene too.
QImage aboutPicture()
{
    QImage img = canvas(aboutPictureSize, Qt::white);
    QPainter p(&img);
    prepare(p);
    const qreal w = aboutPictureSize.width();
    const qreal h = aboutPictureSize.height();
    const qreal horizon = 80;

    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(0x26, 0x2a, 0x4a));
    sky.setColorAt(0.45, QColor(0x6a, 0x52, 0x6a));
    sky.setColorAt(0.8, QColor(0xc8, 0x7a, 0x52));
    sky.setColorAt(1, QColor(0xee, 0xb0, 0x62));
    // The extra row below the horizon lies under the hills and fields, so the white canvas cannot
    // show through at the seam.
    p.fillRect(QRectF(0, 0, w, horizon + 1), sky);

    // Low sun with its glow.
    const QPointF sun(48, horizon);
    QRadialGradient glow(sun, 50);
    glow.setColorAt(0, QColor(0xff, 0xe0, 0x9a, 200));
    // The same colour with zero alpha, so the glow fades out without changing hue.
    glow.setColorAt(1, QColor(0xff, 0xe0, 0x9a, 0));
    p.fillRect(QRectF(0, 0, w, horizon), glow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfb, 0xd6, 0x84));
    // A full disc centred on the horizon; the hills and fields painted later hide its lower half.
    p.drawEllipse(sun, 11, 11);

    // A few streaks of cloud, lit from below.
    const QRectF clouds[] = {{70, 46, 64, 5}, {16, 58, 46, 4}, {100, 62, 56, 4}};
    for (const QRectF &cloud : clouds) {
        // Gradient coordinates are those of the painter, not of the shape, so each cloud needs a
        // gradient spanning its own height.
        QLinearGradient lit(0, cloud.top(), 0, cloud.bottom());
        lit.setColorAt(0, QColor(0x4a, 0x3a, 0x58, 0));
        lit.setColorAt(0.5, QColor(0x4a, 0x3a, 0x58, 150));
        lit.setColorAt(1, QColor(0xe8, 0x9a, 0x6a, 170));
        p.setBrush(lit);
        p.drawEllipse(cloud);
    }

    // Distant hills.
    QPainterPath hills;
    hills.moveTo(0, horizon - 3);
    hills.quadTo(30, horizon - 9, 62, horizon - 2);
    hills.quadTo(100, horizon - 11, 160, horizon - 4);
    hills.lineTo(160, horizon + 2);
    hills.lineTo(0, horizon + 2);
    hills.closeSubpath();
    p.setBrush(QColor(0x3c, 0x36, 0x40));
    p.drawPath(hills);

    // Fields in perspective, a patchwork darkening with the dusk.
    static const QColor fields[] = {QColor(0x4e, 0x52, 0x2e), QColor(0x7a, 0x64, 0x34), QColor(0x3e, 0x48, 0x2a),
                                    QColor(0x6a, 0x5a, 0x2e), QColor(0x56, 0x5e, 0x34)};
    // The vanishing point lies 40 above the horizon, so the field borders still stand apart where
    // the ground begins instead of meeting in a point.
    const QPointF vanish(60, horizon - 40);
    // The strips deepen towards the viewer, by 5, 7, 10 and 18, and the last one ends on the
    // picture's bottom edge at 120.
    const qreal rows[] = {horizon, horizon + 5, horizon + 12, horizon + 22, horizon + 40};
    for (int row = 0; row < 4; ++row) {
        const qreal y0 = rows[row];
        const qreal y1 = rows[row + 1];
        // The columns reach well past both sides because they narrow with distance: at the horizon
        // they still cover x from -60 to 180.
        for (int col = -6; col < 10; ++col) {
            const qreal xb0 = col * 30.0;
            const qreal xb1 = xb0 + 30.0;
            // Follows the border that meets the bottom edge at xBottom up to height y. For xBottom
            // 0 it gives 0 at y 120 and 60 - 60 * 40 / 80 = 30 at the horizon.
            auto xAt = [&](qreal xBottom, qreal y) {
                return vanish.x() + (xBottom - vanish.x()) * (y - vanish.y()) / (h - vanish.y());
            };
            QPainterPath patch;
            patch.moveTo(xAt(xb0, y0), y0);
            patch.lineTo(xAt(xb1, y0), y0);
            patch.lineTo(xAt(xb1, y1), y1);
            patch.lineTo(xAt(xb0, y1), y1);
            patch.closeSubpath();
            // Adding 12 keeps the index from going negative: row 0 with column -6 gives 6 % 5 = 1.
            // The step of 3 per row keeps a colour from repeating straight below itself.
            p.setBrush(fields[(row * 3 + col + 12) % 5]);
            p.setPen(pen(QColor(0x2a, 0x28, 0x1a), 0.5));
            p.drawPath(patch);
        }
    }
    // Warm light across the fields near the sun.
    QRadialGradient sheen(QPointF(48, horizon), 70);
    sheen.setColorAt(0, QColor(0xf0, 0xa0, 0x50, 90));
    sheen.setColorAt(1, QColor(0xf0, 0xa0, 0x50, 0));
    p.fillRect(QRectF(0, horizon, w, h - horizon), sheen);

    // Poplars along a road.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x22, 0x1a));
    // Each pair is the foot of a tree. A lower foot is a nearer tree, so height and width grow
    // with it: a foot at 78 gives a height of 6, one at 83 a height of 14.
    const qreal poplars[][2] = {{112, 78}, {120, 79}, {129, 80}, {139, 81.5}, {150, 83}};
    for (const auto &tree : poplars) {
        const qreal height = 6 + (tree[1] - 78) * 1.6;
        p.drawEllipse(QPointF(tree[0], tree[1] - height / 2), 1.4 + (tree[1] - 78) * 0.25, height / 2);
    }

    // The biplane, climbing home.
    QTransform t;
    // The calls apply to a point in reverse: halve it, turn it, then move it. With y pointing
    // down, -7 degrees lifts the nose on the right.
    t.translate(84, 14);
    t.rotate(-7);
    t.scale(0.5, 0.5);
    drawBiplaneSide(p, t, QColor(0x16, 0x14, 0x1c));

    // Title.
    const QPainterPath title = textPath(QStringLiteral("Vazavod"), pixelFont(22, true, true), QPointF(80, 104));
    p.fillPath(title.translated(1.2, 1.4), QColor(0, 0, 0, 150));
    // Stroked before the brass fill, which covers the inner half of the line and leaves 0.8 of it
    // around the letters at their full weight.
    p.strokePath(title, pen(QColor(0x2a, 0x20, 0x14), 1.6));
    QLinearGradient brass(0, 94, 0, 114);
    brass.setColorAt(0, gold.light);
    brass.setColorAt(1, gold.mid);
    p.fillPath(title, brass);
    return img;
}

} // namespace vz::pictures
