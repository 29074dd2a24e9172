// The fifteen medals on their ribbons, and the count drawn over a medal won more than once.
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

// Chooses the outline and the rim width in drawMedalBody, and also which decoration is laid over
// it. A new value needs a case there, or the shape stays empty.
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
    // A share of the ribbon and not pixels: drawRibbon divides by the sum, so {1, 1, 1} means
    // thirds.
    qreal width;
    QColor color;
};

// The table below fills this by position, so adding or reordering a field means going through its
// rows. An invalid QColor, written {}, stands for "none".
struct MedalDesign
{
    QList<Stripe> stripes;
    MedalShape shape;
    Metal metal;
    QColor enamel; // arms or field; invalid for plain metal
    QColor centre; // central medallion; invalid for none
    bool bar;      // suspension bar across the ribbon, else a plain ring
    // The widths of the stripes are then ignored, and their colours take turns in bands of equal
    // width.
    bool diagonal; // stripes slanted across the ribbon
    bool swords;   // crossed swords behind the badge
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

// clang-format off
MedalDesign medalDesign(int code)
{
    using namespace ribbon;
    // The codes matter beyond this table: drawDiscRelief tests for 2, and drawMedalBody for 5 and
    // 12. Renumbering a medal means changing those tests too.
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
        return {};
    }
}
// clang-format on

void drawRibbon(QPainter &p, const MedalDesign &d, const QRectF &r)
{
    qreal total = 0;
    for (const Stripe &s : d.stripes)
        total += s.width;
    p.save();
    // Needed above all for the slanted bands, which reach far beyond the ribbon. It is set before
    // the rotation, so it stays upright.
    p.setClipRect(r);
    if (d.diagonal) {
        // Stripes at 45 degrees, repeated across the ribbon.
        QTransform t;
        t.translate(r.center().x(), r.center().y());
        t.rotate(-45);
        p.setTransform(t, true);
        const qreal band = 4.0;
        int i = 0;
        // The bands cover 40 each way from the middle, while the ribbon's corners are only about
        // 20 away, so no corner stays bare at 45 degrees. The index wraps round the list of
        // colours.
        for (qreal x = -40; x < 40; x += band, ++i)
            p.fillRect(QRectF(x, -40, band, 80), d.stripes[i % d.stripes.size()].color);
        // This clears the whole transform and not just the rotation, so the function counts on a
        // painter that arrives untransformed.
        p.resetTransform();
    } else {
        qreal x = r.left();
        for (const Stripe &s : d.stripes) {
            // For code 0 the shares add up to 16, so the black middle stripe of 9 takes 23 * 9 /
            // 16, about 12.9 pixels.
            const qreal w = r.width() * s.width / total;
            // The slight overlap keeps hairline gaps from showing between neighbouring stripes.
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
    // The clip has to go before the outline is drawn, or the outer half of its line would be cut
    // away.
    p.restore();
    p.setPen(pen(outlineInk, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// r is the radius of the disc as drawn, which is 2 less than the medal's. The emblem sits 1 above
// the middle, and the medallion for code 5 is placed to match it.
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
            // 90 degrees is the bottom, since y grows downwards. Leaves stand 30, 52, 74 and 96
            // degrees from it on each side, so the last is just above the middle.
            const qreal a = qDegreesToRadians(90 + side * (30 + i * 22));
            const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * (r - 5.2);
            p.drawPath(around(at, qRadiansToDegrees(a) + 90 + side * 35).map(ellipsePath(QPointF(0, 0), 1.1, 2.3)));
        }
    }
    QPainterPath emblem;
    // Code 2 gets an upright cross whose bar lies above its middle; other discs get a five-pointed
    // star.
    if (code == 2) {
        emblem.addRect(QRectF(-1.6, -6, 3.2, 12));
        emblem.addRect(QRectF(-5, -3.6, 10, 3.2));
        emblem = around(c + QPointF(0, -1), 0).map(emblem).simplified();
    } else {
        emblem = starPath(c + QPointF(0, -1), 6.5, 2.7, 5);
    }
    // The dark stroke comes before the fill, so only its outer 0.7 remains as the edge of the
    // relief.
    p.strokePath(emblem, pen(m.dark, 1.4));
    p.fillPath(emblem, metalBrush(m, box));
}

// Must run before the badge is painted, since the badge hides the crossing. The ends lie at the
// corners of a square, so they show between the arms of an upright cross.
void drawSwords(QPainter &p, QPointF c, qreal r)
{
    for (int side = -1; side <= 1; side += 2) {
        const QPointF a = c + QPointF(-side * r, -r);
        const QPointF b = c + QPointF(side * r, r);
        p.setPen(pen(outlineInk, 2.6));
        // The light line drawn over this one leaves 0.7 of ink on each side of the blade.
        p.drawLine(a, b);
        p.setPen(pen(bronze.light, 1.2));
        p.drawLine(a, b);
        // Hilt guard near the lower end.
        const QPointF dir = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
        // dir has length 1, so the guard sits 3.5 back from the lower end and measures 5 across
        // the blade.
        const QPointF guard = b - dir * 3.5;
        const QPointF normal(-dir.y(), dir.x());
        p.setPen(pen(outlineInk, 2.2));
        p.drawLine(guard - normal * 2.5, guard + normal * 2.5);
        p.setPen(pen(bronze.mid, 1.0));
        p.drawLine(guard - normal * 2.5, guard + normal * 2.5);
    }
}

// Works from back to front: swords, the badge with its rim, the decoration of its shape, then the
// central medallion. The radius r should take in the rim as well, so the cases build their
// outlines smaller than r or set a thinner rim.
void drawMedalBody(QPainter &p, const MedalDesign &d, QPointF c, qreal r, int code)
{
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    if (d.swords)
        drawSwords(p, c, r * 0.95);

    QPainterPath shape;
    // drawBadgeShape adds this much metal outside the outline and 0.7 of ink beyond that. For a
    // cross with r = 17 the arm's 15.5 grows to 17.5.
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
        // The curve stops short of its control point: with r = 17 the control is at -18 but the
        // rounded end peaks at about -15.6.
        arm.quadTo(0, -r - 1.0, r * 0.3, -r * 0.78);
        arm.lineTo(r * 0.16, 0);
        arm.closeSubpath();
        shape = armsAround(c, arm, 4);
        break;
    }
    case MedalShape::RayedStar:
        shape = starPath(c, r - 1, r * 0.45, 8, -90);
        // Turning the second, shorter star by 22.5 degrees, half the step between points, sets its
        // rays between those of the first. The union makes one outline, so the rim does not cross
        // the inside.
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
    // Discs and the heart carry something else in the middle, so they are kept out here.
    if (d.centre.isValid() && d.shape != MedalShape::Disc && d.shape != MedalShape::Heart) {
        const qreal cr = d.shape == MedalShape::Star ? r * 0.3 : r * 0.26;
        const QPointF cc = d.shape == MedalShape::Star ? c + QPointF(0, 0.8) : c;
        // For this code the centre's colour merely has to be valid; the inner star is always
        // silver.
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
    // The gold medallion covers the middle of the star made by drawDiscRelief. Its radius of 5.2
    // against the star's 6.5 leaves the tips showing.
    if (d.shape == MedalShape::Disc && d.centre.isValid() && code == 5) {
        p.setPen(pen(gold.dark, 0.9));
        p.setBrush(metalBrush(gold, box));
        p.drawEllipse(c + QPointF(0, -1), 5.2, 5.2);
        p.setBrush(enamelBrush(d.centre, box));
        p.drawEllipse(c + QPointF(0, -1), 3.0, 3.0);
    }
}

} // namespace

// Gives a null image for an unknown code. The ribbon is painted first, then the bar and ring over
// its lower end, then the badge.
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
    // With the radius of 17 the badge starts at y 41.5, just under the ring, whose lowest point is
    // 41.1. Moving either means moving the other.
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
    // The ring is drawn twice, so the thinner metal line keeps a dark edge on both sides.
    p.setPen(pen(outlineInk, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(20, 38.5), 2.4, 2.6);
    p.setPen(pen(metalBrush(d.metal, mount), 1.2));
    p.drawEllipse(QPointF(20, 38.5), 2.4, 2.6);

    drawMedalBody(p, d, centre, radius, code);
    return img;
}

// The picture has the size of a medal, so it can be laid over one without an offset. There is room
// for one digit: beyond 0 to 9 the result is null, while 0 gives a valid canvas with nothing
// painted on it.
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

} // namespace vz::pictures
