/*
 * Lays out checkable buttons as tabs in wrapping rows above a framed scroll area. setTabs()
 * matches the buttons to the captions, selects the first and calls layoutTabs(), which resizing
 * also runs; the strip height computed there places both the page area and the frame that
 * paintEvent() draws. A click reaches tabChanged through the button group, while a selection made
 * in code stays silent.
 */
#include "app/pilottabcontrol.h"

#include "widgets/cardtab.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollArea>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace vz::ui {

namespace {
constexpr int TabHeight = 22;
constexpr int TabPadding = 14;
} // namespace

PilotTabControl::PilotTabControl(QWidget *parent)
    : QWidget(parent),
      m_group(new QButtonGroup(this)),
      m_strip(new QWidget(this)),
      m_page(new QWidget),
      m_pageArea(new QScrollArea(this))
{
    m_group->setExclusive(true);
    m_page->setObjectName(QStringLiteral("PilotSheetPage"));
    m_pageArea->setObjectName(QStringLiteral("PilotSheetArea"));
    m_pageArea->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the page here, which is why the page was made without a
    // parent.
    m_pageArea->setWidget(m_page); // sized by its owner
    // idClicked comes from clicks only, not from setChecked(), and a click on the tab already
    // chosen is dropped here.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        if (id == m_current)
            return;
        m_current = id;
        emit tabChanged(id);
    });
}

void PilotTabControl::setTabs(const QStringList &captions)
{
    // The tabs of the same roster read again (after each edit) are kept, only their names change.
    while (m_buttons.size() > captions.size())
        delete m_buttons.takeLast();
    m_captions = captions;
    for (int i = 0; i < captions.size(); ++i) {
        if (i == m_buttons.size()) {
            auto *button = new CardTab(m_strip);
            button->setObjectName(QStringLiteral("PilotTab%1").arg(i));
            button->setCheckable(true);
            button->setAutoRaise(false);
            button->setFocusPolicy(Qt::TabFocus);
            // The id is the button's index; it stays so because buttons are added and removed only
            // at the end of the list.
            m_group->addButton(button, i);
            m_buttons.append(button);
            button->show();
        }
        // A '&' in a name must not become an access key.
        m_buttons.at(i)->setText(QString(captions.at(i)).replace(QLatin1Char('&'), QLatin1String("&&")));
    }
    m_current = -1;
    setCurrentIndex(captions.isEmpty() ? -1 : 0);
    layoutTabs();
}

void PilotTabControl::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_buttons.size()) {
        m_current = -1;
        return;
    }
    m_current = index;
    m_buttons.at(index)->setChecked(true);
}

QAbstractButton *PilotTabControl::tabButton(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

void PilotTabControl::resizeEvent(QResizeEvent *)
{
    layoutTabs();
}

void PilotTabControl::layoutTabs()
{
    int x = 2;
    int y = 0;
    const int available = width() - 4;
    // Sized for the bold text of the chosen tab, so that choosing a tab never clips its name.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (QAbstractButton *button : std::as_const(m_buttons)) {
        const int w = qMin(available, metrics.horizontalAdvance(button->text()) + TabPadding + 4);
        // With a width of 204, available is 200: tabs 90 wide go at 2 and 92, and the third (182 +
        // 90 > 200) starts a new row. The x > 2 test keeps a tab as wide as the row from leaving
        // an empty row before it.
        if (x + w > available && x > 2) {
            x = 2;
            y += TabHeight;
        }
        button->setGeometry(x, y, w, TabHeight);
        x += w;
    }
    m_stripHeight = m_buttons.isEmpty() ? 0 : y + TabHeight;
    m_strip->setGeometry(0, 0, width(), m_stripHeight);
    // Inset by 2 pixels on each side, so that the frame painted around it stays visible.
    m_pageArea->setGeometry(2, m_stripHeight + 2, width() - 4, height() - m_stripHeight - 4);
    update();
}

void PilotTabControl::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(0, m_stripHeight, width(), height() - m_stripHeight);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

} // namespace vz::ui
