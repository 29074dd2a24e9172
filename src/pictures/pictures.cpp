/*
 * Paints the program's pictures in code with QPainter: service badges, medals with their counts,
 * status stamps, squadron emblems, pilot portraits, icons and the about picture. The public
 * functions at the end typically make a QImage with canvas, open a painter, set it up with prepare
 * and hand it to the helpers above, which work in fixed picture coordinates from back to front.
 * Outlined shapes are mostly stroked first and filled afterwards, so the inner half of the stroke
 * disappears. Variation comes from Dice, so the order of its draws is part of the result.
 * Portraits get a last pass over their finished pixels in agePhotograph, after their painter has
 * closed.
 */
#include "pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QStringList>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace vz::pictures {
namespace {

// ---------------------------------------------------------------------------------------------
// Shared tools

const QColor outlineInk(0x2b, 0x22, 0x16);
// The ground that saveBmp lays under a picture, because the bitmap it writes carries no
// transparency.
const QColor buttonFace(0xc0, 0xc0, 0xc0);

// Three tones of one material. metalBrush spreads them from highlight to edge, while relief lines
// and engraved details take dark directly, so the three have to stay in order of brightness for
// the light to look right.
struct Metal
{
    QColor light;
    QColor mid;
    QColor dark;
};

const Metal gold{QColor(0xf7, 0xe3, 0x9a), QColor(0xc9, 0x9a, 0x3c), QColor(0x6b, 0x4c, 0x14)};
const Metal silver{QColor(0xfb, 0xfb, 0xf6), QColor(0xb9, 0xbb, 0xb6), QColor(0x58, 0x5a, 0x58)};
const Metal bronze{QColor(0xea, 0xb4, 0x7e), QColor(0xa2, 0x64, 0x2e), QColor(0x4e, 0x2e, 0x10)};
const Metal darkBronze{QColor(0xb8, 0x8c, 0x62), QColor(0x6e, 0x4a, 0x2c), QColor(0x30, 0x1e, 0x10)};
const Metal leatherMetal{QColor(0xd8, 0xb0, 0x78), QColor(0x9a, 0x6c, 0x3a), QColor(0x4a, 0x30, 0x16)};

// A small deterministic generator, so that a seed always draws the same picture.
class Dice
{
public:
    // Multiplying and offsetting the seed spreads neighbouring seeds far apart and gives seed 0 a
    // usable state. The arithmetic is unsigned, so it wraps by definition instead of overflowing.
    explicit Dice(quint64 seed) : m_state(seed * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL) {}

    // The SplitMix64 step: the state advances by a fixed odd constant, so it runs through all 2^64
    // values before repeating, and the shifts and multiplications scramble a copy of it. Changing
    // any constant here redraws every seeded picture.
    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1. n must be above zero: zero would divide by zero, and a negative value
    // turns into a huge unsigned divisor. The bias of the remainder is negligible for the small n
    // used here.
    int below(int n) { return int(next() % quint64(n)); }
    // Keeps the top 53 bits, the precision of a double, and divides by 2^53, so the result runs
    // from 0 up to but not including 1.
    qreal unit() { return qreal(next() >> 11) / qreal(1ULL << 53); }
    qreal range(qreal low, qreal high) { return low + (high - low) * unit(); }

private:
    quint64 m_state;
};

// Makes the surface the pictures are painted on. The fill is necessary because a new QImage holds
// uninitialised memory. The default transparent fill lets a picture be laid over another, while
// opaque pictures pass white.
QImage canvas(QSize size, const QColor &fill = Qt::transparent)
{
    // The premultiplied format has an alpha channel, which the overlays and the ink wear need, and
    // it stores 32 bits to a pixel, which agePhotograph relies on when it reads rows as QRgb.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// Render hints belong to the painter and not to the image, so a new painter on the same image has
// to be prepared again or its edges come out jagged.
void prepare(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                     | QPainter::SmoothPixmapTransform);
}

// Sizes are in pixels and not in points, so the lettering keeps its proportion to the fixed
// coordinates whatever the screen resolution. If the family is not installed, Qt substitutes
// another one, and the shapes and widths of the text change with it.
QFont pixelFont(int pixelSize, bool bold, bool serif = false)
{
    QFont font(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Round joins matter for the sharp shapes: with mitred joins a wide stroke round a star or a cross
// would shoot out in spikes at the points.
QPen pen(const QColor &color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The same pen with a brush for its ink, which lets a rim or a ring be stroked with a metal
// gradient instead of one flat colour.
QPen pen(const QBrush &brush, qreal width)
{
    return QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Straight-line blend of the four channels, alpha included: t = 0 gives a, t = 1 gives b. t is not
// clamped, so callers have to keep it between 0 and 1.
QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Light from the upper left, as on a polished badge.
QBrush metalBrush(const Metal &m, const QRectF &r)
{
    // The circle is centred on the box with a radius of 0.75 of its longer side, enough to reach
    // the corners of a square (0.71 of the side). The focal point, where the light tone sits,
    // moves left and up by at most 0.41 of the longer side, so it stays within the circle as a
    // simple radial gradient requires.
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.75,
                      r.center() - QPointF(r.width() * 0.28, r.height() * 0.3));
    g.setColorAt(0.0, m.light);
    g.setColorAt(0.55, m.mid);
    g.setColorAt(1.0, m.dark);
    return g;
}

QBrush enamelBrush(const QColor &c, const QRectF &r)
{
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.7,
                      r.center() - QPointF(r.width() * 0.22, r.height() * 0.25));
    // Derives its tones from the one colour given: half as bright again at the highlight, the
    // colour itself midway, and the brightness divided by 1.6 at the edge.
    g.setColorAt(0.0, c.lighter(150));
    g.setColorAt(0.5, c);
    g.setColorAt(1.0, c.darker(160));
    return g;
}

// Builds the placement used for shapes drawn around the origin. QTransform applies the last call
// first, so a point is scaled, then turned, then moved. With y running down, positive degrees turn
// clockwise: around((10, 20), 90) takes (0, -5), straight up, to (15, 20), which is to the right
// of the centre.
QTransform around(QPointF centre, qreal degrees, qreal scale = 1.0)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(degrees);
    t.scale(scale, scale);
    return t;
}

// Walks round the centre through 2 * points corners, alternating between the outer and the inner
// radius. With 5 points the corners lie 36 degrees apart, and the default start of -90 puts the
// first tip straight up because y runs down.
QPainterPath starPath(QPointF c, qreal outer, qreal inner, int points, qreal startDegrees = -90)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = (i % 2) ? inner : outer;
        const qreal a = qDegreesToRadians(startDegrees + i * 180.0 / points);
        const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath circlePath(QPointF c, qreal r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

QPainterPath ellipsePath(QPointF c, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// Arms are drawn pointing up around the origin and turned into place.
QPainterPath armsAround(QPointF c, const QPainterPath &upArm, int arms, qreal scale = 1.0)
{
    // The union merges the arms where they overlap at the centre. Merely adding them to one path
    // would leave their inner edges in place, and a later stroke of the outline would draw seams
    // across the middle.
    QPainterPath all;
    for (int k = 0; k < arms; ++k)
        all = all.united(around(c, k * 360.0 / arms, scale).map(upArm));
    return all.simplified();
}

QPainterPath patteeArm(qreal r, qreal waist, qreal tip, qreal curve)
{
    QPainterPath arm;
    // The arm starts below the origin, at y = +waist, so that the turned arms overlap across the
    // centre and join without a gap.
    arm.moveTo(-waist, waist);
    arm.quadTo(-waist - curve, -r * 0.5, -tip, -r);
    // The control point lies inside the end of the arm, so the end is hollowed. A quadratic curve
    // reaches halfway to its control, so the dip is 0.3 * curve: about 0.6 units for a curve of
    // 2.04.
    arm.quadTo(0, -r + curve * 0.6, tip, -r);
    arm.quadTo(waist + curve, -r * 0.5, waist, waist);
    arm.closeSubpath();
    return arm;
}

QPainterPath malteseArm(qreal r, qreal waist, qreal tip, qreal notch)
{
    QPainterPath arm;
    arm.moveTo(-waist, waist);
    arm.lineTo(-tip, -r);
    // Steps back towards the centre between the two tips, which cuts a V of depth notch into the
    // end. The notch has to stay smaller than r or it would pass the origin.
    arm.lineTo(0, -r + notch);
    arm.lineTo(tip, -r);
    arm.lineTo(waist, waist);
    arm.closeSubpath();
    return arm;
}

// The curves are written in unit coordinates, with the point at (0, 1), the cleft at (0, -0.5) and
// the lobes touching x = -1 and x = 1. Scaling by s therefore makes s half the width, and the
// point lands s below c.
QPainterPath heartPath(QPointF c, qreal s)
{
    QPainterPath h;
    h.moveTo(0, 1);
    h.cubicTo(-0.35, 0.7, -1.0, 0.25, -1.0, -0.25);
    h.cubicTo(-1.0, -0.75, -0.45, -0.98, 0, -0.5);
    h.cubicTo(0.45, -0.98, 1.0, -0.75, 1.0, -0.25);
    h.cubicTo(1.0, 0.25, 0.35, 0.7, 0, 1);
    h.closeSubpath();
    QTransform t;
    t.translate(c.x(), c.y());
    t.scale(s, s);
    return t.map(h);
}

QPainterPath shieldPath(const QRectF &r)
{
    QPainterPath s;
    const qreal cx = r.center().x();
    s.moveTo(r.left(), r.top());
    // The upper edge sags in the middle by half the control's offset, 3.5 percent of the height.
    // The sides then run straight for 45 percent of the height before they curve in to the point
    // at the bottom centre.
    s.quadTo(cx, r.top() + r.height() * 0.07, r.right(), r.top());
    s.lineTo(r.right(), r.top() + r.height() * 0.45);
    s.cubicTo(r.right(), r.top() + r.height() * 0.78, cx + r.width() * 0.2,
              r.bottom() - r.height() * 0.06, cx, r.bottom());
    s.cubicTo(cx - r.width() * 0.2, r.bottom() - r.height() * 0.06, r.left(),
              r.top() + r.height() * 0.78, r.left(), r.top() + r.height() * 0.45);
    s.closeSubpath();
    return s;
}

// Border, metal rim and enamel (or plain metal), the way struck and enamelled badges look.
void drawBadgeShape(QPainter &p, const QPainterPath &shape, const Metal &metal,
                    const QColor &enamel, qreal rim)
{
    // The gradients are fitted to the bounds of the bare shape, without the rim, so the rim and a
    // metal field share the same light.
    const QRectF box = shape.boundingRect();
    // A stroke is centred on the outline, so half its width falls outside. With rim 1.3 the ink
    // pen is 4.0 wide and reaches 2.0 out, and the metal pen is 2.6 wide and reaches 1.3, leaving
    // a 0.7 border of ink. The fill must come last to cover the inner halves. Callers have to
    // leave rim + 0.7 of room round the shape.
    p.strokePath(shape, pen(outlineInk, 2 * rim + 1.4));
    p.strokePath(shape, pen(metalBrush(metal, box), 2 * rim));
    // An invalid colour is the signal for plain metal; a default-constructed QColor is invalid.
    p.fillPath(shape, enamel.isValid() ? enamelBrush(enamel, box) : metalBrush(metal, box));
}

// Text laid out as filled outlines, so it can be turned, outlined and inked like any shape.
QPainterPath textPath(const QString &text, const QFont &font, QPointF centre, qreal xScale = 1.0)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Centres on the box of the drawn outlines and not on the font's line metrics, so a word sits
    // in the optical middle whatever ascenders, accents or descenders it has. Two texts centred at
    // the same height therefore need not share a baseline.
    const QRectF box = path.boundingRect();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(xScale, 1.0);
    // Applied first, as the last call on the transform: the text is brought to the origin before
    // it is narrowed, so xScale squeezes it about its own middle and does not shift it.
    t.translate(-box.center().x(), -box.center().y());
    return t.map(path);
}

// ---------------------------------------------------------------------------------------------
// Wings, for the French, British and American badges

struct WingStyle
{
    // Both brushes are given in picture coordinates and not in the wing's unit box, because
    // drawWing maps its paths before painting them. One gradient therefore lights the left and the
    // right wing alike.
    QBrush fill;
    QBrush coverts;
    QColor line;
    // Must be at least 2, because drawWing divides by feathers - 1 to space the tips.
    int feathers;
};

// One wing spreading right from its root at the origin, in a unit box (x 0..1, y -0.5..0.5).
void drawWing(QPainter &p, QPointF root, qreal length, qreal height, bool leftSide,
              const WingStyle &style)
{
    const int n = style.feathers;
    QList<QPointF> tips;
    // Spaces the tips from the outer feather to the root. With 7 feathers, k = 3 gives s = 0.5 and
    // the tip (0.57, 0.12): a straight line would give y = 0.04, and the sine adds a bulge of 0.08
    // at the middle that fades to nothing at both ends.
    for (int k = 0; k < n; ++k) {
        const qreal s = qreal(k) / (n - 1);
        tips.append(QPointF(0.97 - 0.80 * s, -0.36 + 0.80 * s + 0.08 * std::sin(M_PI * s)));
    }
    const QPointF wingTip(1.0, -0.5);
    const QPointF focus(0.05, -0.22);
    // The notches between neighbouring feathers, taken as the midpoint of two tips drawn 14
    // percent towards a focus near the root. There is one fewer of them than there are feathers.
    QList<QPointF> valleys;
    for (int k = 0; k + 1 < n; ++k) {
        const QPointF mid = (tips[k] + tips[k + 1]) / 2;
        valleys.append(mid + (focus - mid) * 0.14);
    }

    QPainterPath outline;
    outline.moveTo(0, -0.12);
    outline.cubicTo(0.30, -0.32, 0.66, -0.50, wingTip.x(), wingTip.y());
    QPointF previous = wingTip;
    for (int k = 0; k < n; ++k) {
        // The last feather has no notch after it, so its curve ends at the root instead, and the
        // closing line then runs up to the start of the leading edge.
        const QPointF next = (k + 1 < n) ? valleys[k] : QPointF(0.02, 0.30);
        // Chosen so that the curve passes through the tip itself. A quadratic curve at its halfway
        // point is (previous + 2 * control + next) / 4, and putting this control in gives exactly
        // tips[k]. Using the tip as the control would round the feather off well short of it.
        const QPointF control = tips[k] * 2 - (previous + next) / 2;
        outline.quadTo(control, next);
        previous = next;
    }
    outline.closeSubpath();

    // The small feathers over the front of the wing share its leading edge exactly, then come back
    // to the root in five scallops. Any change to the leading curve has to be made in both paths
    // or the edges part.
    QPainterPath covertRow;
    covertRow.moveTo(0, -0.12);
    covertRow.cubicTo(0.30, -0.32, 0.66, -0.50, wingTip.x(), wingTip.y());
    const int scallops = 5;
    QPointF from(0.88, -0.40);
    covertRow.lineTo(from);
    for (int j = 1; j <= scallops; ++j) {
        const qreal s = qreal(j) / scallops;
        const QPointF to(0.88 - 0.86 * s, -0.40 + 0.42 * s);
        // Each scallop's control point hangs 0.07 below the middle of its chord, which makes the
        // row bulge downwards.
        const QPointF mid = (from + to) / 2 + QPointF(-0.02, 0.07);
        covertRow.quadTo(mid, to);
        from = to;
    }
    covertRow.closeSubpath();

    QTransform t;
    t.translate(root.x(), root.y());
    // The negative width mirrors the wing about its root. Scaling the paths here, and not the
    // painter, keeps the pen from being stretched with the unequal width and height.
    t.scale(leftSide ? -length : length, height);

    p.setPen(pen(style.line, 1.0));
    p.setBrush(style.fill);
    p.drawPath(t.map(outline));
    // The dividing lines run from the notches 55 percent of the way to the focus. They are drawn
    // before the coverts, which then hide the inner parts they cover.
    for (int k = 0; k + 1 < n; ++k) {
        const QPointF a = valleys[k];
        const QPointF b = a + (focus - a) * 0.55;
        p.drawLine(t.map(a), t.map(b));
    }
    p.setBrush(style.coverts);
    p.setPen(pen(style.line, 0.9));
    p.drawPath(t.map(covertRow));
}

// ---------------------------------------------------------------------------------------------
// Service insignias

// Places the 64-unit plan view with its middle at centre.
QTransform planTransform(QPointF centre, qreal degrees, qreal scale)
{
    QTransform t = around(centre, degrees, scale);
    // Applied before the turn and the scale, so the middle of the 64-unit box, (32, 32), becomes
    // the pivot and lands on centre.
    t.translate(-32, -32);
    return t;
}

// Plan view of a biplane, nose up, in a 64-unit box.
void drawBiplanePlan(QPainter &p, const QTransform &t, const QColor &body, const QColor &line,
                     qreal lineWidth)
{
    QPainterPath lower;
    // The upper wing covers y 18 to 29 and is wider, so of this lower wing, at y 26 to 34.5, just
    // the rear 5.5 units stay in sight. Its darker tone separates the two.
    lower.addRoundedRect(QRectF(8, 26, 48, 8.5), 3, 3);
    QPainterPath upper;
    upper.addRoundedRect(QRectF(3, 18, 58, 11), 4, 4);
    QPainterPath fuselage;
    fuselage.moveTo(28.5, 13);
    fuselage.quadTo(32, 8.5, 35.5, 13);
    fuselage.lineTo(35.2, 30);
    fuselage.lineTo(33.2, 53);
    fuselage.lineTo(30.8, 53);
    fuselage.lineTo(28.8, 30);
    fuselage.closeSubpath();
    QPainterPath tail;
    tail.moveTo(21, 50);
    tail.quadTo(32, 45.5, 43, 50);
    tail.lineTo(42, 55);
    tail.lineTo(22, 55);
    tail.closeSubpath();

    // The paths are mapped by t before they are drawn, so lineWidth is in the painter's units and
    // does not shrink with the scale in t.
    p.setPen(pen(line, lineWidth));
    p.setBrush(body.darker(135));
    p.drawPath(t.map(lower));
    p.setBrush(body);
    p.drawPath(t.map(tail));
    p.drawPath(t.map(fuselage));
    // Painted last of the airframe, so that the upper wing lies over the fuselage as it does when
    // seen from above.
    p.drawPath(t.map(upper));
    // The propeller, a blur across the nose.
    p.setPen(pen(line, lineWidth * 1.6));
    p.drawLine(t.map(QPointF(24, 9.5)), t.map(QPointF(40, 9.5)));
}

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
    // Cuts the hills, which run well past the badge on both sides, to an ellipse just inside the
    // field. The save and restore around this remove the clip again; without them the wreath would
    // be cut as well.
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
    QPainterPath leaf;
    leaf.moveTo(0, 1);
    leaf.quadTo(4.2, -4, 0, -9.5);
    leaf.quadTo(-4.2, -4, 0, 1);
    p.setPen(pen(outlineInk, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, wx, wy);
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 26; ++i) {
            // The angle is measured from the bottom, so x follows the sine and y the cosine. The
            // 26 leaves run from 12 to 172 degrees, which leaves room for the bow below and for
            // the cross above. side = -1 mirrors the spray to the left.
            const qreal a = qDegreesToRadians(12 + i * 6.4); // from the bottom round to the top
            const QPointF normal(side * std::sin(a), std::cos(a));
            const int row = i % 2 ? 1 : -1; // outer and inner leaves in turn
            const QPointF at(c.x() + side * wx * std::sin(a) + normal.x() * row * 1.8,
                             c.y() + wy * std::cos(a) + normal.y() * row * 1.8);
            // The direction of travel up the spray, found as the derivative of the position by the
            // angle. The leaf is drawn pointing up, hence the added 90 degrees: a heading of 0, to
            // the right, needs a quarter turn clockwise.
            const QPointF along(side * wx * std::cos(a), -wy * std::sin(a));
            const qreal heading = qRadiansToDegrees(std::atan2(along.y(), along.x()));
            // Turns the outer leaves outwards and the inner ones inwards by 18 degrees.
            // Multiplying by side keeps that true on the mirrored spray, where outwards is the
            // other way round.
            const qreal lean = row * side * 18;
            const QPainterPath placed = around(at, heading + 90 + lean).map(leaf);
            p.setPen(pen(outlineInk, 0.8));
            p.setBrush(metalBrush(silver, box));
            p.drawPath(placed);
            p.setPen(pen(silver.dark, 0.5));
            // The vein uses the same placement as the leaf, so it follows the leaf's axis and
            // stops short of the tip at -9.5.
            p.drawLine(around(at, heading + 90 + lean).map(QLineF(0, 0, 0, -6)));
        }
    }
    // The bow where the sprays meet.
    const QPointF knot(c.x(), c.y() + wy + 1);
    p.setPen(pen(outlineInk, 0.8));
    p.setBrush(metalBrush(silver, box));
    // The two loops are offset from the knot before the turn, so the opposite angles make both of
    // them droop away from it. The knot goes on last to cover where they meet.
    p.drawPath(around(knot, -35).map(ellipsePath(QPointF(-4.5, 0), 4.5, 2.4)));
    p.drawPath(around(knot, 35).map(ellipsePath(QPointF(4.5, 0), 4.5, 2.4)));
    p.drawEllipse(knot, 2.2, 2.2);

    // The aircraft, and a cross at the top of the wreath.
    drawBiplanePlan(p, planTransform(c + QPointF(0, -2), 0, 1.05), QColor(0xd9, 0xda, 0xd2),
                    outlineInk, 1.0);
    QPainterPath cross;
    cross.addRect(QRectF(-1.8, -6, 3.6, 12));
    cross.addRect(QRectF(-6, -1.8, 12, 3.6));
    // Merging the two bars removes the edges inside the cross, which the strokes below would
    // otherwise trace across its middle.
    const QPainterPath crossShape = around(QPointF(c.x(), c.y() - ry + 5), 0).map(cross).simplified();
    // The pale stroke reaches 1.6 outside the cross and the ink 0.6, so a light band one unit wide
    // separates the dark cross from the leaves behind it.
    p.strokePath(crossShape, pen(QColor(0xf4, 0xf2, 0xea), 3.2));
    p.strokePath(crossShape, pen(outlineInk, 1.2));
    p.fillPath(crossShape, QColor(0x1c, 0x1c, 0x1c));
}

void drawFrenchBadge(QPainter &p)
{
    const QPointF c(70, 50);
    QLinearGradient wingFill(0, 15, 0, 90);
    wingFill.setColorAt(0, gold.light);
    wingFill.setColorAt(0.6, gold.mid);
    wingFill.setColorAt(1, gold.dark);
    QLinearGradient covertFill(0, 15, 0, 55);
    covertFill.setColorAt(0, QColor(0xfb, 0xee, 0xbc));
    covertFill.setColorAt(1, gold.mid);
    const WingStyle wing{wingFill, covertFill, QColor(0x5a, 0x3e, 0x10), 7};
    // The wings go on before the roundel because their roots, 12 units to either side of the
    // centre, lie within its radius of 21 and must be hidden by it.
    drawWing(p, c + QPointF(12, 2), 57, 76, false, wing);
    drawWing(p, c + QPointF(-12, 2), 57, 76, true, wing);

    // Roundel.
    const qreal r = 21;
    p.setPen(pen(outlineInk, 1.4));
    p.setBrush(QColor(0xa8, 0x23, 0x2b));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf3, 0xee, 0xe2));
    // Full discs laid on top of one another leave rings: with r = 21 the pale disc has a radius of
    // 14.3 and the blue one 7.6, so both coloured borders are about 6.7 wide.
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
    drawWing(p, c + QPointF(13, 0), 56, 72, false, wing);
    drawWing(p, c + QPointF(-13, 0), 56, 72, true, wing);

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
        // These four leaves lie 10 degrees to either side of the vertical: i = 0 gives -80 and i =
        // 17 gives 260 degrees at the top, i = 8 and 9 give 80 and 100 at the bottom.
        if (i == 0 || i == 17 || i == 8 || i == 9)
            continue; // gaps at top and bottom, as on an embroidered badge
        const qreal a = qDegreesToRadians(-90 + i * 20.0 + 10);
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * (r - 6);
        // Turned by a, the leaf's short axis points away from the centre and its long axis follows
        // the ring.
        QTransform t = around(at, qRadiansToDegrees(a));
        p.drawPath(t.map(ellipsePath(QPointF(0, 0), 1.3, 2.6)));
    }
    // Built as a path so that the letters can have a dark edge: the 2.0 stroke shows one unit
    // outside them and the fill covers the rest.
    const QPainterPath letters = textPath(QStringLiteral("RFC"), pixelFont(14, true, true), c, 0.92);
    p.strokePath(letters, pen(QColor(0x2a, 0x26, 0x18), 2.0));
    p.fillPath(letters, QColor(0xf4, 0xee, 0xd8));
}

void drawAmericanBadge(QPainter &p)
{
    const QPointF c(70, 50);
    QLinearGradient wingFill(0, 15, 0, 90);
    wingFill.setColorAt(0, silver.light);
    wingFill.setColorAt(0.6, silver.mid);
    wingFill.setColorAt(1, silver.dark);
    QLinearGradient covertFill(0, 15, 0, 55);
    covertFill.setColorAt(0, QColor(0xff, 0xff, 0xfc));
    covertFill.setColorAt(1, silver.mid);
    const WingStyle wing{wingFill, covertFill, QColor(0x3c, 0x3e, 0x3c), 7};
    drawWing(p, c + QPointF(10, 0), 58, 72, false, wing);
    drawWing(p, c + QPointF(-10, 0), 58, 72, true, wing);

    // Shield: blue chief with stars over red and white pales.
    const QRectF r(c.x() - 15, c.y() - 20, 30, 40);
    const QPainterPath shield = shieldPath(r);
    // Ink, then silver, then the field, as in drawBadgeShape: the strokes reach 2.5 and 1.5
    // outside the shield and leave one unit of ink. The field is made of several pieces, so it is
    // painted here under a clip instead of by that helper.
    p.strokePath(shield, pen(outlineInk, 5.0));
    p.strokePath(shield, pen(metalBrush(silver, r), 3.0));
    p.save();
    p.setClipPath(shield);
    p.fillRect(r, QColor(0xf3, 0xef, 0xe4));
    const QColor red(0xa8, 0x23, 0x2b);
    const qreal pale = r.width() / 7;
    // Seven equal stripes, each 30 / 7 or about 4.3 wide. Only the even ones are painted, which
    // gives four red stripes with three of the pale ground between them. The chief then covers
    // their upper third.
    for (int i = 0; i < 7; i += 2)
        p.fillRect(QRectF(r.left() + i * pale, r.top(), pale, r.height()), red);
    const QRectF chief(r.left(), r.top(), r.width(), r.height() * 0.33);
    p.fillRect(chief, QColor(0x22, 0x3f, 0x7c));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf3, 0xef, 0xe4));
    for (int i = 0; i < 3; ++i)
        p.drawPath(starPath(QPointF(r.left() + 7.5 + i * 7.5, chief.center().y() + 0.5), 2.8, 1.15, 5));
    QLinearGradient shine(r.topLeft(), r.bottomRight());
    shine.setColorAt(0, QColor(255, 255, 255, 70));
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    shine.setColorAt(1, QColor(0, 0, 0, 50));
    p.fillRect(r, shine);
    p.restore();
    // Comes after the restore because the clip would have cut away the outer half of this line.
    p.strokePath(shield, pen(silver.dark, 0.8));
}

// ---------------------------------------------------------------------------------------------
// Medals

enum class MedalShape {
    PatteeCross,
    MalteseCross,
    FiveArmStar,
    Disc,
    GreekCross,
    RoundedCross,
    RayedStar,
    Star,
    Oval,
    Heart,
};

struct Stripe
{
    // A share and not a length: drawRibbon divides it by the sum of the design's stripes, so only
    // the proportions within one design count.
    qreal width;
    QColor color;
};

struct MedalDesign
{
    QList<Stripe> stripes;
    MedalShape shape;
    Metal metal;
    QColor enamel;  // arms or field; invalid for plain metal
    QColor centre;  // central medallion; invalid for none
    bool bar;       // suspension bar across the ribbon, else a plain ring
    bool diagonal;  // stripes slanted across the ribbon
    bool swords;    // crossed swords behind the badge
};

namespace ribbon {
const QColor black(0x1e, 0x1c, 0x1a);
const QColor white(0xf2, 0xee, 0xe2);
const QColor red(0xb0, 0x22, 0x2a);
const QColor crimson(0x7c, 0x16, 0x26);
const QColor blue(0x24, 0x3f, 0x7e);
const QColor lightBlue(0x7f, 0xa8, 0xd8);
const QColor green(0x2f, 0x6b, 0x3a);
const QColor yellow(0xe2, 0xb8, 0x3a);
const QColor purple(0x5c, 0x34, 0x7a);
const QColor violet(0x86, 0x5c, 0xa8);
const QColor orange(0xd8, 0x7a, 0x2a);
} // namespace ribbon

// The table of medal designs. The numbers are the codes that medal receives, and codes 2, 5 and 12
// are also tested by the drawing functions for details the design does not express, so renumbering
// has to be done in both places.
MedalDesign medalDesign(int code)
{
    using namespace ribbon;
    switch (code) {
    case 0: // black iron cross with a silver rim
        return {{{2, black}, {1.5, white}, {9, black}, {1.5, white}, {2, black}},
                MedalShape::PatteeCross, silver, QColor(0x16, 0x16, 0x18), {}, false, false, false};
    case 1: // blue enamel cross with points, gold rim
        return {{{1, white}, {5, black}, {2, white}, {5, black}, {1, white}},
                MedalShape::MalteseCross, gold, QColor(0x2a, 0x54, 0xa8), {}, false, false, false};
    case 2: // silver disc with a cross in relief
        return {{{2, white}, {2, lightBlue}, {2, white}, {2, lightBlue}, {2, white}, {2, lightBlue}, {2, white}},
                MedalShape::Disc, silver, {}, {}, true, false, false};
    case 3: // white five-armed star on red
        return {{{1, red}}, MedalShape::FiveArmStar, gold, QColor(0xf6, 0xf2, 0xe6),
                QColor(0xb0, 0x22, 0x2a), false, false, false};
    case 4: // bronze cross with crossed swords
        return {{{1.2, green}, {0.5, red}, {1.2, green}, {0.5, red}, {1.2, green},
                 {0.5, red}, {1.2, green}, {0.5, red}, {1.2, green}},
                MedalShape::PatteeCross, bronze, {}, QColor(0xa2, 0x64, 0x2e), false, false, true};
    case 5: // silver disc with an enamel centre
        return {{{2, green}, {10, yellow}, {2, green}},
                MedalShape::Disc, silver, {}, QColor(0x24, 0x3f, 0x7e), true, false, false};
    case 6: // plain silver cross on white and purple
        return {{{1, white}, {1, purple}, {1, white}},
                MedalShape::GreekCross, silver, {}, QColor(0xc9, 0x9a, 0x3c), true, false, false};
    case 7: // white cross with rounded ends, gold rim
        return {{{1.5, blue}, {9, red}, {1.5, blue}},
                MedalShape::RoundedCross, gold, QColor(0xf6, 0xf2, 0xe6), QColor(0x2f, 0x6b, 0x3a),
                true, false, false};
    case 8: // silver rayed star, slanted stripes
        return {{{1, violet}, {1, white}}, MedalShape::RayedStar, silver, {}, QColor(0xc9, 0x9a, 0x3c),
                true, true, false};
    case 9: // dark bronze cross on crimson
        return {{{1, crimson}}, MedalShape::PatteeCross, darkBronze, {}, QColor(0x6e, 0x4a, 0x2c), true,
                false, false};
    case 10: // gold star on light blue
        return {{{3, lightBlue}, {1, white}, {3, lightBlue}},
                MedalShape::Star, gold, QColor(0x2f, 0x6b, 0x3a), QColor(0xc9, 0x9a, 0x3c), false, false, false};
    case 11: // bronze oval on blue with red and white edges
        return {{{1, red}, {1, white}, {10, blue}, {1, white}, {1, red}},
                MedalShape::Oval, bronze, {}, {}, true, false, false};
    case 12: // gold star with a small silver star inside
        return {{{2, blue}, {1, white}, {1, blue}, {1, white}, {2, red},
                 {1, white}, {1, blue}, {1, white}, {2, blue}},
                MedalShape::Star, gold, {}, QColor(0xe8, 0xe8, 0xe4), true, false, false};
    case 13: // bronze disc on a rainbow
        return {{{1, red}, {1, orange}, {1, yellow}, {1, green}, {1, blue}, {1, violet},
                 {1, blue}, {1, green}, {1, yellow}, {1, orange}, {1, red}},
                MedalShape::Disc, bronze, {}, QColor(0xa2, 0x64, 0x2e), false, false, false};
    case 14: // purple heart with a gold rim
        return {{{1.5, white}, {10, purple}, {1.5, white}},
                MedalShape::Heart, gold, QColor(0x6a, 0x2a, 0x8a), {}, false, false, false};
    default:
        // An unlisted code gets a value-initialised design: no stripes, the first shape in the
        // enumeration, invalid colours and no flags.
        return {};
    }
}

void drawRibbon(QPainter &p, const MedalDesign &d, const QRectF &r)
{
    // The sum turns the relative widths into real ones. For the widths 1, 5, 2, 5, 1 the total is
    // 14, so on a ribbon 23 wide the edges come out at 1.64 and the dark stripes at 8.21.
    qreal total = 0;
    for (const Stripe &s : d.stripes)
        total += s.width;
    p.save();
    // Set before the turn below, so the clip stays upright while the slanted bands overshoot it.
    p.setClipRect(r);
    if (d.diagonal) {
        // Stripes at 45 degrees, repeated across the ribbon.
        QTransform t;
        t.translate(r.center().x(), r.center().y());
        t.rotate(-45);
        // Combined with the painter's transform here but cleared by resetTransform afterwards,
        // which drops everything and not just this turn. The shading that follows therefore
        // expects a painter that came in without a transform of its own, as the one from medal
        // does.
        p.setTransform(t, true);
        const qreal band = 4.0;
        int i = 0;
        // Bands from -40 to 40 about the centre cover the ribbon at any angle, since half its
        // diagonal is about 20. The remainder repeats the colours in turn, so a diagonal design
        // needs at least one stripe.
        for (qreal x = -40; x < 40; x += band, ++i)
            p.fillRect(QRectF(x, -40, band, 80), d.stripes[i % d.stripes.size()].color);
        p.resetTransform();
    } else {
        qreal x = r.left();
        for (const Stripe &s : d.stripes) {
            const qreal w = r.width() * s.width / total;
            // The extra hundredth makes neighbouring stripes overlap, so rounding cannot open a
            // hairline between them.
            p.fillRect(QRectF(x, r.top(), w + 0.01, r.height()), s.color);
            x += w;
        }
    }
    // Cloth shading: darker at the edges, a fold near the top.
    QLinearGradient across(r.left(), 0, r.right(), 0);
    across.setColorAt(0, QColor(0, 0, 0, 70));
    across.setColorAt(0.3, QColor(255, 255, 255, 28));
    across.setColorAt(0.7, QColor(0, 0, 0, 0));
    across.setColorAt(1, QColor(0, 0, 0, 80));
    p.fillRect(r, across);
    QLinearGradient fold(0, r.top(), 0, r.bottom());
    fold.setColorAt(0, QColor(255, 255, 255, 40));
    fold.setColorAt(0.18, QColor(0, 0, 0, 45));
    fold.setColorAt(0.26, QColor(255, 255, 255, 20));
    fold.setColorAt(1, QColor(0, 0, 0, 50));
    p.fillRect(r, fold);
    p.restore();
    p.setPen(pen(outlineInk, 1.0));
    p.setBrush(Qt::NoBrush);
    // Drawn after the restore, because under the clip the outer half of the border would be lost.
    p.drawRect(r);
}

// Engraves the face of a disc medal in its own metal. r is the radius of the disc itself, which
// drawMedalBody has already reduced, so the ring and the leaves stay inside the rim.
void drawDiscRelief(QPainter &p, QPointF c, qreal r, const Metal &m, int code)
{
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.setPen(pen(m.dark, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r - 2.6, r - 2.6);
    // Two sprays of laurel along the lower rim.
    p.setPen(Qt::NoPen);
    p.setBrush(m.dark);
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 4; ++i) {
            // Ninety degrees is the bottom of the disc. The leaves stand 30, 52, 74 and 96 degrees
            // to either side of it, so both sprays climb to just above the middle and leave a gap
            // below.
            const qreal a = qDegreesToRadians(90 + side * (30 + i * 22));
            const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * (r - 5.2);
            p.drawPath(around(at, qRadiansToDegrees(a) + 90 + side * 35)
                           .map(ellipsePath(QPointF(0, 0), 1.1, 2.3)));
        }
    }
    QPainterPath emblem;
    if (code == 2) {
        emblem.addRect(QRectF(-1.6, -6, 3.2, 12));
        // The crossbar sits above the middle of the upright, at y -3.6 to -0.4 on a bar from -6 to
        // 6, so the lower arm is the long one. Merging the two keeps the stroke from marking the
        // crossing.
        emblem.addRect(QRectF(-5, -3.6, 10, 3.2));
        emblem = around(c + QPointF(0, -1), 0).map(emblem).simplified();
    } else {
        emblem = starPath(c + QPointF(0, -1), 6.5, 2.7, 5);
    }
    p.strokePath(emblem, pen(m.dark, 1.4));
    p.fillPath(emblem, metalBrush(m, box));
}

void drawSwords(QPainter &p, QPointF c, qreal r)
{
    // One pass for each diagonal: side = 1 runs from the upper left to the lower right, side = -1
    // the other way. The second sword lies over the first.
    for (int side = -1; side <= 1; side += 2) {
        const QPointF a = c + QPointF(-side * r, -r);
        const QPointF b = c + QPointF(side * r, r);
        // A wide dark line under a narrow light one leaves 0.7 of ink along both sides of the
        // blade. The guard is built in the same way.
        p.setPen(pen(outlineInk, 2.6));
        p.drawLine(a, b);
        p.setPen(pen(bronze.light, 1.2));
        p.drawLine(a, b);
        // Hilt guard near the lower end.
        const QPointF dir = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
        const QPointF guard = b - dir * 3.5;
        const QPointF normal(-dir.y(), dir.x());
        p.setPen(pen(outlineInk, 2.2));
        p.drawLine(guard - normal * 2.5, guard + normal * 2.5);
        p.setPen(pen(bronze.mid, 1.0));
        p.drawLine(guard - normal * 2.5, guard + normal * 2.5);
    }
}

// Paints the hanging part of the medal in layers: swords, then the outlined shape, then relief and
// centre. Shapes are built smaller than r to leave room for the border that drawBadgeShape adds
// outside them; with r = 17 a disc has a radius of 15, plus 1.2 of rim and 0.7 of ink, which makes
// 16.9.
void drawMedalBody(QPainter &p, const MedalDesign &d, QPointF c, qreal r, int code)
{
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Swords come first so that the badge covers their crossing and they show between its arms.
    if (d.swords)
        drawSwords(p, c, r * 0.95);

    QPainterPath shape;
    qreal rim = 1.3;
    switch (d.shape) {
    case MedalShape::PatteeCross:
        shape = armsAround(c, patteeArm(r - 1.5, r * 0.17, r * 0.44, r * 0.12), 4);
        break;
    case MedalShape::MalteseCross:
        shape = armsAround(c, malteseArm(r - 1.5, r * 0.1, r * 0.48, r * 0.34), 4);
        break;
    case MedalShape::FiveArmStar:
        shape = armsAround(c, malteseArm(r - 1.2, r * 0.1, r * 0.34, r * 0.28), 5);
        break;
    case MedalShape::GreekCross: {
        QPainterPath arm;
        // The arm ends at the origin and not below it, unlike the helpers' arms. Opposite arms
        // together still fill the square at the centre, so the union has no gap.
        arm.moveTo(-r * 0.2, 0);
        arm.lineTo(-r * 0.24, -r + 1.5);
        arm.lineTo(r * 0.24, -r + 1.5);
        arm.lineTo(r * 0.2, 0);
        arm.closeSubpath();
        shape = armsAround(c, arm, 4);
        break;
    }
    case MedalShape::RoundedCross: {
        QPainterPath arm;
        arm.moveTo(-r * 0.16, 0);
        arm.lineTo(-r * 0.3, -r * 0.78);
        // The control point lies beyond the end of the arm, which rounds it outwards, whereas the
        // pattee arm is hollowed there.
        arm.quadTo(0, -r - 1.0, r * 0.3, -r * 0.78);
        arm.lineTo(r * 0.16, 0);
        arm.closeSubpath();
        shape = armsAround(c, arm, 4);
        break;
    }
    case MedalShape::RayedStar:
        shape = starPath(c, r - 1, r * 0.45, 8, -90);
        // Eight tips stand 45 degrees apart, so turning the second, shorter star by 22.5 sets its
        // tips midway between those of the first: sixteen rays, long and short in turn, with radii
        // of 16 and 13.3 for r = 17.
        shape = shape.united(starPath(c, r * 0.78, r * 0.4, 8, -90 + 22.5)).simplified();
        rim = 0.8;
        break;
    case MedalShape::Star:
        shape = starPath(c, r + 0.5, r * 0.44, 5);
        rim = 1.0;
        break;
    case MedalShape::Disc:
        shape = circlePath(c, r - 2);
        rim = 1.2;
        break;
    case MedalShape::Oval:
        shape = ellipsePath(c, r - 4.5, r - 1.5);
        rim = 1.2;
        break;
    case MedalShape::Heart:
        shape = heartPath(c + QPointF(0, 0.5), r * 0.88);
        rim = 1.4;
        break;
    }
    drawBadgeShape(p, shape, d.metal, d.enamel, rim);

    // Relief has to follow drawBadgeShape, whose fill would otherwise cover it.
    if (d.shape == MedalShape::Disc)
        drawDiscRelief(p, c, r - 2, d.metal, code);
    if (d.shape == MedalShape::Oval) {
        p.setPen(pen(d.metal.dark, 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r - 7, r - 4);
        const QPainterPath star = starPath(c, 7, 3, 5);
        p.strokePath(star, pen(d.metal.dark, 1.3));
        p.fillPath(star, metalBrush(d.metal, box));
    }
    if (d.shape == MedalShape::Heart) {
        // A gold medallion where a profile would be.
        p.setPen(pen(gold.dark, 0.9));
        p.setBrush(metalBrush(gold, box));
        p.drawEllipse(c + QPointF(0, -1), 4.6, 5.6);
    }
    // Discs and hearts are excluded because they get their own middle above and below; the
    // remaining shapes show a medallion when the design gives a centre colour.
    if (d.centre.isValid() && d.shape != MedalShape::Disc && d.shape != MedalShape::Heart) {
        const qreal cr = d.shape == MedalShape::Star ? r * 0.3 : r * 0.26;
        const QPointF cc = d.shape == MedalShape::Star ? c + QPointF(0, 0.8) : c;
        // This design wears a small silver star in place of the round medallion. Its centre colour
        // still has to be valid, or this branch is not reached, but the star is painted in silver
        // and not in that colour.
        if (code == 12) {
            const QPainterPath inner = starPath(cc, r * 0.36, r * 0.15, 5);
            p.strokePath(inner, pen(silver.dark, 1.0));
            p.fillPath(inner, metalBrush(silver, box));
        } else {
            p.setPen(pen(outlineInk, 0.9));
            p.setBrush(enamelBrush(d.centre, QRectF(cc.x() - cr, cc.y() - cr, 2 * cr, 2 * cr)));
            p.drawEllipse(cc, cr, cr);
        }
    }
    // Lies over the star that drawDiscRelief has just put at the same spot. The star's points
    // reach 6.5 and the gold disc 5.2, so the tips remain visible around it.
    if (d.shape == MedalShape::Disc && d.centre.isValid() && code == 5) {
        p.setPen(pen(gold.dark, 0.9));
        p.setBrush(metalBrush(gold, box));
        p.drawEllipse(c + QPointF(0, -1), 5.2, 5.2);
        p.setBrush(enamelBrush(d.centre, box));
        p.drawEllipse(c + QPointF(0, -1), 3.0, 3.0);
    }
}

// ---------------------------------------------------------------------------------------------
// Status stamps

struct StampLayout
{
    // The lines and the size belong together: the size is the largest at which this particular
    // division into lines fits its box.
    QStringList lines;
    int pixelSize = 0;
};

// Wraps the words into the number of lines that lets the type be largest.
StampLayout layoutStamp(const QString &text, qreal width, qreal height, qreal xScale, int maxPixel)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Widths are measured once at 100 pixels and scaled in proportion, which saves measuring every
    // candidate at every size.
    const QFontMetricsF metrics(pixelFont(100, true));
    StampLayout best;
    // Text without words never enters the loop and comes back with no lines and size 0.
    for (int lineCount = 1; lineCount <= std::min<int>(3, words.size()); ++lineCount) {
        // Try every way to cut the words into lineCount lines; there are at most three words
        // in any status.
        QList<QStringList> candidates;
        if (lineCount == 1) {
            candidates.append({text});
        } else {
            // Runs through the positions of the first cut. For three words on two lines that gives
            // "Tué / au combat" and "Tué au / combat"; three lines need a second cut further on.
            for (int cut1 = 1; cut1 < words.size(); ++cut1) {
                if (lineCount == 2) {
                    candidates.append({words.mid(0, cut1).join(' '), words.mid(cut1).join(' ')});
                    continue;
                }
                for (int cut2 = cut1 + 1; cut2 < words.size(); ++cut2)
                    candidates.append({words.mid(0, cut1).join(' '),
                                       words.mid(cut1, cut2 - cut1).join(' '),
                                       words.mid(cut2).join(' ')});
            }
        }
        for (const QStringList &lines : candidates) {
            qreal widest = 0;
            for (const QString &line : lines)
                widest = std::max(widest, metrics.horizontalAdvance(line) * xScale);
            // The widest line decides. If it measures 200 at 100 pixels and 71 units are free, the
            // type can be 35 pixels at most.
            const qreal byWidth = width / widest * 100;
            const qreal byHeight = height / (lines.size() * 0.98);
            // Truncated and not rounded, so the chosen size cannot exceed any of the three limits.
            const int size = int(std::min({byWidth, byHeight, qreal(maxPixel)}));
            // Strictly greater, so among equal sizes the earlier candidate wins, which is the one
            // with fewer lines.
            if (size > best.pixelSize)
                best = {lines, size};
        }
    }
    return best;
}

// Ink that did not take everywhere: small specks are lifted out of the stamp.
void wearInk(QImage &layer, quint64 seed, int specks)
{
    QPainter p(&layer);
    prepare(p);
    // In this mode the brush colour is ignored and its alpha removes that share of what is already
    // in the layer. Alphas of 90 to 239 take away about 35 to 94 percent of the ink, so it thins
    // to varying degrees. It has to run on a layer that holds the ink alone, or the halo would be
    // eaten as well.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.setPen(Qt::NoPen);
    Dice dice(seed);
    for (int i = 0; i < specks; ++i) {
        const QPointF at(dice.range(0, layer.width()), dice.range(0, layer.height()));
        p.setBrush(QColor(0, 0, 0, 90 + dice.below(150)));
        p.drawEllipse(at, dice.range(0.3, 1.0), dice.range(0.3, 0.9));
    }
}

// Builds the stamp as one path of letters and frames around the origin, turns it into place, and
// paints it twice on separate layers: a pale halo, and the ink that wearInk then damages. The
// layers are joined at the end so that the halo shows through the worn spots.
QImage stamp(const QString &text, const QColor &ink, QPointF centre, QSizeF box, qreal degrees,
             int maxPixel, quint64 seed)
{
    const qreal xScale = 0.86; // stamp type is narrow
    const bool doubleFrame = box.height() >= 24; // a small stamp keeps its room for the word
    const qreal pad = doubleFrame ? 4.5 : 2.5;
    // The room for the type is the box less the padding, with two more units off the width. A box
    // of 82 by 40 leaves 71 by 31; a box of 44 by 19 has the single frame and leaves 37 by 14.
    const StampLayout layout = layoutStamp(text, box.width() - 2 * pad - 2, box.height() - 2 * pad,
                                           xScale, maxPixel);
    const QFont font = pixelFont(layout.pixelSize, true);
    const qreal lineStep = layout.pixelSize * 1.0;

    QPainterPath inkPath;
    // Letters and frames share one path and may touch. With the default odd-even rule, places
    // covered twice would turn into holes.
    inkPath.setFillRule(Qt::WindingFill);
    // Spreads the lines evenly about the origin: two lines of 15 pixels are centred at -7.5 and
    // +7.5, a single line at 0.
    const qreal firstLine = -lineStep * (layout.lines.size() - 1) / 2.0;
    for (int i = 0; i < layout.lines.size(); ++i)
        inkPath.addPath(textPath(layout.lines[i], font, QPointF(0, firstLine + i * lineStep), xScale));

    // A double frame, as on a rubber stamp.
    QPainterPath frame;
    const QRectF outer(-box.width() / 2, -box.height() / 2, box.width(), box.height());
    frame.addRoundedRect(outer, 4, 4);
    QPainterPathStroker stroker;
    stroker.setWidth(1.9);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The frame is turned into the outline of its own stroke so that it becomes a filled area like
    // the letters and gets the same ink, halo and wear from one fill.
    inkPath.addPath(stroker.createStroke(frame));
    if (doubleFrame) {
        QPainterPath innerFrame;
        innerFrame.addRoundedRect(outer.adjusted(3, 3, -3, -3), 2.5, 2.5);
        stroker.setWidth(0.8);
        inkPath.addPath(stroker.createStroke(innerFrame));
    }

    const QTransform place = around(centre, degrees);
    const QPainterPath placed = place.map(inkPath);

    // The layer has the size of a portrait, so centre is a position on the portrait and the result
    // can be laid over it without an offset.
    QImage halo = canvas(portraitSize);
    {
        // The inner scopes close each painter before its image is used again; an image can have
        // just one active painter at a time.
        QPainter p(&halo);
        prepare(p);
        // A translucent light edge of 1.2 units around the ink keeps the stamp legible on dark
        // parts of a photograph.
        p.strokePath(placed, pen(QColor(0xfb, 0xf6, 0xe8, 150), 2.4));
        p.fillPath(placed, QColor(0xfb, 0xf6, 0xe8, 150));
    }
    QImage inked = canvas(portraitSize);
    {
        QPainter p(&inked);
        prepare(p);
        p.fillPath(placed, ink);
    }
    // One speck for every 24 square units, so stamps of different sizes look equally worn: 136 for
    // a box of 82 by 40 and 34 for one of 44 by 19. The specks fall over the entire layer, not
    // just over the stamp.
    wearInk(inked, seed, int(box.width() * box.height() / 24));

    QPainter p(&halo);
    p.drawImage(0, 0, inked);
    p.end();
    return halo;
}

// ---------------------------------------------------------------------------------------------
// Portraits

struct PilotLook
{
    enum Head { Helmet, HelmetGogglesDown, Cap, Bare };

    QColor background;
    QColor skin;
    QColor hair;
    QColor tunic;
    QColor leather;
    QColor scarf;
    Metal goggleFrame;
    QColor lens;
    Head head = Helmet;
    bool flyingCoat = false; // leather coat with a fur collar rather than the tunic
    bool kepi = false;
    int moustache = 0; // none, clipped, full, waxed ends
    qreal faceWidth = 31;
    qreal faceHeight = 40;
    qreal shift = 0; // the sitter is never quite in the middle
    // Paints the sitter in the skin colour and shades of it and leaves out the features, for the
    // placeholder.
    bool silhouette = false;
};

QPainterPath torsoPath(qreal cx)
{
    QPainterPath torso;
    torso.moveTo(-2, 106);
    torso.lineTo(-2, 92);
    // Only the neck opening follows cx. The shoulders run from -2 to 97 whatever the shift, so
    // they fill the frame even when the head is off the middle.
    torso.cubicTo(4, 80, 18, 76, cx - 12, 73);
    torso.lineTo(cx + 12, 73);
    torso.cubicTo(77, 76, 91, 80, 97, 92);
    torso.lineTo(97, 106);
    torso.closeSubpath();
    return torso;
}

// Paints the sitter from back to front in a frame of 95 by 105: backdrop, shoulders, neck, scarf,
// collar, ears, face, headgear, goggles. Later parts hide the unfinished edges of earlier ones, so
// the order cannot be changed freely. The painter's transform is restored at the end.
void drawPilot(QPainter &p, const PilotLook &look)
{
    const qreal cx = 47.5 + look.shift;
    const qreal rx = look.faceWidth / 2;
    const qreal ry = look.faceHeight / 2;
    const QPointF head(cx, 49);
    const bool dark = look.silhouette;
    const QColor shadowInk = dark ? look.skin : QColor(0x3a, 0x28, 0x1a);
    // Swaps any colour for the one silhouette tone, so most parts need no separate branch. Details
    // that would vanish into that tone are skipped with the checks on dark.
    auto fill = [&](const QColor &c) { return dark ? look.skin : c; };

    // Studio backdrop.
    QRadialGradient backdrop(QPointF(40, 38), 80);
    backdrop.setColorAt(0, look.background.lighter(125));
    backdrop.setColorAt(1, look.background.darker(125));
    p.fillRect(QRectF(0, 0, 95, 105), backdrop);

    // The sitter fills the frame as in a studio print.
    p.save();
    // Enlarges by 1.14 about (47.5, 104), so the bottom edge stays put and the sitter grows
    // upwards: the head's centre moves from y = 49 to about 41.3. The backdrop is painted before
    // this and keeps its size.
    p.translate(47.5, 104);
    p.scale(1.14, 1.14);
    p.translate(-47.5, -104);

    // Shoulders.
    const QPainterPath torso = torsoPath(cx);
    QLinearGradient cloth(0, 72, 0, 105);
    const QColor tunic = fill(look.flyingCoat ? look.leather : look.tunic);
    cloth.setColorAt(0, tunic.lighter(115));
    cloth.setColorAt(1, tunic.darker(135));
    p.setPen(dark ? Qt::NoPen : pen(tunic.darker(200), 0.8));
    p.setBrush(cloth);
    p.drawPath(torso);

    // Neck.
    QPainterPath neck;
    neck.moveTo(cx - 8, 60);
    // The neck runs on below the collar line and up behind the chin, so no gap opens there for any
    // face height.
    neck.lineTo(cx - 8.5, 80);
    neck.lineTo(cx + 8.5, 80);
    neck.lineTo(cx + 8, 60);
    neck.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(fill(look.skin.darker(118)));
    p.drawPath(neck);

    // Scarf in the open collar, then the collar or the fur.
    QPainterPath opening;
    opening.moveTo(cx - 11, 74);
    opening.lineTo(cx, 95);
    opening.lineTo(cx + 11, 74);
    opening.closeSubpath();
    p.setBrush(fill(look.scarf));
    p.drawPath(opening);
    if (!dark) {
        p.setPen(pen(look.scarf.darker(150), 0.7));
        p.drawLine(QPointF(cx - 6, 77), QPointF(cx + 1, 89));
        p.drawLine(QPointF(cx + 5, 76), QPointF(cx - 1, 84));
    }
    if (look.flyingCoat) {
        const QColor fur = fill(QColor(0xd8, 0xc8, 0xa8));
        p.setPen(Qt::NoPen);
        p.setBrush(fur);
        QPainterPath collar;
        collar.moveTo(cx - 26, 78);
        collar.quadTo(cx - 18, 70, cx - 10, 72);
        collar.lineTo(cx - 1, 98);
        collar.quadTo(cx - 14, 90, cx - 26, 78);
        // A second outline in the same path makes the right half, mirrored about cx.
        collar.moveTo(cx + 26, 78);
        collar.quadTo(cx + 18, 70, cx + 10, 72);
        collar.lineTo(cx + 1, 98);
        collar.quadTo(cx + 14, 90, cx + 26, 78);
        p.drawPath(collar);
        if (!dark) {
            // A fixed seed, so the strands are the same on every flying coat and take no draws
            // from the portrait's own dice.
            Dice tufts(7);
            p.setPen(pen(fur.darker(125), 0.6));
            for (int i = 0; i < 26; ++i) {
                const int side = (i % 2) ? 1 : -1;
                const QPointF at(cx + side * tufts.range(6, 22), tufts.range(74, 92));
                p.drawLine(at, at + QPointF(side * tufts.range(-1.5, 1.5), tufts.range(1, 2.5)));
            }
        }
    } else {
        p.setPen(dark ? Qt::NoPen : pen(tunic.darker(190), 0.8));
        p.setBrush(tunic.lighter(108));
        QPainterPath lapels;
        lapels.moveTo(cx - 12, 73);
        lapels.lineTo(cx - 0.5, 96);
        lapels.lineTo(cx - 17, 84);
        lapels.closeSubpath();
        lapels.moveTo(cx + 12, 73);
        lapels.lineTo(cx + 0.5, 96);
        lapels.lineTo(cx + 17, 84);
        lapels.closeSubpath();
        p.drawPath(lapels);
        if (!dark) {
            p.setPen(pen(QColor(0x3a, 0x2a, 0x10), 0.6));
            p.setBrush(metalBrush(gold, QRectF(cx - 2, 98, 4, 4)));
            p.drawEllipse(QPointF(cx, 100.5), 1.6, 1.6);
        }
    }

    // Ears sit under a helmet's flaps.
    p.setPen(dark ? Qt::NoPen : pen(look.skin.darker(160), 0.6));
    p.setBrush(fill(look.skin.darker(108)));
    if (look.head == PilotLook::Cap || look.head == PilotLook::Bare) {
        p.drawEllipse(QPointF(cx - rx + 0.5, 51), 2.8, 5);
        p.drawEllipse(QPointF(cx + rx - 0.5, 51), 2.8, 5);
    }

    // Face.
    QRadialGradient face(head + QPointF(-4, -4), rx * 1.5);
    face.setColorAt(0, look.skin.lighter(112));
    face.setColorAt(0.7, look.skin);
    face.setColorAt(1, look.skin.darker(130));
    p.setPen(dark ? Qt::NoPen : pen(look.skin.darker(170), 0.7));
    p.setBrush(dark ? QBrush(look.skin) : QBrush(face));
    QPainterPath facePath;
    // The crown is fixed: from y = 44 with controls at 30 the curve tops out at 33.5. Only the
    // chin follows faceHeight, at y = 68 for a height of 38 and y = 70 for 42, so eyes and
    // headgear fit every face.
    facePath.moveTo(cx - rx, 44);
    facePath.cubicTo(cx - rx, 30, cx + rx, 30, cx + rx, 44);
    facePath.cubicTo(cx + rx, 56, cx + rx * 0.7, head.y() + ry - 1, cx, head.y() + ry);
    facePath.cubicTo(cx - rx * 0.7, head.y() + ry - 1, cx - rx, 56, cx - rx, 44);
    p.drawPath(facePath);

    if (!dark) {
        // Features.
        const qreal eyeY = 48.5;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd8, 0xd0, 0xc4));
        p.drawEllipse(QPointF(cx - 6.2, eyeY), 2.2, 1.2);
        p.drawEllipse(QPointF(cx + 6.2, eyeY), 2.2, 1.2);
        p.setBrush(QColor(0x2a, 0x20, 0x18));
        // Both pupils sit 0.3 to the right of the middle of their eye, a shared glance to one
        // side. Unequal offsets would make the sitter squint.
        p.drawEllipse(QPointF(cx - 5.9, eyeY), 1.15, 1.15);
        p.drawEllipse(QPointF(cx + 6.5, eyeY), 1.15, 1.15);
        p.setPen(pen(shadowInk, 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(cx - 8.6, eyeY - 0.6), QPointF(cx - 3.8, eyeY - 1.2));
        p.drawLine(QPointF(cx + 3.8, eyeY - 1.2), QPointF(cx + 8.6, eyeY - 0.6));
        p.setPen(pen(look.hair.darker(110), 1.3));
        p.drawLine(QPointF(cx - 9, eyeY - 3.4), QPointF(cx - 3.5, eyeY - 4.2));
        p.drawLine(QPointF(cx + 3.5, eyeY - 4.2), QPointF(cx + 9, eyeY - 3.4));
        // Nose: a shadow down one side and the nostrils.
        p.setPen(pen(look.skin.darker(145), 0.9));
        QPainterPath nose;
        nose.moveTo(cx - 1.5, eyeY);
        nose.cubicTo(cx - 1.5, eyeY + 4, cx - 3, eyeY + 6, cx - 2.2, eyeY + 7.6);
        nose.quadTo(cx, eyeY + 8.6, cx + 2.2, eyeY + 7.6);
        p.drawPath(nose);
        // Mouth.
        p.setPen(pen(look.skin.darker(175), 1.0));
        QPainterPath mouth;
        mouth.moveTo(cx - 4, eyeY + 12.5);
        mouth.quadTo(cx, eyeY + 13.3, cx + 4, eyeY + 12.5);
        p.drawPath(mouth);
        // Moustache.
        if (look.moustache > 0) {
            p.setPen(pen(look.hair.darker(140), 0.6));
            p.setBrush(look.hair);
            QPainterPath m;
            // Places the moustache at y = 58.7, between the nostrils, at about 57, and the mouth
            // at 61.
            const qreal y = eyeY + 10.2;
            if (look.moustache == 1) {
                m.addRoundedRect(QRectF(cx - 3.2, y - 1.1, 6.4, 2.4), 1, 1);
            } else if (look.moustache == 2) {
                m.moveTo(cx, y - 1.2);
                m.quadTo(cx + 5, y - 2, cx + 6.5, y + 2.2);
                m.quadTo(cx + 3, y + 1, cx, y + 1.4);
                m.quadTo(cx - 3, y + 1, cx - 6.5, y + 2.2);
                m.quadTo(cx - 5, y - 2, cx, y - 1.2);
            } else {
                // The longest of the three: the ends reach 9.5 to either side and turn up to y -
                // 2.4. Any number above 2 ends here.
                m.moveTo(cx, y - 1.0);
                m.quadTo(cx + 4, y - 1.8, cx + 6, y + 0.2);
                m.quadTo(cx + 8, y + 0.4, cx + 9.5, y - 2.4);
                m.quadTo(cx + 8.5, y + 2.2, cx + 5, y + 1.4);
                m.quadTo(cx + 2, y + 0.8, cx, y + 1.2);
                m.quadTo(cx - 2, y + 0.8, cx - 5, y + 1.4);
                m.quadTo(cx - 8.5, y + 2.2, cx - 9.5, y - 2.4);
                m.quadTo(cx - 8, y + 0.4, cx - 6, y + 0.2);
                m.quadTo(cx - 4, y - 1.8, cx, y - 1.0);
            }
            p.drawPath(m);
        }
        // Jaw shadow.
        QRadialGradient jaw(QPointF(cx + rx * 0.5, 58), rx);
        jaw.setColorAt(0, QColor(0, 0, 0, 35));
        jaw.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(jaw);
        // The face outline is used once more as a stencil, so the translucent shadow falls across
        // skin and features but not beyond the cheek.
        p.drawPath(facePath);
    }

    // Head covering.
    const bool helmet = look.head == PilotLook::Helmet || look.head == PilotLook::HelmetGogglesDown;
    // The helmet is a large ellipse with two pieces removed. For a face of 31 by 40 it spans y
    // 24.2 to 67.8; everything below 63.5 is cut off to end the ear flaps, and an ellipse starting
    // at y = 39.1 opens it for the face.
    QPainterPath shell = ellipsePath(QPointF(cx, 46), rx + 3.6, ry + 1.8);
    {
        QPainterPath below;
        below.addRect(QRectF(cx - 30, 63.5, 60, 30));
        shell = shell.subtracted(below).subtracted(ellipsePath(QPointF(cx, 55.5), rx - 2.6, ry - 3.6));
    }
    if (helmet) {
        QRadialGradient leather(QPointF(cx - 7, 32), 32);
        leather.setColorAt(0, look.leather.lighter(150));
        leather.setColorAt(0.5, look.leather);
        leather.setColorAt(1, look.leather.darker(170));
        p.setPen(dark ? Qt::NoPen : pen(look.leather.darker(260), 0.9));
        p.setBrush(dark ? QBrush(look.skin.darker(135)) : QBrush(leather));
        p.drawPath(shell);
        if (!dark) {
            // Seams and stitching.
            p.setPen(pen(look.leather.darker(200), 0.8));
            p.drawLine(QPointF(cx, 27.5), QPointF(cx, 35));
            QPen stitch(look.leather.lighter(160), 0.6, Qt::DashLine);
            p.setPen(stitch);
            p.setBrush(Qt::NoBrush);
            // An ellipse 1.4 units larger than the face opening. Intersecting it with the shell
            // keeps the stitches on the leather and off the face and neck.
            p.drawPath(ellipsePath(QPointF(cx, 55.5), rx - 1.2, ry - 2.2).intersected(shell));
            // Chin strap left hanging, and its buckle on the other flap.
            p.setPen(pen(look.leather.darker(180), 1.8));
            QPainterPath strap;
            strap.moveTo(cx - rx + 0.5, 62.5);
            strap.quadTo(cx - rx + 1, 68, cx - rx + 3.5, 71);
            p.drawPath(strap);
            p.setPen(pen(outlineInk, 0.5));
            p.setBrush(metalBrush(look.goggleFrame, QRectF(cx + rx - 4, 60, 4, 4)));
            p.drawRect(QRectF(cx + rx - 3.2, 60.5, 2.6, 2.4));
        }
    } else if (look.head == PilotLook::Cap) {
        const QColor capColor = fill(look.tunic);
        QPainterPath crown;
        if (look.kepi) {
            crown.moveTo(cx - rx + 1.5, 39);
            crown.lineTo(cx - rx + 3.5, 22);
            crown.quadTo(cx, 20, cx + rx - 1.5, 23.5);
            crown.lineTo(cx + rx - 0.5, 39);
            crown.closeSubpath();
        } else {
            // The ordinary cap widens upwards, 4.5 units beyond the face on both sides, whereas
            // the kepi above narrows towards the top. Both end at y = 39, where the band and the
            // peak expect them.
            crown.moveTo(cx - rx + 0.5, 39);
            crown.lineTo(cx - rx - 4.5, 27.5);
            crown.quadTo(cx, 20, cx + rx + 4.5, 27.5);
            crown.lineTo(cx + rx - 0.5, 39);
            crown.closeSubpath();
        }
        // Hair at the temples.
        p.setPen(Qt::NoPen);
        p.setBrush(fill(look.hair));
        // The temples go on before the crown, which hides their upper ends, so the hair appears to
        // come out from under the cap.
        p.drawPath(ellipsePath(QPointF(cx - rx + 2, 42), 2.6, 5));
        p.drawPath(ellipsePath(QPointF(cx + rx - 2, 42), 2.6, 5));
        QLinearGradient capShade(cx - rx, 0, cx + rx, 0);
        capShade.setColorAt(0, capColor.lighter(120));
        capShade.setColorAt(1, capColor.darker(140));
        p.setPen(dark ? Qt::NoPen : pen(capColor.darker(220), 0.8));
        p.setBrush(dark ? QBrush(capColor) : QBrush(capShade));
        p.drawPath(crown);
        if (!dark) {
            p.setBrush(capColor.darker(160));
            p.drawRect(QRectF(cx - rx + 1, 34.5, 2 * rx - 2, 4.5));
        }
        QPainterPath peak;
        peak.moveTo(cx - rx + 1, 39);
        peak.quadTo(cx, 45.5, cx + rx - 1, 39);
        peak.quadTo(cx, 41.5, cx - rx + 1, 39);
        p.setBrush(fill(QColor(0x1c, 0x16, 0x10)));
        p.drawPath(peak);
        if (!dark) {
            p.setPen(pen(QColor(0x3a, 0x2a, 0x10), 0.6));
            p.setBrush(metalBrush(gold, QRectF(cx - 3, 33, 6, 5)));
            p.drawEllipse(QPointF(cx, look.kepi ? 31 : 32.5), 2.2, 2.6);
        }
    } else {
        // Bare head: hair parted at one side.
        QPainterPath hair = ellipsePath(QPointF(cx, 43), rx + 1.5, ry - 2);
        QPainterPath cut;
        cut.moveTo(cx - rx - 3, 47);
        cut.lineTo(cx - rx + 2, 40);
        cut.quadTo(cx - 4, 33.5, cx + rx - 3, 37);
        cut.lineTo(cx + rx + 3, 47);
        cut.lineTo(cx + rx + 3, 70);
        cut.lineTo(cx - rx - 3, 70);
        cut.closeSubpath();
        hair = hair.subtracted(cut);
        QLinearGradient sheen(cx - rx, 26, cx + rx, 40);
        sheen.setColorAt(0, look.hair.lighter(150));
        sheen.setColorAt(1, look.hair.darker(130));
        p.setPen(dark ? Qt::NoPen : pen(look.hair.darker(170), 0.7));
        p.setBrush(dark ? QBrush(look.skin) : QBrush(sheen));
        p.drawPath(hair);
        if (!dark) {
            p.setPen(pen(look.hair.darker(150), 0.7));
            p.drawLine(QPointF(cx - 5, 29), QPointF(cx - 6, 36));
        }
    }

    // Goggles, pushed up on the helmet or worn.
    if (helmet) {
        const bool down = look.head == PilotLook::HelmetGogglesDown;
        // Worn goggles sit at 48.5, the height of the eyes; pushed up they rest at 35.5 on the
        // helmet's brow.
        const qreal y = down ? 48.5 : 35.5;
        const QColor frameLine = dark ? look.skin.lighter(190) : outlineInk;
        // The strap round the head.
        p.setPen(pen(dark ? look.skin.darker(160) : look.leather.darker(220), 2.6));
        p.setBrush(Qt::NoBrush);
        QPainterPath band;
        band.moveTo(cx - rx - 3.4, y + 2.5);
        band.quadTo(cx, y - 1.5, cx + rx + 3.4, y + 2.5);
        p.save();
        // The strap is drawn a little too wide and clipped to the helmet, so it ends exactly at
        // the edge and does not cross the face when the goggles are down.
        p.setClipPath(shell);
        p.drawPath(band);
        p.restore();
        for (int side = -1; side <= 1; side += 2) {
            const QPointF at(cx + side * 6.4, y);
            const QRectF box(at.x() - 5.5, at.y() - 4.6, 11, 9.2);
            p.setPen(pen(frameLine, 0.9));
            p.setBrush(dark ? QBrush(look.skin) : metalBrush(look.goggleFrame, box));
            p.drawEllipse(at, 5.4, 4.6);
            if (dark) {
                p.setPen(pen(look.skin.lighter(170), 1.0));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(at, 3.7, 3.0);
                // A silhouette gets two lighter rings, which are what makes the goggles readable
                // in one tone, and skips the coloured glass and its glint.
                continue;
            }
            QRadialGradient glass(at + QPointF(-1.3, -1.2), 4.5);
            glass.setColorAt(0, look.lens.lighter(190));
            glass.setColorAt(0.45, look.lens);
            glass.setColorAt(1, look.lens.darker(180));
            p.setPen(pen(outlineInk, 0.6));
            p.setBrush(glass);
            p.drawEllipse(at, 3.8, 3.1);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawEllipse(at + QPointF(-1.4, -1.2), 1.0, 0.7);
        }
        p.setPen(pen(dark ? look.skin.lighter(135) : look.goggleFrame.dark, 1.4));
        p.drawLine(QPointF(cx - 1.2, y - 0.5), QPointF(cx + 1.2, y - 0.5));
    }
    p.restore();
}

QColor sepiaRamp(qreal l)
{
    static const QColor shadow(0x24, 0x17, 0x0e);
    static const QColor middle(0x8e, 0x6a, 0x44);
    static const QColor light(0xf5, 0xea, 0xd2);
    return l < 0.5 ? mix(shadow, middle, l * 2) : mix(middle, light, (l - 0.5) * 2);
}

// Turns a coloured drawing into a faintly hand-tinted print: sepia tones, a darkened edge and
// the grain of the paper.
void agePhotograph(QImage &img, qreal tint, quint64 seed)
{
    // One draw is taken for each pixel, row by row, so the grain depends on the image's size as
    // well as on the seed.
    Dice grain(seed);
    const qreal w = img.width();
    const qreal h = img.height();
    for (int y = 0; y < img.height(); ++y) {
        // Reads the row as 32-bit pixels, so the image must have such a format. It should also be
        // opaque: the channels are used as they stand, without undoing premultiplied alpha, and
        // the pixels written back have full alpha. The callers ensure both by starting from a
        // white canvas. No painter may be active on the image here.
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = QColor::fromRgb(line[x]);
            // Weights green most and blue least, close to how bright the colours look to the eye.
            const qreal l = 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF();
            // The power darkens the middle tones, 0.5 becoming about 0.44, and leaves black and
            // white alone. tint is the share of the original colour that survives: 0 gives pure
            // sepia, 0.3 a faint tint.
            QColor out = mix(sepiaRamp(std::pow(l, 1.2)), c, tint);
            const qreal dx = (x + 0.5) / w - 0.5;
            // The bright spot lies a little above the middle, at 45 percent of the height, near
            // the sitter's face.
            const qreal dy = (y + 0.5) / h - 0.45;
            // Falls off slowly around the middle and fast at the rim: factor 1 at the bright spot,
            // but about 0.44 in the lower corners, where the squared distance is 0.55.
            const qreal edge = 1.0 - 0.55 * std::pow(dx * dx + dy * dy, 1.3) * 2.2;
            // At most 0.03 either way, just under 8 of 255 levels, and the same for the three
            // channels of a pixel, so it reads as grain and not as coloured specks.
            const qreal noise = (grain.unit() - 0.5) * 0.06;
            const auto channel = [&](qreal v) {
                // Clamping is needed because the noise can push a very light or dark pixel out of
                // range, where it would wrap round to the opposite extreme.
                return std::clamp(int(std::lround((v * edge + noise) * 255)), 0, 255);
            };
            line[x] = qRgb(channel(out.redF()), channel(out.greenF()), channel(out.blueF()));
        }
    }
}

QColor uniformOf(int nationality)
{
    switch (nationality) {
    case 0:
        return QColor(0x70, 0x74, 0x64); // field grey
    case 1:
        return QColor(0x78, 0x8c, 0xa8); // horizon blue
    case 2:
        return QColor(0x8a, 0x7a, 0x50); // khaki
    case 3:
        return QColor(0x6a, 0x5e, 0x3a); // olive drab
    default:
        return QColor(0x6e, 0x6a, 0x5a);
    }
}

// ---------------------------------------------------------------------------------------------
// Squadron emblems

struct EmblemColours
{
    QColor primary;
    QColor secondary;
    QColor accent;
};

const QColor cream(0xef, 0xe6, 0xcc);

// Picks one of eight palettes in rotation. index must not be negative, since the remainder would
// then be negative too and fall outside the table.
EmblemColours emblemColours(int index)
{
    const QColor black(0x20, 0x1d, 0x1a);
    const QColor red(0xa3, 0x26, 0x2a);
    const QColor navy(0x22, 0x39, 0x6b);
    const QColor yellow(0xd6, 0xa6, 0x3a);
    const QColor green(0x2f, 0x5e, 0x35);
    const QColor sky(0x6f, 0x95, 0xbf);
    const QColor maroon(0x6e, 0x1f, 0x2a);
    const QColor orange(0xc4, 0x64, 0x1d);
    static const EmblemColours all[] = {
        {red, cream, black},   {navy, yellow, cream}, {black, cream, red},    {green, cream, yellow},
        {yellow, black, red},  {sky, cream, navy},    {maroon, yellow, cream}, {orange, black, cream},
    };
    return all[index % 8];
}

// Has to match the cases in drawEmblem, where the default branch serves as the tenth design.
constexpr int emblemDesignCount = 10;

QPainterPath suitPath(int suit, QPointF c, qreal s)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    switch (suit) {
    case 0: { // spade: a heart upside down on a stem
        // Mirrors the heart top to bottom about c and lifts it by 0.15 * s. Its point, which was
        // 0.85 * s below the centre, ends up exactly s above it.
        QTransform flip;
        flip.translate(c.x(), c.y() - s * 0.15);
        flip.scale(1, -1);
        flip.translate(-c.x(), -c.y());
        path.addPath(flip.map(heartPath(c, s * 0.85)));
        QPainterPath stem;
        stem.moveTo(c.x(), c.y() + s * 0.2);
        stem.quadTo(c.x() + s * 0.05, c.y() + s * 0.85, c.x() + s * 0.4, c.y() + s * 1.0);
        stem.lineTo(c.x() - s * 0.4, c.y() + s * 1.0);
        stem.quadTo(c.x() - s * 0.05, c.y() + s * 0.85, c.x(), c.y() + s * 0.2);
        path.addPath(stem);
        break;
    }
    case 1:
        path.addPath(heartPath(c + QPointF(0, s * 0.05), s * 0.9));
        break;
    case 2: { // club: three leaves on a stem
        // The upper leaf overlaps each lower one slightly, as their centres are 0.73 * s apart and
        // the radii 0.38 * s, and the stem reaches up into it. The winding fill keeps the shared
        // parts solid.
        path.addEllipse(c + QPointF(0, -s * 0.45), s * 0.38, s * 0.38);
        path.addEllipse(c + QPointF(-s * 0.42, s * 0.15), s * 0.38, s * 0.38);
        path.addEllipse(c + QPointF(s * 0.42, s * 0.15), s * 0.38, s * 0.38);
        QPainterPath stem;
        stem.moveTo(c.x(), c.y() - s * 0.1);
        stem.quadTo(c.x() + s * 0.05, c.y() + s * 0.8, c.x() + s * 0.38, c.y() + s * 0.95);
        stem.lineTo(c.x() - s * 0.38, c.y() + s * 0.95);
        stem.quadTo(c.x() - s * 0.05, c.y() + s * 0.8, c.x(), c.y() - s * 0.1);
        path.addPath(stem);
        break;
    }
    default: // diamond
        // The four sides use controls nearer the centre than a straight edge would be, so the
        // diamond is drawn in at the flanks.
        path.moveTo(c.x(), c.y() - s);
        path.quadTo(c.x() + s * 0.25, c.y() - s * 0.25, c.x() + s * 0.72, c.y());
        path.quadTo(c.x() + s * 0.25, c.y() + s * 0.25, c.x(), c.y() + s);
        path.quadTo(c.x() - s * 0.25, c.y() + s * 0.25, c.x() - s * 0.72, c.y());
        path.quadTo(c.x() - s * 0.25, c.y() - s * 0.25, c.x(), c.y() - s);
        path.closeSubpath();
        break;
    }
    return path.simplified();
}

void inkShape(QPainter &p, const QPainterPath &shape, const QColor &color, qreal outline = 1.3)
{
    // Half of the stroke lies under the fill.
    p.strokePath(shape, pen(outlineInk, 2 * outline));
    p.fillPath(shape, color);
}

void drawEmblem(QPainter &p, int number, QPointF c)
{
    // The last digit picks the design and the sum below the palette: 23 gives design 3, the rings,
    // and index 2 + 69 = 71, palette 7. Numbers that share a design move on by 31, or 7 modulo 8,
    // with each ten, so 80 consecutive numbers get 80 different combinations. After that they
    // repeat, apart from the design that shows the number.
    const int design = number % emblemDesignCount;
    const EmblemColours col = emblemColours(number / emblemDesignCount + number * 3);
    const qreal r = 34;
    const QPainterPath disc = circlePath(c, r);

    switch (design) {
    case 0: { // three chevrons
        inkShape(p, disc, col.secondary, 1.6);
        for (int i = 0; i < 3; ++i) {
            const qreal y = c.y() - 14 + i * 12;
            QPainterPath chevron;
            chevron.moveTo(c.x() - 24, y + 14);
            chevron.lineTo(c.x(), y - 2);
            chevron.lineTo(c.x() + 24, y + 14);
            chevron.lineTo(c.x() + 24, y + 21);
            chevron.lineTo(c.x(), y + 5);
            chevron.lineTo(c.x() - 24, y + 21);
            chevron.closeSubpath();
            p.save();
            p.setClipPath(disc);
            inkShape(p, chevron, col.primary);
            p.restore();
        }
        // The clipped pattern has been painted over the inner half of the rim's line, so the rim
        // is drawn once more. The other clipped designs do the same.
        p.strokePath(disc, pen(outlineInk, 1.6));
        break;
    }
    case 1: { // star
        inkShape(p, disc, col.primary, 1.6);
        p.strokePath(circlePath(c, r - 4), pen(col.secondary, 1.6));
        // A five-pointed star reaches 26 up but only about 21 down from its centre; lowering it by
        // 1.5 balances it in the disc.
        inkShape(p, starPath(c + QPointF(0, 1.5), 26, 10.5, 5), col.secondary);
        break;
    }
    case 2: { // lightning
        inkShape(p, disc, col.secondary, 1.6);
        QPainterPath bolt;
        bolt.moveTo(c.x() + 9, c.y() - 31);
        bolt.lineTo(c.x() - 13, c.y() + 2);
        bolt.lineTo(c.x() - 1, c.y() + 2);
        bolt.lineTo(c.x() - 10, c.y() + 31);
        bolt.lineTo(c.x() + 15, c.y() - 5);
        bolt.lineTo(c.x() + 3, c.y() - 5);
        bolt.lineTo(c.x() + 14, c.y() - 31);
        bolt.closeSubpath();
        inkShape(p, bolt, col.primary);
        break;
    }
    case 3: { // target rings
        inkShape(p, disc, col.primary, 1.6);
        inkShape(p, circlePath(c, r * 0.72), col.secondary, 1.0);
        inkShape(p, circlePath(c, r * 0.44), col.primary, 1.0);
        inkShape(p, circlePath(c, r * 0.18), col.accent, 1.0);
        break;
    }
    case 4: { // lozenge
        QPainterPath outer;
        outer.moveTo(c.x(), c.y() - 38);
        outer.lineTo(c.x() + 28, c.y());
        outer.lineTo(c.x(), c.y() + 38);
        outer.lineTo(c.x() - 28, c.y());
        outer.closeSubpath();
        inkShape(p, outer, col.primary, 1.6);
        // The outline is moved to the origin first, because around scales about the origin and
        // then places the result at c. The inner lozenge is 23.6 high and 17.4 wide, measured from
        // the centre.
        inkShape(p, around(c, 0, 0.62).map(outer.translated(-c)), col.secondary);
        inkShape(p, circlePath(c, 5), col.accent);
        break;
    }
    case 5: { // a card suit on a shield
        const QPainterPath shield = shieldPath(QRectF(c.x() - 29, c.y() - 35, 58, 72));
        inkShape(p, shield, col.secondary, 1.6);
        // The tens choose the suit, since the last digit is 5 for every number that gets here: 5
        // is a spade, 15 a heart, 25 a club, 35 a diamond, and 45 a spade again.
        inkShape(p, suitPath((number / emblemDesignCount) % 4, c + QPointF(0, -1), 21), col.primary);
        break;
    }
    case 6: { // a band across a disc
        inkShape(p, disc, col.secondary, 1.6);
        QPainterPath band;
        // Longer than the disc on both sides, so that after the turn its ends lie outside the clip
        // and their outline does not show.
        band.addRect(QRectF(-r - 2, -9, 2 * r + 4, 18));
        p.save();
        p.setClipPath(disc);
        inkShape(p, around(c, -40).map(band), col.primary);
        p.restore();
        inkShape(p, starPath(c + QPointF(-13, -14), 8, 3.3, 5), col.accent, 1.0);
        inkShape(p, starPath(c + QPointF(13, 14), 8, 3.3, 5), col.accent, 1.0);
        p.strokePath(disc, pen(outlineInk, 1.6));
        break;
    }
    case 7: { // checkers
        inkShape(p, disc, col.secondary, 1.6);
        p.save();
        p.setClipPath(disc);
        // Six squares across the diameter, each 68 / 6 or about 11.3 wide. Only half of them are
        // painted; the disc's own colour supplies the others.
        const qreal step = 2 * r / 6;
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                if ((i + j) % 2 == 0)
                    p.fillRect(QRectF(c.x() - r + i * step, c.y() - r + j * step, step, step), col.primary);
        p.restore();
        p.strokePath(disc, pen(outlineInk, 1.6));
        p.strokePath(circlePath(c, r - 2.5), pen(col.accent, 2.0));
        break;
    }
    case 8: { // propeller
        inkShape(p, disc, col.primary, 1.6);
        QPainterPath blade;
        blade.moveTo(-2.5, 0);
        blade.cubicTo(-6.5, -9, -6, -22, -3.5, -28.5);
        blade.quadTo(0.5, -31.5, 3.2, -28);
        blade.cubicTo(4.5, -20, 3.5, -9, 2.5, 0);
        blade.closeSubpath();
        QPainterPath propeller;
        propeller.setFillRule(Qt::WindingFill);
        propeller.addPath(around(c, 40).map(blade));
        // The same blade half a turn further on, which makes the two point in opposite directions.
        propeller.addPath(around(c, 220).map(blade));
        inkShape(p, propeller.simplified(), col.secondary);
        inkShape(p, circlePath(c, 5.5), col.accent, 1.0);
        p.fillPath(circlePath(c, 1.6), outlineInk);
        break;
    }
    default: { // the squadron's number in a ring
        inkShape(p, disc, col.primary, 1.6);
        inkShape(p, circlePath(c, r - 6), col.secondary, 1.0);
        const QString text = QString::number(number);
        // Three or more digits need the smaller type to stay inside the ring. The numbers that
        // reach this design end in 9, so 99 is the last one in the large type.
        const int size = text.size() > 2 ? 24 : 32;
        inkShape(p, textPath(text, pixelFont(size, true, true), c), col.primary, 1.0);
        break;
    }
    }
}

void drawNeutralShield(QPainter &p, QPointF c)
{
    const QRectF box(c.x() - 30, c.y() - 37, 60, 76);
    const QPainterPath shield = shieldPath(box);
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, QColor(0xe2, 0xdc, 0xca));
    fill.setColorAt(1, QColor(0xae, 0xa5, 0x8c));
    p.strokePath(shield, pen(QColor(0x4e, 0x48, 0x38), 4.0));
    p.strokePath(shield, pen(QColor(0x8f, 0x86, 0x6c), 2.0));
    p.fillPath(shield, fill);
    const QPainterPath mark = textPath(QStringLiteral("?"), pixelFont(46, true, true), c + QPointF(0, 1));
    // A pale copy shifted down and to the right under the dark mark makes it look pressed into the
    // shield.
    p.fillPath(mark.translated(1.2, 1.2), QColor(255, 255, 255, 110));
    p.fillPath(mark, QColor(0x5e, 0x57, 0x44));
}

// Fills the entire picture with pale cloth and a border. The seed moves the threads, so emblems of
// different squadrons do not share one ground.
void drawFramedGround(QPainter &p, QSize size, quint64 seed)
{
    const QRectF all(0, 0, size.width(), size.height());
    QLinearGradient ground(0, 0, size.width(), size.height());
    ground.setColorAt(0, QColor(0xf1, 0xea, 0xd6));
    ground.setColorAt(1, QColor(0xdc, 0xd0, 0xb2));
    p.fillRect(all, ground);
    // The weave of the doped linen the emblem is painted on.
    Dice dice(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 220; ++i) {
        // Alphas of 10 to 27 out of 255 are so faint that the threads show mainly where several
        // overlap.
        p.setBrush(QColor(0x6a, 0x5a, 0x3a, 10 + dice.below(18)));
        p.drawRect(QRectF(dice.below(size.width()), dice.below(size.height()), dice.range(1, 4), 0.8));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x3a, 0x32, 0x22), 1.0));
    // The insets are chosen for the pen widths so that the three lines touch without overlapping:
    // this one covers the outermost unit, the next covers 1 to 3 and the last 3 to 4.
    p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QPen(QColor(0x6b, 0x6a, 0x45), 2.0));
    p.drawRect(all.adjusted(2, 2, -2, -2));
    p.setPen(QPen(QColor(0x3a, 0x32, 0x22, 160), 1.0));
    p.drawRect(all.adjusted(3.5, 3.5, -3.5, -3.5));
}

// ---------------------------------------------------------------------------------------------
// The biplane seen from the side, nose to the right, 100 units long.

void drawBiplaneSide(QPainter &p, const QTransform &t, const QColor &color)
{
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
    p.drawPath(t.map(body));
    // The determinant is the factor by which areas grow, so its root is the scale, even when the
    // transform also turns. A scale of 0.5 gives struts 0.75 wide and a propeller of 1.2; the
    // minimum widths keep the lines from fading away when the aircraft is drawn smaller.
    const qreal scale = std::sqrt(std::abs(t.determinant()));
    p.setPen(pen(color, std::max(0.7, scale * 1.5)));
    const QList<QLineF> struts = {
        {55, 17, 51, 44},  {58, 17, 54, 44},  {77, 16.5, 73, 43}, {80, 16.5, 76, 43},
        {70, 30.5, 68, 16}, {79, 30, 77, 16}, {74, 46, 78, 56},   {86, 46, 78, 56},
        {8, 40, 5, 45},
    };
    for (const QLineF &s : struts)
        p.drawLine(t.map(s));
    // The propeller blade seen edge on.
    p.setPen(pen(color, std::max(0.8, scale * 2.4)));
    p.drawLine(t.map(QLineF(98, 19, 98, 58)));
}

} // namespace

// ---------------------------------------------------------------------------------------------

QImage serviceInsignia(int service)
{
    // An unknown service gives a null image, which callers can tell with isNull. The check also
    // guarantees that the default branch below stands for a real service.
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

// Assembles ribbon, suspension and badge from the top down on one canvas. A code out of range
// gives a null image. The parts overlap slightly, so the order hides the ends: the bar covers the
// ribbon's lower edge at y = 34.5, and the badge is painted after the ring.
QImage medal(int code)
{
    if (code < 0 || code >= medalDesignCount)
        return {};
    const MedalDesign d = medalDesign(code);
    QImage img = canvas(medalSize);
    QPainter p(&img);
    prepare(p);

    const QRectF ribbonBox(8.5, 1.5, 23, 33);
    drawRibbon(p, d, ribbonBox);
    const QPointF centre(20, 58.5);
    const qreal radius = 17;

    // Suspension.
    const QRectF mount(17, 33, 6, 8);
    if (d.bar) {
        const QRectF bar(7.5, 32.5, 25, 3.6);
        p.setPen(pen(outlineInk, 0.9));
        p.setBrush(metalBrush(d.metal, bar));
        p.drawRoundedRect(bar, 1.2, 1.2);
    }
    // The ring is stroked twice on the same ellipse: ink 2.4 wide, then metal 1.2 wide, which
    // leaves 0.6 of ink on both sides.
    p.setPen(pen(outlineInk, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(20, 38.5), 2.4, 2.6);
    p.setPen(pen(metalBrush(d.metal, mount), 1.2));
    p.drawEllipse(QPointF(20, 38.5), 2.4, 2.6);

    drawMedalBody(p, d, centre, radius, code);
    return img;
}

// An overlay with the size of a medal picture and the number in its lower right corner. Zero gives
// an empty transparent picture of that size and not a null image, so it can still be laid over a
// medal; values outside 0 to 9 give a null image.
QImage medalCount(int n)
{
    if (n < 0 || n > 9)
        return {};
    QImage img = canvas(medalSize);
    if (n == 0)
        return img;
    QPainter p(&img);
    prepare(p);
    const QPointF c(32.3, 71.3);
    const qreal r = 6.9;
    p.setPen(pen(QColor(0xf6, 0xee, 0xd6), 1.5));
    p.setBrush(QColor(0x2a, 0x24, 0x1c));
    p.drawEllipse(c, r, r);
    p.setPen(pen(QColor(0x2a, 0x24, 0x1c, 140), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r + 1.2, r + 1.2);
    const QPainterPath digit = textPath(QString::number(n), pixelFont(11, true), c);
    p.fillPath(digit, QColor(0xfb, 0xf4, 0xe2));
    return img;
}

QImage statusWord(int code)
{
    if (code < 0 || code >= statusWordCount)
        return {};
    // The codes 0 to 4 share one small stamp with a fixed seed, so their pictures are identical.
    if (code <= 4) {
        // Active: a small mark in the corner, so the face stays clear.
        return stamp(QStringLiteral("Actif"), QColor(0x2e, 0x6b, 0x34), QPointF(69, 91.5), QSizeF(44, 19),
                     -6, 14, 1);
    }
    static const char *const words[] = {
        "Estropié", "Tué au combat", "Amputé", "Prisonnier de guerre", "Emprisonné", "Fusillé",
    };
    // The table starts at code 5 and has six entries, up to code 10, so statusWordCount must not
    // go beyond 11 unless words are added. The accents rely on the source being read as UTF-8.
    const QString word = QString::fromUtf8(words[code - 5]);
    // These are the two codes for the dead, "Tué au combat" and "Fusillé", which get a darker red.
    const bool grave = code == 6 || code == 10;
    const QColor ink = grave ? QColor(0x7a, 0x0e, 0x14) : QColor(0xb3, 0x1b, 0x22);
    return stamp(word, ink, QPointF(47.5, 66), QSizeF(82, 40), -14, 22, quint64(code) * 7919);
}

// Drawn once per run: every sheet and panel read may fall back to them.
QImage portraitPlaceholder()
{
    // A function-local static is initialised on the first call, and safely if several threads
    // arrive together. Later calls return a QImage that shares its pixels, so they cost next to
    // nothing.
    static const QImage drawn = [] {
        PilotLook look;
        look.background = QColor(0xd8, 0xd8, 0xd8);
        look.skin = QColor(0x4c, 0x4c, 0x4c);
        look.hair = look.skin;
        look.tunic = look.skin;
        look.leather = look.skin;
        look.scarf = look.skin;
        look.goggleFrame = silver;
        look.head = PilotLook::Helmet;
        look.silhouette = true;
        QImage img = canvas(portraitSize, Qt::white);
        {
            QPainter p(&img);
            prepare(p);
            drawPilot(p, look);
        }
        // Runs after the inner scope has closed the painter, because it writes to the pixels
        // directly. A tint of 0 leaves none of the drawing's own colour.
        agePhotograph(img, 0.0, 1);
        return img;
    }();
    return drawn;
}

QImage insigniaPlaceholder()
{
    static const QImage drawn = [] {
        // Transparent around the shield, unlike squadronInsignia with a negative number, which
        // puts the same shield on the framed cloth.
        QImage img = canvas(portraitSize);
        QPainter p(&img);
        prepare(p);
        drawNeutralShield(p, QPointF(47.5, 52));
        return img;
    }();
    return drawn;
}

QImage squadronInsignia(int number)
{
    QImage img = canvas(portraitSize, Qt::white);
    QPainter p(&img);
    prepare(p);
    // A negative number wraps to a large unsigned seed, which is harmless: it just selects another
    // scatter of threads.
    drawFramedGround(p, portraitSize, quint64(number) + 11);
    const QPointF c(47.5, 52.5);
    if (number < 0)
        drawNeutralShield(p, c);
    else
        drawEmblem(p, number, c);
    return img;
}

// Rolls a sitter from the dice, draws him and ages the print. The rolls come from one sequence, so
// adding, removing or moving one changes what follows it in every existing portrait; a new trait
// is best rolled after the others.
QImage pilotPortrait(int seed, int nationality)
{
    // Packs both values into one seed without collisions for nationalities 0 to 3: seed 10 and
    // nationality 2 give 42. Going through quint32 keeps a negative seed from being extended to 64
    // bits.
    Dice dice(quint64(quint32(seed)) * 4 + quint64(nationality & 3));
    static const QColor skins[] = {QColor(0xe8, 0xc4, 0xa4), QColor(0xd8, 0xac, 0x88), QColor(0xf0, 0xd2, 0xb8),
                                   QColor(0xc4, 0x92, 0x6c), QColor(0xe0, 0xb8, 0x96), QColor(0x9c, 0x6c, 0x4a)};
    static const QColor hairs[] = {QColor(0x2a, 0x1e, 0x16), QColor(0x5a, 0x3c, 0x22), QColor(0xb8, 0x94, 0x58),
                                   QColor(0x8a, 0x4a, 0x26), QColor(0x3e, 0x2e, 0x22), QColor(0x86, 0x82, 0x7a)};
    static const QColor leathers[] = {QColor(0x6a, 0x42, 0x22), QColor(0x3a, 0x2a, 0x1e), QColor(0x9a, 0x6e, 0x3e),
                                      QColor(0x26, 0x22, 0x20), QColor(0x7e, 0x52, 0x2e)};
    static const QColor backgrounds[] = {QColor(0xb4, 0xae, 0xa0), QColor(0xc8, 0xb8, 0x98), QColor(0x8a, 0x8e, 0x94),
                                         QColor(0xa4, 0x98, 0x84), QColor(0x9c, 0xa4, 0x9a), QColor(0xd0, 0xc8, 0xb4)};
    static const QColor lenses[] = {QColor(0x3c, 0x50, 0x48), QColor(0x8a, 0x6a, 0x2a), QColor(0x40, 0x44, 0x5a),
                                    QColor(0x56, 0x5a, 0x50)};
    static const QColor scarves[] = {QColor(0xf4, 0xf0, 0xe6), QColor(0xe8, 0xdc, 0xc0), QColor(0xc8, 0xc0, 0xb0),
                                     QColor(0x8a, 0x2a, 0x2a)};

    PilotLook look;
    // The limits passed to below repeat the lengths of the tables above and have to be changed
    // together with them.
    look.skin = skins[dice.below(6)];
    look.hair = hairs[dice.below(6)];
    look.leather = leathers[dice.below(5)];
    look.background = backgrounds[dice.below(6)];
    look.lens = lenses[dice.below(4)];
    look.scarf = scarves[dice.below(4)];
    // A third of the sitters get silver. The second roll happens only for the others and splits
    // them evenly, so leather and gold also come to a third each.
    look.goggleFrame = dice.below(3) == 0 ? silver : (dice.below(2) ? leatherMetal : gold);
    // The factor runs from 90 to 114 percent; below 100 lighter darkens. It gives uniforms of one
    // nation slightly different shades.
    look.tunic = uniformOf(nationality).lighter(90 + dice.below(25));
    const int headRoll = dice.below(20);
    // Out of twenty: 0 to 8 a helmet, 9 to 11 a helmet with the goggles down, 12 to 16 a cap, 17
    // to 19 a bare head.
    look.head = headRoll < 9 ? PilotLook::Helmet
              : headRoll < 12 ? PilotLook::HelmetGogglesDown
              : headRoll < 17 ? PilotLook::Cap
                              : PilotLook::Bare;
    // The second roll is skipped for other nationalities, as the one for the coat is for a cap, so
    // these conditions also decide where the following rolls stand in the sequence. Swapping the
    // operands would change the portraits.
    look.kepi = nationality == 1 && dice.below(2) == 0;
    look.flyingCoat = look.head != PilotLook::Cap && dice.below(3) == 0;
    // Seven outcomes for four styles: 4 to 6 fall back to 0, so four sitters in seven are
    // clean-shaven and the three moustaches get one in seven each.
    look.moustache = dice.below(7);
    if (look.moustache > 3)
        look.moustache = 0;
    look.faceWidth = dice.range(28.5, 33);
    look.faceHeight = dice.range(38, 42);
    look.shift = dice.range(-2.5, 2.5);

    QImage img = canvas(portraitSize, Qt::white);
    {
        QPainter p(&img);
        prepare(p);
        drawPilot(p, look);
    }
    // The grain takes its seed from the same dice, so portraits differ in their grain too, and a
    // given seed still repeats its own.
    agePhotograph(img, 0.3, dice.next());
    return img;
}

QImage appIcon(int size)
{
    if (size <= 0)
        return {};
    QImage img = canvas(QSize(size, size));
    QPainter p(&img);
    prepare(p);
    // The icon is drawn in a square of 64 units and scaled to the size asked for, line widths
    // included: at 32 pixels a line of 1.0 is half a pixel wide.
    p.scale(size / 64.0, size / 64.0);
    const QPointF c(32, 32);
    p.setPen(pen(outlineInk, 1.6));
    p.setBrush(QColor(0xa4, 0x26, 0x2c));
    p.drawEllipse(c, 30.5, 30.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0xea, 0xdc));
    p.drawEllipse(c, 21, 21);
    p.setBrush(QColor(0x24, 0x42, 0x7a));
    p.drawEllipse(c, 11.5, 11.5);
    QRadialGradient shine(QPointF(22, 18), 40);
    shine.setColorAt(0, QColor(255, 255, 255, 70));
    shine.setColorAt(1, QColor(0, 0, 0, 60));
    p.setBrush(shine);
    p.drawEllipse(c, 30.5, 30.5);
    const QTransform t = planTransform(QPointF(32, 33), 0, 0.9);
    // Drawn twice in the same place: the first time with a wide pale line, the second with a
    // narrow dark one. What is left of the pale line forms a light edge that separates the
    // aircraft from the roundel.
    drawBiplanePlan(p, t, QColor(0x4a, 0x4a, 0x30), QColor(0xf4, 0xee, 0xdc), 2.2);
    drawBiplanePlan(p, t, QColor(0x4a, 0x4a, 0x30), QColor(0x1e, 0x1c, 0x12), 1.0);
    return img;
}

QImage toolbarOpen()
{
    QImage img = canvas(toolbarIconSize);
    QPainter p(&img);
    prepare(p);
    QPainterPath back;
    back.moveTo(2.5, 5.5);
    back.lineTo(9, 5.5);
    back.lineTo(11, 7.5);
    back.lineTo(19.5, 7.5);
    back.lineTo(19.5, 19.5);
    back.lineTo(2.5, 19.5);
    back.closeSubpath();
    p.setPen(pen(outlineInk, 1.0));
    p.setBrush(QColor(0xb0, 0x88, 0x40));
    p.drawPath(back);
    // The sheet is painted between the two halves of the folder, so the front flap hides its lower
    // part.
    p.setBrush(QColor(0xf6, 0xf1, 0xe2));
    p.drawRect(QRectF(5, 9, 12, 6));
    p.setPen(pen(QColor(0x9a, 0x90, 0x7a), 0.7));
    p.drawLine(QPointF(7, 11), QPointF(15, 11));
    p.drawLine(QPointF(7, 13), QPointF(13, 13));
    QPainterPath front;
    front.moveTo(5.5, 11.5);
    front.lineTo(22.5, 11.5);
    front.lineTo(19.5, 19.5);
    front.lineTo(2.5, 19.5);
    front.closeSubpath();
    QLinearGradient flap(0, 11.5, 0, 19.5);
    flap.setColorAt(0, QColor(0xee, 0xd2, 0x8a));
    flap.setColorAt(1, QColor(0xc8, 0x9c, 0x4c));
    p.setPen(pen(outlineInk, 1.0));
    // The flap shares its lower edge with the back but leans to the right at the top, which makes
    // the folder look open.
    p.setBrush(flap);
    p.drawPath(front);
    return img;
}

QImage toolbarExit()
{
    QImage img = canvas(toolbarIconSize);
    QPainter p(&img);
    prepare(p);
    // Door frame with the dark doorway, and the door swung open towards us.
    p.setPen(pen(outlineInk, 1.0));
    p.setBrush(QColor(0x2e, 0x26, 0x1c));
    p.drawRect(QRectF(3.5, 2.5, 11, 19));
    QPainterPath door;
    // The door hangs on the left side of the frame, and its free edge is lower at both ends than
    // the hinge, which makes it appear to swing forward. It covers only part of the dark opening.
    door.moveTo(3.5, 2.5);
    door.lineTo(10, 4.5);
    door.lineTo(10, 23);
    door.lineTo(3.5, 21.5);
    door.closeSubpath();
    QLinearGradient wood(3.5, 0, 10, 0);
    wood.setColorAt(0, QColor(0xb8, 0x80, 0x48));
    wood.setColorAt(1, QColor(0x8a, 0x56, 0x2a));
    p.setBrush(wood);
    p.drawPath(door);
    p.setPen(Qt::NoPen);
    p.setBrush(metalBrush(gold, QRectF(7, 12, 3, 3)));
    p.drawEllipse(QPointF(8.6, 13.2), 0.9, 0.9);
    // The way out.
    QPainterPath arrow;
    arrow.moveTo(11, 10.5);
    arrow.lineTo(17, 10.5);
    arrow.lineTo(17, 7.5);
    arrow.lineTo(22.5, 12.5);
    arrow.lineTo(17, 17.5);
    arrow.lineTo(17, 14.5);
    arrow.lineTo(11, 14.5);
    arrow.closeSubpath();
    p.setPen(pen(outlineInk, 1.0));
    p.setBrush(QColor(0x4e, 0x7a, 0x38));
    p.drawPath(arrow);
    return img;
}

QImage toolbarPreferences()
{
    QImage img = canvas(toolbarIconSize);
    QPainter p(&img);
    prepare(p);
    const QPointF c(12, 12);
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        // Each tooth: rise, top, fall, root.
        const qreal a = qDegreesToRadians(i * 360.0 / (teeth * 4) - 90 - 360.0 / (teeth * 8));
        // Four corners make a tooth: the first and last lie on the root circle of 8.0, the two
        // between on the outer circle of 10.8. Eight teeth need 32 corners, 11.25 degrees apart.
        const qreal r = (i % 4 == 1 || i % 4 == 2) ? 10.8 : 8.0;
        const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * r;
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    // Cutting the hole out of the path, and not painting over it, leaves it transparent, so the
    // toolbar shows through.
    gear = gear.subtracted(circlePath(c, 3.4));
    p.setPen(pen(outlineInk, 1.0));
    p.setBrush(metalBrush(silver, QRectF(1, 1, 22, 22)));
    p.drawPath(gear);
    p.setPen(pen(silver.dark, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 5.6, 5.6);
    return img;
}

// A landscape at dusk built from the sky forwards: sun, clouds, hills, fields, trees, aircraft and
// title. Later layers hide the loose edges of earlier ones. Most positions are fixed numbers, so a
// different aboutPictureSize would need them revised.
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
    // One unit taller than the sky, so that no white line can show where the fields begin.
    p.fillRect(QRectF(0, 0, w, horizon + 1), sky);

    // Low sun with its glow.
    const QPointF sun(48, horizon);
    QRadialGradient glow(sun, 50);
    glow.setColorAt(0, QColor(0xff, 0xe0, 0x9a, 200));
    glow.setColorAt(1, QColor(0xff, 0xe0, 0x9a, 0));
    p.fillRect(QRectF(0, 0, w, horizon), glow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfb, 0xd6, 0x84));
    // The sun is centred on the horizon; its lower half vanishes under the hills and fields
    // painted after it.
    p.drawEllipse(sun, 11, 11);

    // A few streaks of cloud, lit from below.
    const QRectF clouds[] = {{70, 46, 64, 5}, {16, 58, 46, 4}, {100, 62, 56, 4}};
    for (const QRectF &cloud : clouds) {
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
    const QPointF vanish(60, horizon - 40);
    // The strips get deeper towards the viewer, 5, 7, 10 and then 18 units, which gives the ground
    // its perspective.
    const qreal rows[] = {horizon, horizon + 5, horizon + 12, horizon + 22, horizon + 40};
    for (int row = 0; row < 4; ++row) {
        const qreal y0 = rows[row];
        const qreal y1 = rows[row + 1];
        for (int col = -6; col < 10; ++col) {
            const qreal xb0 = col * 30.0;
            const qreal xb1 = xb0 + 30.0;
            auto xAt = [&](qreal xBottom, qreal y) {
                // Follows the straight line from the vanishing point to xBottom on the lower edge:
                // at y = h it returns xBottom, and the higher up y lies, the closer the result
                // comes to x = 60. Neighbouring patches therefore share their corners.
                return vanish.x() + (xBottom - vanish.x()) * (y - vanish.y()) / (h - vanish.y());
            };
            QPainterPath patch;
            patch.moveTo(xAt(xb0, y0), y0);
            patch.lineTo(xAt(xb1, y0), y0);
            patch.lineTo(xAt(xb1, y1), y1);
            patch.lineTo(xAt(xb0, y1), y1);
            patch.closeSubpath();
            // Adding 12 keeps the index positive, since col starts at -6: the first patch gives 6
            // % 5 = 1. The step of 3 for each row keeps equal colours from lining up in columns.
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
    const qreal poplars[][2] = {{112, 78}, {120, 79}, {129, 80}, {139, 81.5}, {150, 83}};
    for (const auto &tree : poplars) {
        // Trees further down the picture are nearer and so larger: a foot at y = 78 gives a height
        // of 6, one at 83 a height of 14. The ellipse is raised by half its height to stand on
        // that foot.
        const qreal height = 6 + (tree[1] - 78) * 1.6;
        p.drawEllipse(QPointF(tree[0], tree[1] - height / 2), 1.4 + (tree[1] - 78) * 0.25, height / 2);
    }

    // The biplane, climbing home.
    QTransform t;
    t.translate(84, 14);
    // A negative angle turns anticlockwise, which lifts the nose because the aircraft faces right.
    t.rotate(-7);
    t.scale(0.5, 0.5);
    drawBiplaneSide(p, t, QColor(0x16, 0x14, 0x1c));

    // Title.
    const QPainterPath title = textPath(QStringLiteral("Vazavod"), pixelFont(22, true, true), QPointF(80, 104));
    // The shadow goes under the dark edge and the brass fill, so it shows just below and to the
    // right of the letters.
    p.fillPath(title.translated(1.2, 1.4), QColor(0, 0, 0, 150));
    p.strokePath(title, pen(QColor(0x2a, 0x20, 0x14), 1.6));
    QLinearGradient brass(0, 94, 0, 114);
    brass.setColorAt(0, gold.light);
    brass.setColorAt(1, gold.mid);
    p.fillPath(title, brass);
    return img;
}

// Flattens the picture before writing, since the target format has no alpha: transparent parts
// come out in button grey and soft edges are blended into it. Returns false for a null image or
// when the file cannot be written.
bool saveBmp(const QImage &img, const QString &path)
{
    if (img.isNull())
        return false;
    QImage flat(img.size(), QImage::Format_RGB32);
    flat.fill(buttonFace);
    {
        // The scope ends the painter before the image is converted and saved.
        QPainter p(&flat);
        p.drawImage(0, 0, img);
    }
    return flat.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

} // namespace vz::pictures
