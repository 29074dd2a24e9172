#include "widgets/editorstyle.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOption>

namespace vz::ui {

namespace {
// The space Fusion leaves above the frame of a group box without a title.
constexpr int FusionGroupBoxTopMargin = 3;

// Fusion's frame is a 9-patch of translucent greys that takes the window's colour beneath:
// a one-pixel border with softened corners, a fainter line inside it, and a barely darker
// inside. The same pixels, drawn.
struct Dot
{
    int dx, dy, level, alpha;
};
// The corners, from the top left one (dx from the left edge) and the top right one (dx from the
// right edge); the bottom corners are the same turned half a turn.
// clang-format off
constexpr Dot TopLeft[] = {{1, 1, 39, 13}, {2, 1, 93, 52}, {3, 1, 108, 52}, {1, 2, 98, 57}, {2, 2, 90, 31},
                           {3, 2, 0, 10}, {4, 2, 0, 8}, {1, 3, 108, 52}, {2, 3, 0, 9}, {2, 4, 0, 8}};
constexpr Dot TopRight[] = {{0, 1, 21, 12}, {1, 1, 102, 55}, {2, 1, 108, 52}, {0, 2, 91, 53}, {1, 2, 94, 30},
                            {2, 2, 0, 10}, {3, 2, 0, 8}, {0, 3, 108, 52}, {1, 3, 0, 9}, {1, 4, 0, 8}};
// clang-format on
constexpr int SmallestFrame = 10;

void drawFusionGroupBoxFrame(QPainter *p, const QRect &r)
{
    const int x0 = r.left(), y0 = r.top(), x1 = r.right(), y1 = r.bottom();
    auto grey = [](int level, int alpha) { return QColor(level, level, level, alpha); };
    // The four sides of a ring, each between the corners' own pixels.
    auto ring = [p](int left, int top, int right, int bottom, int inset, const QColor &colour) {
        p->fillRect(left + inset, top, right - left - 2 * inset + 1, 1, colour);
        p->fillRect(left + inset, bottom, right - left - 2 * inset + 1, 1, colour);
        p->fillRect(left, top + inset, 1, bottom - top - 2 * inset + 1, colour);
        p->fillRect(right, top + inset, 1, bottom - top - 2 * inset + 1, colour);
    };
    p->fillRect(QRect(QPoint(x0 + 3, y0 + 3), QPoint(x1 - 2, y1 - 2)), grey(0, 3));
    ring(x0 + 2, y0 + 2, x1 - 1, y1 - 1, 3, grey(0, 7));
    ring(x0 + 1, y0 + 1, x1, y1, 3, grey(117, 50));
    for (const Dot &d : TopLeft) {
        p->fillRect(x0 + d.dx, y0 + d.dy, 1, 1, grey(d.level, d.alpha));
        p->fillRect(x1 + 1 - d.dx, y1 + 1 - d.dy, 1, 1, grey(d.level, d.alpha));
    }
    for (const Dot &d : TopRight) {
        p->fillRect(x1 - d.dx, y0 + d.dy, 1, 1, grey(d.level, d.alpha));
        p->fillRect(x0 + 1 + d.dx, y1 + 1 - d.dy, 1, 1, grey(d.level, d.alpha));
    }
}

// The two chevrons of the menu bar's extension button, at any size, pointing away from the text.
class ExtensionArrows : public QIconEngine
{
public:
    explicit ExtensionArrows(bool rightToLeft) : m_rightToLeft(rightToLeft) { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const QSize size = actualSize(rect.size(), mode, QIcon::Off);
        const QRectF box(
            QPointF(rect.x() + (rect.width() - size.width()) / 2.0, rect.y() + (rect.height() - size.height()) / 2.0),
            QSizeF(size));
        const qreal unit = box.width() / 16.0; // drawn on a 16 × 10 grid
        QPainterPath path;
        for (const qreal x : {3.6, 10.0}) {
            path.moveTo(x, 0.5);
            path.lineTo(x + 4.0, 5.0);
            path.lineTo(x, 9.5);
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(box.topLeft());
        painter->scale(unit, unit);
        if (m_rightToLeft) {
            painter->translate(16, 0);
            painter->scale(-1, 1);
        }
        QColor colour(0x35, 0x36, 0x37);
        if (mode == QIcon::Disabled)
            colour.setAlpha(110);
        painter->setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter->drawPath(path);
        painter->restore();
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int width = qMin(size.width(), size.height() * 16 / 10);
        return QSize(width, width * 10 / 16);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(actualSize(size, mode, state));
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    QIconEngine *clone() const override { return new ExtensionArrows(m_rightToLeft); }
    QString key() const override { return QStringLiteral("vz::ExtensionArrows"); }

private:
    bool m_rightToLeft;
};
} // namespace

EditorStyle::EditorStyle(QStyle *base) : QProxyStyle(base) { }

bool EditorStyle::overFusion() const
{
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void EditorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    if (element == PE_FrameGroupBox && overFusion()) {
        // Fusion's frame starts below the title's line (and a little lower for a box without one).
        int top = FusionGroupBoxTopMargin;
        auto *box = qobject_cast<const QGroupBox *>(widget);
        if (!box || box->isCheckable() || !box->title().isEmpty())
            top += qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
        const QRect frame = option->rect.adjusted(0, top, 0, 0);
        if (frame.width() >= SmallestFrame && frame.height() >= SmallestFrame) {
            drawFusionGroupBoxFrame(painter, frame);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QIcon EditorStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton && overFusion()) {
        // As Fusion's: by the option's direction, not the widget's.
        const bool rightToLeft = (option ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        return QIcon(new ExtensionArrows(rightToLeft));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace vz::ui
