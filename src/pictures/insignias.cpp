// The badges of the four services, three of them on a pair of wings.
#include "pictures/pictures.h"
#include "pictures/painting.h"

#include <QLinearGradient>
#include <QList>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace vz::pictures {
namespace {

// Both brushes hold gradients laid out in badge pixels, not in the wing's unit box. That works
// because drawWing maps the finished paths and leaves the painter's own transform alone.
struct WingStyle
{
    QBrush fill;
    QBrush coverts;
    QColor line;
    // Must be at least 2: drawWing spaces the tips by dividing by feathers - 1, so 1 would give
    // 0/0.
    int feathers;
};

// One wing spreading right from its root at the origin, in a unit box (x 0..1, y -0.5..0.5).
void drawWing(QPainter &p, QPointF root, qreal length, qreal height, bool leftSide, const WingStyle &style)
{
    const int n = style.feathers;
    QList<QPointF> tips;
    for (int k = 0; k < n; ++k) {
        // s runs from 0 at the outermost feather to 1 at the innermost, and the sine term lets the
        // middle of the row sag. With 7 feathers, k = 3 gives s = 0.5 and a tip at (0.57, 0.12),
        // which is 0.08 below the straight line between the end tips.
        const qreal s = qreal(k) / (n - 1);
        tips.append(QPointF(0.97 - 0.80 * s, -0.36 + 0.80 * s + 0.08 * std::sin(M_PI * s)));
    }
    const QPointF wingTip(1.0, -0.5);
    const QPointF focus(0.05, -0.22);
    QList<QPointF> valleys;
    for (int k = 0; k + 1 < n; ++k) {
        const QPointF mid = (tips[k] + tips[k + 1]) / 2;
        // Each notch is the midpoint between two neighbouring tips, drawn in by 14% towards the
        // focus. n tips give n - 1 valleys, which the loops below rely on.
        valleys.append(mid + (focus - mid) * 0.14);
    }

    QPainterPath outline;
    outline.moveTo(0, -0.12);
    outline.cubicTo(0.30, -0.32, 0.66, -0.50, wingTip.x(), wingTip.y());
    QPointF previous = wingTip;
    for (int k = 0; k < n; ++k) {
        // The last feather has no valley after it, so it runs back to a fixed point under the
        // root.
        const QPointF next = (k + 1 < n) ? valleys[k] : QPointF(0.02, 0.30);
        // A quadratic curve passes through (start + 2 * control + end) / 4 at its middle. Solving
        // that for the control point makes the curve touch the feather tip itself instead of
        // falling short of it.
        const QPointF control = tips[k] * 2 - (previous + next) / 2;
        outline.quadTo(control, next);
        previous = next;
    }
    outline.closeSubpath();

    QPainterPath covertRow;
    covertRow.moveTo(0, -0.12);
    // The same leading edge as the outline; change both together or the coverts will stick out of
    // the wing or leave a gap along it.
    covertRow.cubicTo(0.30, -0.32, 0.66, -0.50, wingTip.x(), wingTip.y());
    const int scallops = 5;
    QPointF from(0.88, -0.40);
    covertRow.lineTo(from);
    for (int j = 1; j <= scallops; ++j) {
        const qreal s = qreal(j) / scallops;
        // The scallops step down a straight line from (0.88, -0.40) to (0.02, 0.02), close to the
        // root.
        const QPointF to(0.88 - 0.86 * s, -0.40 + 0.42 * s);
        // Moving the control point down from the chord's midpoint makes each scallop bulge towards
        // the feathers.
        const QPointF mid = (from + to) / 2 + QPointF(-0.02, 0.07);
        covertRow.quadTo(mid, to);
        from = to;
    }
    covertRow.closeSubpath();

    QTransform t;
    t.translate(root.x(), root.y());
    // A negative x scale mirrors the wing to the left. The scale goes into the paths and not into
    // the painter, because there it would also stretch the pen widths and the gradients.
    t.scale(leftSide ? -length : length, height);

    p.setPen(pen(style.line, 1.0));
    p.setBrush(style.fill);
    p.drawPath(t.map(outline));
    // A quill line runs from each valley 55% of the way to the focus. These come before the
    // coverts, so that the coverts lie over them.
    for (int k = 0; k + 1 < n; ++k) {
        const QPointF a = valleys[k];
        const QPointF b = a + (focus - a) * 0.55;
        p.drawLine(t.map(a), t.map(b));
    }
    p.setBrush(style.coverts);
    p.setPen(pen(style.line, 0.9));
    p.drawPath(t.map(covertRow));
}

// The pair spreads from either side of the badge's centre piece, gap away from its middle.
void drawWingPair(QPainter &p, QPointF centre, qreal gap, qreal length, qreal height, const WingStyle &style)
{
    drawWing(p, centre + QPointF(gap, 0), length, height, false, style);
    drawWing(p, centre + QPointF(-gap, 0), length, height, true, style);
}

// Struck-metal wings, as on the French and American badges: the metal darkens towards the
// feather tips, and the coverts shine from a lighter tone down to the metal.
WingStyle metalWings(const Metal &metal, const QColor &covertShine, const QColor &line)
{
    // The gradient spans the wings' height on the badge: the French pair, centred at y 52 and 76
    // high, reaches from y 14 to 90. Moving or resizing the wings shifts their shading unless
    // these ends follow.
    QLinearGradient wingFill(0, 15, 0, 90);
    wingFill.setColorAt(0, metal.light);
    wingFill.setColorAt(0.6, metal.mid);
    wingFill.setColorAt(1, metal.dark);
    QLinearGradient covertFill(0, 15, 0, 55);
    covertFill.setColorAt(0, covertShine);
    covertFill.setColorAt(1, metal.mid);
    return WingStyle{wingFill, covertFill, line, 7};
}

// Painted from back to front: field, hills, wreath, bow, aircraft, cross. The hills use fixed
// canvas coordinates while the rest hangs on c, so moving c alone would leave them behind.
void drawGermanBadge(QPainter &p)
{
    const QPointF c(70, 52.5);
    const qreal rx = 47;
    const qreal ry = 47;

    // Field of the badge.
    QRadialGradient field(c - QPointF(10, 14), 60);
    field.setColorAt(0, QColor(0x8a, 0x8e, 0x80));
    field.setColorAt(1, QColor(0x4a, 0x4d, 0x44));
    p.setPen(pen(outlineInk, 1.2));
    p.setBrush(field);
    p.drawEllipse(c, rx - 9, ry - 9);

    // Landscape under the aircraft.
    p.save();
    // The clip is half a pixel inside the field's edge, so the hills do not paint over the whole
    // width of its outline. The save and restore around it keep the clip from cutting off the
    // wreath.
    p.setClipPath(ellipsePath(c, rx - 9.5, ry - 9.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x3c, 0x34));
    QPainterPath hills;
    hills.moveTo(20, 80);
    hills.quadTo(50, 66, 72, 74);
    hills.quadTo(95, 80, 120, 70);
    hills.lineTo(120, 110);
    hills.lineTo(20, 110);
    hills.closeSubpath();
    p.drawPath(hills);
    p.restore();

    // Oval wreath of laurel, in two sprays tied at the bottom.
    const QRectF box(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    const qreal wx = rx - 4.5;
    const qreal wy = ry - 4.5;
    // The leaf points up, with its base near the origin, so it can be turned about the point where
    // it joins the stem.
    QPainterPath leaf;
    leaf.moveTo(0, 1);
    leaf.quadTo(4.2, -4, 0, -9.5);
    leaf.quadTo(-4.2, -4, 0, 1);
    // The stem goes down first and the leaves then cover most of it.
    p.setPen(pen(outlineInk, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, wx, wy);
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 26; ++i) {
            // i = 25 gives 172 degrees, so each spray leaves 12 degrees free at the bottom for the
            // bow and 8 at the top for the cross.
            const qreal a = qDegreesToRadians(12 + i * 6.4); // from the bottom round to the top
            const QPointF normal(side * std::sin(a), std::cos(a));
            const int row = i % 2 ? 1 : -1; // outer and inner leaves in turn
            const QPointF at(c.x() + side * wx * std::sin(a) + normal.x() * row * 1.8,
                             c.y() + wy * std::cos(a) + normal.y() * row * 1.8);
            // The derivative of the stem's position by a, which is the direction of growth from
            // the bottom to the top on either side.
            const QPointF along(side * wx * std::cos(a), -wy * std::sin(a));
            const qreal heading = qRadiansToDegrees(std::atan2(along.y(), along.x()));
            // Multiplying by side mirrors the lean, so outer leaves tip outwards and inner ones
            // inwards on both sprays.
            const qreal lean = row * side * 18;
            // The leaf points along -y while a heading of 0 means +x, hence the extra 90 degrees.
            const QPainterPath placed = around(at, heading + 90 + lean).map(leaf);
            p.setPen(pen(outlineInk, 0.8));
            // The brush spans the whole wreath, so a leaf is lit by its place in it and not with a
            // highlight of its own.
            p.setBrush(metalBrush(silver, box));
            p.drawPath(placed);
            p.setPen(pen(silver.dark, 0.5));
            p.drawLine(around(at, heading + 90 + lean).map(QLineF(0, 0, 0, -6)));
        }
    }
    // The bow where the sprays meet.
    const QPointF knot(c.x(), c.y() + wy + 1);
    p.setPen(pen(outlineInk, 0.8));
    p.setBrush(metalBrush(silver, box));
    // Each loop's ellipse ends at the origin, so after turning it still touches the knot; the
    // opposite angles make both loops droop.
    p.drawPath(around(knot, -35).map(ellipsePath(QPointF(-4.5, 0), 4.5, 2.4)));
    p.drawPath(around(knot, 35).map(ellipsePath(QPointF(4.5, 0), 4.5, 2.4)));
    p.drawEllipse(knot, 2.2, 2.2);

    // The aircraft, and a cross at the top of the wreath.
    drawBiplanePlan(p, planTransform(c + QPointF(0, -2), 0, 1.05), QColor(0xd9, 0xda, 0xd2), outlineInk, 1.0);
    QPainterPath cross;
    cross.addRect(QRectF(-1.8, -6, 3.6, 12));
    cross.addRect(QRectF(-6, -1.8, 12, 3.6));
    // Merging the two bars gives one outline; otherwise the strokes would also run across the
    // middle of the cross.
    const QPainterPath crossShape = around(QPointF(c.x(), c.y() - ry + 5), 0).map(cross).simplified();
    // The widest stroke comes first, and each later layer leaves a border of the one below.
    p.strokePath(crossShape, pen(QColor(0xf4, 0xf2, 0xea), 3.2));
    p.strokePath(crossShape, pen(outlineInk, 1.2));
    p.fillPath(crossShape, QColor(0x1c, 0x1c, 0x1c));
}

void drawFrenchBadge(QPainter &p)
{
    const QPointF c(70, 50);
    // The wings start 12 from the middle, inside the roundel's radius of 21, so the roundel must
    // be painted after them to hide their roots.
    drawWingPair(p, c + QPointF(0, 2), 12, 57, 76,
                 metalWings(gold, QColor(0xfb, 0xee, 0xbc), QColor(0x5a, 0x3e, 0x10)));

    // Roundel.
    const qreal r = 21;
    p.setPen(pen(outlineInk, 1.4));
    p.setBrush(QColor(0xa8, 0x23, 0x2b));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf3, 0xee, 0xe2));
    p.drawEllipse(c, r * 0.68, r * 0.68);
    p.setBrush(QColor(0x22, 0x3f, 0x7c));
    p.drawEllipse(c, r * 0.36, r * 0.36);
    // Enamel shine.
    QRadialGradient shine(c - QPointF(7, 8), r);
    shine.setColorAt(0, QColor(255, 255, 255, 90));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(c, r, r);
    p.setPen(pen(gold.dark, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r - 0.5, r - 0.5);
}

void drawBritishBadge(QPainter &p)
{
    const QPointF c(70, 52);
    QLinearGradient wingFill(0, 15, 0, 90);
    wingFill.setColorAt(0, QColor(0xea, 0xe2, 0xc8));
    wingFill.setColorAt(1, QColor(0xa8, 0x9c, 0x78));
    QLinearGradient covertFill(0, 15, 0, 55);
    covertFill.setColorAt(0, QColor(0xf6, 0xf1, 0xe0));
    covertFill.setColorAt(1, QColor(0xcf, 0xc6, 0xa8));
    const WingStyle wing{wingFill, covertFill, QColor(0x4a, 0x40, 0x2a), 8};
    // As on the French badge, the disc painted next covers the wing roots.
    drawWingPair(p, c, 13, 56, 72, wing);

    // Khaki laurel disc carrying the letters.
    const qreal r = 22;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.setPen(pen(outlineInk, 1.3));
    p.setBrush(enamelBrush(QColor(0x5f, 0x5a, 0x38), box));
    p.drawEllipse(c, r, r);
    p.setPen(pen(QColor(0xd8, 0xcc, 0x9c), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r - 3, r - 3);
    // A ring of small laurel leaves inside the rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd8, 0xcc, 0x9c));
    for (int i = 0; i < 18; ++i) {
        // These four sit at -80, -100, 80 and 100 degrees, on either side of the top and the
        // bottom.
        if (i == 0 || i == 17 || i == 8 || i == 9)
            continue; // gaps at top and bottom, as on an embroidered badge
        const qreal a = qDegreesToRadians(-90 + i * 20.0 + 10);
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * (r - 6);
        // Turning by the leaf's own angle lays its long axis along the rim.
        QTransform t = around(at, qRadiansToDegrees(a));
        p.drawPath(t.map(ellipsePath(QPointF(0, 0), 1.3, 2.6)));
    }
    const QPainterPath letters = textPath(QStringLiteral("RFC"), pixelFont(14, true, true), c, 0.92);
    p.strokePath(letters, pen(QColor(0x2a, 0x26, 0x18), 2.0));
    p.fillPath(letters, QColor(0xf4, 0xee, 0xd8));
}

void drawAmericanBadge(QPainter &p)
{
    const QPointF c(70, 50);
    drawWingPair(p, c, 10, 58, 72, metalWings(silver, QColor(0xff, 0xff, 0xfc), QColor(0x3c, 0x3e, 0x3c)));

    // Shield: blue chief with stars over red and white pales.
    const QRectF r(c.x() - 15, c.y() - 20, 30, 40);
    const QPainterPath shield = shieldPath(r);
    // Both strokes are centred on the edge, and the clipped fill later hides their inner halves.
    // That leaves 1.5 of metal with 1 of ink outside it.
    p.strokePath(shield, pen(outlineInk, 5.0));
    p.strokePath(shield, pen(metalBrush(silver, r), 3.0));
    p.save();
    p.setClipPath(shield);
    p.fillRect(r, QColor(0xf3, 0xef, 0xe4));
    const QColor red(0xa8, 0x23, 0x2b);
    const qreal pale = r.width() / 7;
    // Red falls on pales 0, 2, 4 and 6, so both edges are red and the pale ground shows through as
    // three white ones.
    for (int i = 0; i < 7; i += 2)
        p.fillRect(QRectF(r.left() + i * pale, r.top(), pale, r.height()), red);
    const QRectF chief(r.left(), r.top(), r.width(), r.height() * 0.33);
    p.fillRect(chief, QColor(0x22, 0x3f, 0x7c));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf3, 0xef, 0xe4));
    // A step of 7.5 is a quarter of the shield's width of 30, which spaces the three stars evenly.
    for (int i = 0; i < 3; ++i)
        p.drawPath(starPath(QPointF(r.left() + 7.5 + i * 7.5, chief.center().y() + 0.5), 2.8, 1.15, 5));
    QLinearGradient shine(r.topLeft(), r.bottomRight());
    shine.setColorAt(0, QColor(255, 255, 255, 70));
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    shine.setColorAt(1, QColor(0, 0, 0, 50));
    p.fillRect(r, shine);
    p.restore();
    // Drawn after the restore, so the clip does not halve the line and it covers the seam between
    // field and rim.
    p.strokePath(shield, pen(silver.dark, 0.8));
}

} // namespace

// Gives a null image for a service out of range, so callers must be ready for one.
QImage serviceInsignia(int service)
{
    if (service < 0 || service >= serviceCount)
        return {};
    QImage img = canvas(serviceInsigniaSize);
    QPainter p(&img);
    prepare(p);
    switch (service) {
    case 0:
        drawGermanBadge(p);
        break;
    case 1:
        drawFrenchBadge(p);
        break;
    case 2:
        drawBritishBadge(p);
        break;
    default:
        drawAmericanBadge(p);
        break;
    }
    return img;
}

} // namespace vz::pictures
