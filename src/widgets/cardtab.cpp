#include "widgets/cardtab.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyleOptionToolButton>

namespace vz::ui {

namespace {
const QColor Line(0x9a, 0x9a, 0x9a);
const QColor Ground(0xe4, 0xe4, 0xe4);
const QColor ChosenGround(0xfd, 0xfd, 0xf8);
const QColor HoveredGround(0xf0, 0xf0, 0xf0);
const QColor Silver(0xc0, 0xc0, 0xc0);
constexpr int Radius = 4;
constexpr int PaddingX = 6;
constexpr int PaddingY = 2;

// The ground: the outline through the middle of the one-pixel line, its top corners rounded.
QPainterPath groundPath(const QRectF &r)
{
    QPainterPath path;
    const qreal top = r.top() + 0.5;
    const qreal right = r.right() - 0.5;
    const qreal left = r.left() + 0.5;
    path.moveTo(r.left() + Radius, top);
    path.lineTo(r.right() - Radius, top);
    path.arcTo(right - 2 * Radius + 1, top, 2 * Radius - 1, 2 * Radius - 1, 90, -90);
    path.lineTo(right, r.bottom());
    path.lineTo(left, r.bottom());
    path.lineTo(left, r.top() + Radius);
    path.arcTo(left, top, 2 * Radius - 1, 2 * Radius - 1, 180, -90);
    path.closeSubpath();
    return path;
}
} // namespace

CardTab::CardTab(QWidget *parent) : QToolButton(parent)
{
    // Its ground changes under the mouse.
    setAttribute(Qt::WA_Hover);
}

void CardTab::paintEvent(QPaintEvent *)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    QPainter painter(this);
    const QRect r = rect();
    // As style sheets have it, a disabled tab is never under the mouse.
    const bool hovered = (option.state & QStyle::State_MouseOver) && (option.state & QStyle::State_Enabled);
    const QColor ground = isChecked() ? ChosenGround : hovered ? HoveredGround : Ground;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(groundPath(QRectF(r)), ground);
    // The line: right side, left side, then the top, each straight part a one-pixel rectangle and
    // each corner a quarter arc.
    const qreal w = r.width(), h = r.height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Line);
    painter.drawRect(QRectF(w - 1, Radius, 1, h - Radius));
    QPen pen(Line, 1, Qt::SolidLine, Qt::SquareCap);
    auto arc = [&](const QRectF &box, int start, int span) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen);
        painter.drawArc(box, start * 16, span * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Line);
    };
    const QSizeF corner(2 * Radius - 1, 2 * Radius - 1);
    arc(QRectF(QPointF(w - 2 * Radius + 0.5, 0.5), corner), 45, -45);
    painter.drawRect(QRectF(0, Radius, 1, h - Radius));
    arc(QRectF(QPointF(0.5, 0.5), corner), 135, 45);
    painter.drawRect(QRectF(Radius, 0, w - 2 * Radius, 1));
    arc(QRectF(QPointF(0.5, 0.5), corner), 135, -45);
    arc(QRectF(QPointF(w - 2 * Radius + 0.5, 0.5), corner), 45, 45);
    painter.setRenderHint(QPainter::Antialiasing, false);

    option.rect = r.adjusted(1 + PaddingX, 1 + PaddingY, -1 - PaddingX, -PaddingY);
    if (isChecked())
        option.font.setBold(true);
    style()->drawControl(QStyle::CE_ToolButtonLabel, &option, &painter, this);
}

void setSilverGround(QAbstractScrollArea *area)
{
    constexpr QPalette::ColorGroup Groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    constexpr QPalette::ColorRole Roles[] = {QPalette::Base, QPalette::Button, QPalette::Window};
    // The scroll bars keep the colours they had in those roles: a style sheet's engine fixes
    // theirs before the list's ground is set.
    for (QScrollBar *bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
        QPalette own = bar->palette();
        for (const auto group : Groups)
            for (const auto role : Roles)
                own.setColor(group, role, own.color(group, role));
        bar->setPalette(own);
    }
    QPalette palette = area->palette();
    for (const auto group : Groups)
        for (const auto role : Roles)
            palette.setColor(group, role, Silver);
    area->setPalette(palette);
    // The list fills its whole rectangle; the lines' area lets it show through, as under a style
    // sheet, so the list stays one unobscured widget.
    area->setAutoFillBackground(true);
    area->viewport()->setAutoFillBackground(false);
}

} // namespace vz::ui
