/*
 * Builds the canvases, pens, brushes, transforms and outlines that the pictures are composed from,
 * and paints two composites, a rimmed badge and a biplane in plan. The path functions only return
 * geometry, which callers map, merge, stroke or fill. Brushes take the rectangle of the shape they
 * will fill, because their gradients lie in the same coordinates as the shape. Apart from the
 * fonts, registered once on the first request, results depend on the arguments alone. Angles are
 * in degrees and, with y pointing down, turn clockwise on screen.
 */
#include "pictures/painting.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace vz::pictures {

QImage canvas(QSize size, const QColor &fill)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage of a given size holds uninitialised pixels, so even a transparent canvas has to
    // be filled.
    img.fill(fill);
    return img;
}

void prepare(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

QFont pixelFont(int pixelSize, bool bold, bool serif)
{
    // The pictures are drawn in DejaVu. Linux has it; the Windows build carries the faces it
    // draws with (qt_add_resources beside this file), since Windows has no DejaVu of its own.
    static const bool carriedFontsAdded = [] {
        // Runs once, on the first call, and needs the QGuiApplication to exist by then. Where the
        // resource folder is absent the list is empty and the installed fonts are used.
        for (const QFileInfo &file : QDir(QStringLiteral(":/pictures-fonts")).entryInfoList(QDir::Files))
            QFontDatabase::addApplicationFont(file.filePath());
        return true;
    }();
    Q_UNUSED(carriedFontsAdded);
    QFont font(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the lettering the same whatever the dpi of the screen.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QPen pen(const QColor &color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen pen(const QBrush &brush, qreal width)
{
    return QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Blends each channel, alpha included, in a straight line: t 0 gives a and t 1 gives b. The value
// is not clamped, so callers keep t between 0 and 1.
QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QBrush metalBrush(const Metal &m, const QRectF &r)
{
    // The focal point, where the light colour sits, is moved up and to the left of the centre. For
    // a 40 by 40 box the radius is 30 and the highlight lies 11.2 left and 12 up, still inside the
    // circle.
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
    // Both shades come from the one enamel colour: lighter(150) multiplies its brightness by 1.5
    // and darker(160) divides it by 1.6.
    g.setColorAt(0.0, c.lighter(150));
    g.setColorAt(0.5, c);
    g.setColorAt(1.0, c.darker(160));
    return g;
}

// Scales about the origin first, then turns, then moves the origin to centre, so shapes passed
// through it should be drawn around (0, 0).
QTransform around(QPointF centre, qreal degrees, qreal scale)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(degrees);
    t.scale(scale, scale);
    return t;
}

QPainterPath starPath(QPointF c, qreal outer, qreal inner, int points, qreal startDegrees)
{
    QPainterPath path;
    // Tips and notches alternate, 180 / points degrees apart. Five points give ten corners at
    // steps of 36 degrees, and a start of -90 puts the first tip at the top.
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

QPainterPath armsAround(QPointF c, const QPainterPath &upArm, int arms, qreal scale)
{
    QPainterPath all;
    // united() dissolves the overlap in the middle, so that a stroke follows only the outer
    // contour and no arm's edge crosses the centre. Four arms stand 90 degrees apart; zero arms
    // give an empty path.
    for (int k = 0; k < arms; ++k)
        all = all.united(around(c, k * 360.0 / arms, scale).map(upArm));
    return all.simplified();
}

QPainterPath patteeArm(qreal r, qreal waist, qreal tip, qreal curve)
{
    QPainterPath arm;
    // The base lies below the origin, at +waist, so that turned copies overlap in the centre and
    // merge without a gap.
    arm.moveTo(-waist, waist);
    arm.quadTo(-waist - curve, -r * 0.5, -tip, -r);
    // A quadratic curve goes halfway to its control point, so the end of the arm dips by 0.3 *
    // curve in the middle.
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
    // The notch is cut from the tip towards the centre; a notch of 0 leaves the end straight.
    arm.lineTo(0, -r + notch);
    arm.lineTo(tip, -r);
    arm.lineTo(waist, waist);
    arm.closeSubpath();
    return arm;
}

QPainterPath heartPath(QPointF c, qreal s)
{
    QPainterPath h;
    // Drawn in a unit box with the point at (0, 1) and the sides at x -1 and 1, so s is half the
    // finished width.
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
    // The control point is 7% of the height down, so the top edge sags by 3.5% at its middle.
    s.quadTo(cx, r.top() + r.height() * 0.07, r.right(), r.top());
    s.lineTo(r.right(), r.top() + r.height() * 0.45);
    s.cubicTo(r.right(), r.top() + r.height() * 0.78, cx + r.width() * 0.2, r.bottom() - r.height() * 0.06, cx,
              r.bottom());
    s.cubicTo(cx - r.width() * 0.2, r.bottom() - r.height() * 0.06, r.left(), r.top() + r.height() * 0.78, r.left(),
              r.top() + r.height() * 0.45);
    s.closeSubpath();
    return s;
}

// Strokes are centred on the outline and the fill then hides their inner halves, so the order
// matters. A rim of 2 strokes 5.4 of ink and 4 of metal, of which 0.7 and 2 stay visible. The
// badge thus reaches rim + 0.7 beyond shape, room the caller has to leave on the canvas.
void drawBadgeShape(QPainter &p, const QPainterPath &shape, const Metal &metal, const QColor &enamel, qreal rim)
{
    const QRectF box = shape.boundingRect();
    p.strokePath(shape, pen(outlineInk, 2 * rim + 1.4));
    p.strokePath(shape, pen(metalBrush(metal, box), 2 * rim));
    // An invalid colour, such as a default-constructed QColor, selects plain metal instead of
    // enamel.
    p.fillPath(shape, enamel.isValid() ? enamelBrush(enamel, box) : metalBrush(metal, box));
}

QPainterPath textPath(const QString &text, const QFont &font, QPointF centre, qreal xScale)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Centring uses the box of the drawn glyphs, not the font's line height, so the text looks
    // centred, but its baseline shifts with the letters it contains.
    const QRectF box = path.boundingRect();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(xScale, 1.0);
    t.translate(-box.center().x(), -box.center().y());
    return t.map(path);
}

QTransform planTransform(QPointF centre, qreal degrees, qreal scale)
{
    QTransform t = around(centre, degrees, scale);
    // Added last and so applied first: it brings the middle of the 64-unit box to the origin,
    // about which the plan is then scaled and turned.
    t.translate(-32, -32);
    return t;
}

// Maps the paths and not the painter, so lineWidth is not scaled by t. The painter keeps the last
// pen and brush set here.
void drawBiplanePlan(QPainter &p, const QTransform &t, const QColor &body, const QColor &line, qreal lineWidth)
{
    QPainterPath lower;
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

    p.setPen(pen(line, lineWidth));
    // The lower wing goes first and darker, so that it reads as lying beneath the fuselage and the
    // upper wing, which is painted after both.
    p.setBrush(body.darker(135));
    p.drawPath(t.map(lower));
    p.setBrush(body);
    p.drawPath(t.map(tail));
    p.drawPath(t.map(fuselage));
    p.drawPath(t.map(upper));
    // The propeller, a blur across the nose.
    p.setPen(pen(line, lineWidth * 1.6));
    p.drawLine(t.map(QPointF(24, 9.5)), t.map(QPointF(40, 9.5)));
}

} // namespace vz::pictures
