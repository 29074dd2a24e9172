// The toolbar's three icons, drawn at build time and compiled into the editor (placeholders.cpp).
#include "pictures/painting.h"
#include "pictures/pictures.h"
#include "pictures/portraits/portraits.h"

#include <QLinearGradient>
#include <QtMath>

#include <cmath>

namespace vz::pictures {

QImage drawToolbarOpen()
{
    QImage img = canvas(toolbarIconSize);
    QPainter p(&img);
    prepare(p);
    QPainterPath back;
    // Corners on half pixels let the outline, one pixel wide, fill whole pixel rows and columns;
    // on whole numbers antialiasing would smear it over two.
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
    p.setBrush(QColor(0xf6, 0xf1, 0xe2));
    // The sheet stands out above the front flap, which is painted later and hides everything below
    // y 11.5.
    p.drawRect(QRectF(5, 9, 12, 6));
    p.setPen(pen(QColor(0x9a, 0x90, 0x7a), 0.7));
    p.drawLine(QPointF(7, 11), QPointF(15, 11));
    p.drawLine(QPointF(7, 13), QPointF(13, 13));
    QPainterPath front;
    // The flap shares its bottom edge with the back but its top is shifted 3 to the right, which
    // makes the folder look open.
    front.moveTo(5.5, 11.5);
    front.lineTo(22.5, 11.5);
    front.lineTo(19.5, 19.5);
    front.lineTo(2.5, 19.5);
    front.closeSubpath();
    QLinearGradient flap(0, 11.5, 0, 19.5);
    flap.setColorAt(0, QColor(0xee, 0xd2, 0x8a));
    flap.setColorAt(1, QColor(0xc8, 0x9c, 0x4c));
    p.setPen(pen(outlineInk, 1.0));
    p.setBrush(flap);
    p.drawPath(front);
    return img;
}

QImage drawToolbarExit()
{
    QImage img = canvas(toolbarIconSize);
    QPainter p(&img);
    prepare(p);
    // Door frame with the dark doorway, and the door swung open towards us.
    p.setPen(pen(outlineInk, 1.0));
    p.setBrush(QColor(0x2e, 0x26, 0x1c));
    p.drawRect(QRectF(3.5, 2.5, 11, 19));
    QPainterPath door;
    // The hinge side lies on the frame's left edge. The free edge ends at y 23, below the frame's
    // 21.5, so the door seems to come forward.
    door.moveTo(3.5, 2.5);
    door.lineTo(10, 4.5);
    door.lineTo(10, 23);
    door.lineTo(3.5, 21.5);
    door.closeSubpath();
    // Only x differs between the two ends, so the wood darkens from the hinge to the free edge.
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
    // Painted last, because it starts in the doorway just right of the door and crosses the frame
    // on its way out.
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

QImage drawToolbarPreferences()
{
    QImage img = canvas(toolbarIconSize);
    QPainter p(&img);
    prepare(p);
    const QPointF c(12, 12);
    QPainterPath gear;
    const int teeth = 8;
    // Four corners for each of the 8 teeth make 32 points, 11.25 degrees apart.
    for (int i = 0; i < teeth * 4; ++i) {
        // Each tooth: rise, top, fall, root.
        const qreal a = qDegreesToRadians(i * 360.0 / (teeth * 4) - 90 - 360.0 / (teeth * 8));
        // Corners 1 and 2 of each group lie on the tip circle, 0 and 3 on the root circle. With
        // half the pen the tips reach 11.3, inside the 12 available.
        const qreal r = (i % 4 == 1 || i % 4 == 2) ? 10.8 : 8.0;
        const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * r;
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    // Cutting the hole out of the path leaves it transparent and gives it an outline of its own.
    gear = gear.subtracted(circlePath(c, 3.4));
    p.setPen(pen(outlineInk, 1.0));
    p.setBrush(metalBrush(silver, QRectF(1, 1, 22, 22)));
    p.drawPath(gear);
    p.setPen(pen(silver.dark, 0.8));
    // Without this the ring would be filled with the metal brush and close the hole.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 5.6, 5.6);
    return img;
}

} // namespace vz::pictures
