#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>

// The tools every family of pictures paints with: inks and metals, pens, paths and the
// deterministic dice. Internal to the picture libraries.
namespace vz::pictures {

inline const QColor outlineInk(0x2b, 0x22, 0x16);
inline const QColor buttonFace(0xc0, 0xc0, 0xc0);

struct Metal
{
    QColor light;
    QColor mid;
    QColor dark;
};

inline const Metal gold{QColor(0xf7, 0xe3, 0x9a), QColor(0xc9, 0x9a, 0x3c), QColor(0x6b, 0x4c, 0x14)};
inline const Metal silver{QColor(0xfb, 0xfb, 0xf6), QColor(0xb9, 0xbb, 0xb6), QColor(0x58, 0x5a, 0x58)};
inline const Metal bronze{QColor(0xea, 0xb4, 0x7e), QColor(0xa2, 0x64, 0x2e), QColor(0x4e, 0x2e, 0x10)};
inline const Metal darkBronze{QColor(0xb8, 0x8c, 0x62), QColor(0x6e, 0x4a, 0x2c), QColor(0x30, 0x1e, 0x10)};
inline const Metal leatherMetal{QColor(0xd8, 0xb0, 0x78), QColor(0x9a, 0x6c, 0x3a), QColor(0x4a, 0x30, 0x16)};

// A small deterministic generator, so that a seed always draws the same picture.
class Dice
{
public:
    explicit Dice(quint64 seed) : m_state(seed * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL) { }

    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % quint64(n)); }
    qreal unit() { return qreal(next() >> 11) / qreal(1ULL << 53); }
    qreal range(qreal low, qreal high) { return low + (high - low) * unit(); }

private:
    quint64 m_state;
};

QImage canvas(QSize size, const QColor &fill = Qt::transparent);
void prepare(QPainter &p);
QFont pixelFont(int pixelSize, bool bold, bool serif = false);
QPen pen(const QColor &color, qreal width);
QPen pen(const QBrush &brush, qreal width);
QColor mix(const QColor &a, const QColor &b, qreal t);

// Light from the upper left, as on a polished badge.
QBrush metalBrush(const Metal &m, const QRectF &r);
QBrush enamelBrush(const QColor &c, const QRectF &r);

QTransform around(QPointF centre, qreal degrees, qreal scale = 1.0);
QPainterPath starPath(QPointF c, qreal outer, qreal inner, int points, qreal startDegrees = -90);
QPainterPath circlePath(QPointF c, qreal r);
QPainterPath ellipsePath(QPointF c, qreal rx, qreal ry);
// Arms are drawn pointing up around the origin and turned into place.
QPainterPath armsAround(QPointF c, const QPainterPath &upArm, int arms, qreal scale = 1.0);
QPainterPath patteeArm(qreal r, qreal waist, qreal tip, qreal curve);
QPainterPath malteseArm(qreal r, qreal waist, qreal tip, qreal notch);
QPainterPath heartPath(QPointF c, qreal s);
QPainterPath shieldPath(const QRectF &r);

// Border, metal rim and enamel (or plain metal), the way struck and enamelled badges look.
void drawBadgeShape(QPainter &p, const QPainterPath &shape, const Metal &metal, const QColor &enamel, qreal rim);
// Text laid out as filled outlines, so it can be turned, outlined and inked like any shape.
QPainterPath textPath(const QString &text, const QFont &font, QPointF centre, qreal xScale = 1.0);

// Places the 64-unit plan view with its middle at centre.
QTransform planTransform(QPointF centre, qreal degrees, qreal scale);
// Plan view of a biplane, nose up, in a 64-unit box: on the German badge and the program's icon.
void drawBiplanePlan(QPainter &p, const QTransform &t, const QColor &body, const QColor &line, qreal lineWidth);

} // namespace vz::pictures
