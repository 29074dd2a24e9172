/*
 * Builds named controls and the small arrangements that dialogs repeat: accept and reject buttons,
 * a button row and radio groups. The public functions are thin layers over named() and withText(),
 * and the parent passed in owns the control made.
 */
#include "widgets/widgethelpers.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vz::ui {

namespace {

template<typename W>
W *withText(QWidget *parent, const char *name, const QString &text, const QRect *geometry = nullptr)
{
    auto *w = named<W>(parent, name);
    w->setText(text);
    // Without a geometry the control is left for a layout to place.
    if (geometry)
        w->setGeometry(*geometry);
    return w;
}

} // namespace

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    return withText<QLabel>(parent, name, text);
}

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    return withText<QLabel>(parent, name, text, &geometry);
}

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    return withText<QPushButton>(parent, name, text);
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    return withText<QPushButton>(parent, name, text, &geometry);
}

QLineEdit *lineEdit(QWidget *parent, const char *name, int maxLength)
{
    auto *edit = named<QLineEdit>(parent, name);
    edit->setMaxLength(maxLength);
    return edit;
}

QGroupBox *groupBox(QWidget *parent, const char *name, const QString &title)
{
    auto *box = named<QGroupBox>(parent, name);
    box->setTitle(title);
    return box;
}

QPushButton *dialogButton(QDialog *dialog, const char *name, const QString &text, EnterKey enter)
{
    auto *b = button(dialog, name, text);
    const bool presses = enter == EnterKey::Presses;
    b->setDefault(presses);
    // Qt turns autoDefault on for push buttons inside a dialog, so it must be switched off
    // explicitly, or Enter could still press a button meant to ignore it.
    b->setAutoDefault(presses);
    return b;
}

QPushButton *acceptButton(QDialog *dialog, const char *name, const QString &text, const QRect &geometry)
{
    auto *b = dialogButton(dialog, name, text, EnterKey::Presses);
    b->setGeometry(geometry);
    QObject::connect(b, &QPushButton::clicked, dialog, &QDialog::accept);
    return b;
}

QPushButton *rejectButton(QDialog *dialog, const char *name, const QString &text, const QRect &geometry)
{
    auto *b = dialogButton(dialog, name, text, EnterKey::Ignored);
    b->setGeometry(geometry);
    QObject::connect(b, &QPushButton::clicked, dialog, &QDialog::reject);
    return b;
}

QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons)
{
    // The row has no parent yet: the caller must add it to a layout or widget, which then owns it.
    // The stretch added first pushes the buttons to the right.
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *b : buttons)
        row->addWidget(b);
    return row;
}

QButtonGroup *radioGroup(QGroupBox *box, const QStringList &items)
{
    auto *group = new QButtonGroup(box);
    // This installs the layout on the box, so the box must not have one already.
    auto *layout = new QVBoxLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), box);
        b->setObjectName(QStringLiteral("%1Item%2").arg(box->objectName()).arg(i));
        // The explicit id matters: without it QButtonGroup hands out negative ids, and checkedId()
        // could not serve as an index into items.
        group->addButton(b, i);
        layout->addWidget(b);
    }
    return group;
}

void clearChoice(QButtonGroup *group)
{
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for the loop and then restored. Afterwards checkedId() is -1.
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

} // namespace vz::ui
