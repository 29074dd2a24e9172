#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QAbstractButton;
class QScrollArea;

namespace vz::ui {

// A tab control whose tabs wrap onto several rows when they do not fit on one
// (QTabBar only scrolls), with the page area below the tabs.
class PilotTabControl : public QWidget
{
    Q_OBJECT

public:
    explicit PilotTabControl(QWidget *parent = nullptr);

    void setTabs(const QStringList &captions); // selects the first tab
    QStringList tabs() const { return m_captions; }
    int count() const { return int(m_captions.size()); }
    int currentIndex() const { return m_current; }
    // Selects a tab without any other effect (no tabChanged).
    void setCurrentIndex(int index);
    QAbstractButton *tabButton(int index) const;

    // The area below the tabs, where the pilot sheet lies; it scrolls when the control is too
    // short for it.
    QWidget *page() const { return m_page; }
    QScrollArea *pageArea() const { return m_pageArea; }
    // The height the rows of tabs take.
    int stripHeight() const { return m_stripHeight; }

signals:
    // The user chose another tab.
    void tabChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutTabs();

    QStringList m_captions;
    QList<QAbstractButton *> m_buttons;
    QButtonGroup *m_group;
    QWidget *m_strip; // holds the tabs
    QWidget *m_page;
    QScrollArea *m_pageArea;
    int m_current = -1;
    int m_stripHeight = 0;
};

} // namespace vz::ui
