#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QButtonGroup;
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Every control carries the name tests find it by; these make named controls, placed by hand
// or left to a layout.
namespace vz::ui {

template<typename W>
W *named(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

template<typename W>
W *make(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *w = named<W>(parent, name);
    w->setGeometry(geometry);
    return w;
}

QLabel *label(QWidget *parent, const char *name, const QString &text);
QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &geometry);
QPushButton *button(QWidget *parent, const char *name, const QString &text);
QPushButton *button(QWidget *parent, const char *name, const QString &text, const QRect &geometry);
QLineEdit *lineEdit(QWidget *parent, const char *name, int maxLength = 32767);
QGroupBox *groupBox(QWidget *parent, const char *name, const QString &title);

// Whether Enter in the dialog presses the button.
enum class EnterKey { Presses, Ignored };
QPushButton *dialogButton(QDialog *dialog, const char *name, const QString &text, EnterKey enter);

// The button that Enter presses: it closes the dialog as accepted.
QPushButton *acceptButton(QDialog *dialog, const char *name, const QString &text, const QRect &geometry);
// A button that closes the dialog as refused; Enter never presses it.
QPushButton *rejectButton(QDialog *dialog, const char *name, const QString &text, const QRect &geometry);

// The buttons at the bottom right, in the order given.
QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons);

// One radio button per item, named after the box ("<box>Item<i>"), stacked in the box; the
// group's ids are the items' indexes.
QButtonGroup *radioGroup(QGroupBox *box, const QStringList &items);
// No button of the group checked.
void clearChoice(QButtonGroup *group);

} // namespace vz::ui
