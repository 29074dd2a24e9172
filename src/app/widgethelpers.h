#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

// The windows place their controls at fixed positions, each under the name tests find it by.
namespace vz::ui {

template<typename W>
W *make(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(geometry);
    return w;
}

inline QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *l = make<QLabel>(parent, name, geometry);
    l->setText(text);
    return l;
}

inline QPushButton *button(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *b = make<QPushButton>(parent, name, geometry);
    b->setText(text);
    return b;
}

// The button that Enter presses: it closes the dialog as accepted.
inline QPushButton *acceptButton(QDialog *dialog, const char *name, const QString &text, const QRect &geometry)
{
    auto *b = button(dialog, name, text, geometry);
    b->setDefault(true);
    QObject::connect(b, &QPushButton::clicked, dialog, &QDialog::accept);
    return b;
}

// A button that closes the dialog as refused; Enter never presses it.
inline QPushButton *rejectButton(QDialog *dialog, const char *name, const QString &text, const QRect &geometry)
{
    auto *b = button(dialog, name, text, geometry);
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, dialog, &QDialog::reject);
    return b;
}

} // namespace vz::ui
