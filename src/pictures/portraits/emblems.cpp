// Squadron emblems painted on linen, and the neutral shield of a squadron without one.
#include "pictures/portraits/portraits.h"

#include "pictures/painting.h"
#include "pictures/pictures.h"

#include <QLinearGradient>

namespace vz::pictures {
namespace {

// Builds a squadron's picture from its number alone. A linen ground is painted first, then either
// an emblem or, for a negative number, a neutral shield with a question mark. The number picks one
// of ten designs and one of eight colour sets, so the same number gives the same design and
// colours. Shapes are built as paths around a centre point and go through one helper that inks the
// outline before filling. The neutral shield can also be drawn alone, without the linen, as the
// placeholder.
struct EmblemColours
{
    // Not tied to one role: it is the ground of the star, ring, propeller and number designs, but
    // the figure laid on the ground in the chevron, lightning, suit, band and checker designs.
    QColor primary;
    QColor secondary;
    // Used for small details only; the chevron, star, lightning, suit and number designs ignore
    // it.
    QColor accent;
};

const QColor cream(0xef, 0xe6, 0xcc);

// The index wraps at eight, so it may be any non-negative value; a negative one would give a
// negative remainder and read before the table.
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
        {red, cream, black},  {navy, yellow, cream}, {black, cream, red},     {green, cream, yellow},
        {yellow, black, red}, {sky, cream, navy},    {maroon, yellow, cream}, {orange, black, cream},
    };
    return all[index % 8];
}

constexpr int emblemDesignCount = 10;

// Builds the suit around c, with s as roughly half its height. The parts overlap, so simplified()
// merges them into one outline with no crossing edges.
QPainterPath suitPath(int suit, QPointF c, qreal s)
{
    QPainterPath path;
    // With the default odd-even rule, the places where the club's leaves overlap would become
    // holes.
    path.setFillRule(Qt::WindingFill);
    switch (suit) {
    case 0: { // spade: a heart upside down on a stem
        // The last transform added acts first: move c to the origin, mirror vertically, move back
        // 0.15 s higher. With s = 21, a point 10 below c lands 13.15 above it.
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

// The visible outline lies wholly outside the shape: the default 1.3 gives a pen 2.6 wide, whose
// inner 1.3 the fill then hides. Filling first would leave the full stroke showing and shrink the
// coloured area.
void inkShape(QPainter &p, const QPainterPath &shape, const QColor &color, qreal outline = 1.3)
{
    // Half of the stroke lies under the fill.
    p.strokePath(shape, pen(outlineInk, 2 * outline));
    p.fillPath(shape, color);
}

void drawEmblem(QPainter &p, int number, QPointF c)
{
    const int design = number % emblemDesignCount;
    // Number 94 gives design 4 and index 9 + 282 = 291, which wraps to 3: a lozenge in green,
    // cream and yellow. Adding 10 keeps the design and moves one colour set back, so each design
    // meets all eight sets before the pairing repeats after 80 numbers.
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
            // The lowest chevron's feet reach 31 below the centre at 24 to the side, where the
            // disc ends at about 24, so they must be cut at the rim.
            p.setClipPath(disc);
            inkShape(p, chevron, col.primary);
            p.restore();
        }
        // Inked again because the clipped chevrons run right up to the disc's edge and cover it.
        p.strokePath(disc, pen(outlineInk, 1.6));
        break;
    }
    case 1: { // star
        inkShape(p, disc, col.primary, 1.6);
        p.strokePath(circlePath(c, r - 4), pen(col.secondary, 1.6));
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
        // The outline is moved to the origin first, so that scaling by 0.62 shrinks it about its
        // own centre and not about the picture's corner.
        inkShape(p, around(c, 0, 0.62).map(outer.translated(-c)), col.secondary);
        inkShape(p, circlePath(c, 5), col.accent);
        break;
    }
    case 5: { // a card suit on a shield
        const QPainterPath shield = shieldPath(QRectF(c.x() - 29, c.y() - 35, 58, 72));
        inkShape(p, shield, col.secondary, 1.6);
        // Numbers 5, 15, 25 and 35 give spade, heart, club and diamond; 45 is a spade again, but
        // in green instead of orange.
        inkShape(p, suitPath((number / emblemDesignCount) % 4, c + QPointF(0, -1), 21), col.primary);
        break;
    }
    case 6: { // a band across a disc
        inkShape(p, disc, col.secondary, 1.6);
        QPainterPath band;
        // Drawn about the origin and 72 long against a disc 68 across, so the band's square ends
        // fall outside the clip.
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
        // Six squares span the disc's bounding square, each about 11.3 wide. Only those with an
        // even i + j are painted; the others show the ground.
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
        // The blade is lopsided, so the second is a half turn of the first, not a mirror image.
        // Their roots meet at the centre, under the hub.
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
        // Three or more digits take the smaller size to fit inside the ring: 99 is drawn at 32,
        // 109 at 24.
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
    // A pale copy, shifted down and right, goes under the dark mark and shows as a light edge.
    p.fillPath(mark.translated(1.2, 1.2), QColor(255, 255, 255, 110));
    p.fillPath(mark, QColor(0x5e, 0x57, 0x44));
}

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
        p.setBrush(QColor(0x6a, 0x5a, 0x3a, 10 + dice.below(18)));
        p.drawRect(QRectF(dice.below(size.width()), dice.below(size.height()), dice.range(1, 4), 0.8));
    }
    // Without this, the frame rectangles below would be filled with the last thread's colour and
    // tint the whole linen.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x3a, 0x32, 0x22), 1.0));
    // The insets make the three frame lines touch without overlapping: they cover 0 to 1, 1 to 3
    // and 3 to 4 pixels from the edge.
    p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QPen(QColor(0x6b, 0x6a, 0x45), 2.0));
    p.drawRect(all.adjusted(2, 2, -2, -2));
    p.setPen(QPen(QColor(0x3a, 0x32, 0x22, 160), 1.0));
    p.drawRect(all.adjusted(3.5, 3.5, -3.5, -3.5));
}

} // namespace

QImage drawInsigniaPlaceholder()
{
    QImage img = canvas(portraitSize);
    QPainter p(&img);
    prepare(p);
    drawNeutralShield(p, QPointF(47.5, 52));
    return img;
}

QImage squadronInsignia(int number)
{
    QImage img = canvas(portraitSize, Qt::white);
    QPainter p(&img);
    prepare(p);
    // The ground goes down before the emblem, as it covers the whole canvas. A negative number is
    // fine as a seed: -1 converts to the largest 64-bit value and adding 11 wraps to 10.
    drawFramedGround(p, portraitSize, quint64(number) + 11);
    const QPointF c(47.5, 52.5);
    // This test keeps negative numbers out of drawEmblem, whose remainders need zero or more. Zero
    // is an ordinary squadron number and gets chevrons.
    if (number < 0)
        drawNeutralShield(p, c);
    else
        drawEmblem(p, number, c);
    return img;
}

} // namespace vz::pictures
