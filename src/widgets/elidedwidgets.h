#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

// Controls that never show a value cut without a sign: what does not fit is shown elided ("…"),
// and the tool tip then gives it whole, before the control's own hint.
namespace vz::ui {

// A one-line label elided in the middle (a path keeps its start and its file name).
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;
    QString shownText() const;
    QString wholeToolTip() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// A group box whose caption is elided at its end.
class ElidedGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;
    QString shownTitle() const;
    QString wholeToolTip() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int titleRoom() const;
};

// An edit that shows a value: its text is the whole value, and it is shown elided at its end
// when it does not fit (unless the user is typing in it).
class ShownValueEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;
    QString shownText() const;
    QString wholeToolTip() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;
    bool elides() const;
};

} // namespace vz::ui
