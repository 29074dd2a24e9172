#pragma once

#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

// Small helpers shared by the tool windows, which place their controls at fixed positions.
namespace vz::ui::tools {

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

} // namespace vz::ui::tools
