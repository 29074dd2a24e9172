/*
 * Paints labels, group box captions and line edits so that text too wide for the control ends up
 * with an ellipsis. Each control works out its shown text from the current font and size when it
 * paints or a tool tip is asked for; nothing is cached, so a resize or a new text needs no
 * bookkeeping. Painting and tool tip rest on the same computation, so the tool tip gives the whole
 * value just when the painted one is cut, and other events go to the base class.
 */
#include "widgets/elidedwidgets.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QToolTip>

namespace vz::ui {

namespace {
// An empty hint adds no line break, so the tool tip has no blank last line.
QString joined(const QString &whole, const QString &hint)
{
    return hint.isEmpty() ? whole : whole + QLatin1Char('\n') + hint;
}

// Shows the tool tip a control computes; false when it has none of its own.
bool showOwnToolTip(QWidget *w, QEvent *event, const QString &tip)
{
    if (event->type() != QEvent::ToolTip || tip.isEmpty())
        return false;
    // The cast relies on the type check above: Qt delivers ToolTip events as QHelpEvent.
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, w);
    return true;
}

QString withoutMnemonics(QString text)
{
    // Doubled ampersands are parked as \x01 so that removing the single ones spares them: "R&&D
    // &List" ends as "R&D List".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}
} // namespace

// ---- ElidedLabel ----

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

QString ElidedLabel::wholeToolTip() const
{
    return shownText() == text() ? toolTip() : joined(text(), toolTip());
}

bool ElidedLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && shownText() != text())
        return showOwnToolTip(this, event, wholeToolTip());
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    // The text goes into the same contentsRect() that shownText() measured, so the elided form
    // fits.
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shownText(),
                          foregroundRole());
}

// ---- ElidedGroupBox ----

int ElidedGroupBox::titleRoom() const
{
    // From where the style starts the caption to the box's right edge.
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect label = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    // For example, a box 200 wide whose caption starts at 9 leaves 200 - 9 - 2 = 189 pixels.
    return width() - label.left() - 2;
}

QString ElidedGroupBox::shownTitle() const
{
    const QString plain = withoutMnemonics(title());
    const QString elided = fontMetrics().elidedText(plain, Qt::ElideRight, titleRoom());
    // A caption that fits keeps its mnemonic. An elided one has lost it, and its literal
    // ampersands are doubled again, or the style would take them for mnemonics.
    return elided == plain ? title() : QString(elided).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString ElidedGroupBox::wholeToolTip() const
{
    return shownTitle() == title() ? toolTip() : joined(withoutMnemonics(title()), toolTip());
}

bool ElidedGroupBox::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && shownTitle() != title())
        return showOwnToolTip(this, event, wholeToolTip());
    return QGroupBox::event(event);
}

void ElidedGroupBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // Only the style option gets the cut caption; title() stays whole for the tool tip and for the
    // next paint.
    option.text = shownTitle();
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

// ---- ShownValueEdit ----

QRect ShownValueEdit::textRect() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    r = r.marginsRemoved(textMargins());
    // QLineEdit keeps two pixels on each side of its text.
    return r.adjusted(2, 1, -2, -1);
}

bool ShownValueEdit::elides() const
{
    // A read-only edit elides even with the focus; an editable one stops while focused, so the
    // user works on the real text.
    return (isReadOnly() || !hasFocus()) && fontMetrics().horizontalAdvance(text()) > textRect().width();
}

QString ShownValueEdit::shownText() const
{
    return elides() ? fontMetrics().elidedText(text(), Qt::ElideRight, textRect().width()) : text();
}

QString ShownValueEdit::wholeToolTip() const
{
    return elides() ? joined(text(), toolTip()) : toolTip();
}

bool ShownValueEdit::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && elides())
        return showOwnToolTip(this, event, wholeToolTip());
    return QLineEdit::event(event);
}

void ShownValueEdit::paintEvent(QPaintEvent *event)
{
    // The base class must paint an edit in use, with its cursor, selection and scrolling.
    if (!elides()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect r = textRect();
    painter.setClipRect(r);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // visualAlignment() swaps left and right for right-to-left layouts; the vertical part is
    // dropped because the text is centred vertically below.
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    painter.drawText(r, int(horizontal | Qt::AlignVCenter), shownText());
}

} // namespace vz::ui
