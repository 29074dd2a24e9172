#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

namespace vz::ui {

// A window's control by its name, for the function that gives the window its texts in the
// language chosen: every control carries its name, so the texts need no member of their own.
template<typename W>
W *childNamed(const QObject *window, const char *name)
{
    W *child = window->findChild<W *>(QLatin1String(name));
    Q_ASSERT(child);
    return child;
}

// Calls retranslate each time the language changes (a translator installed or removed), for the
// window that gives its texts again: the one place that listens for the change.
void onLanguageChange(QWidget *window, std::function<void()> retranslate);

// Shows text, a placeholder in the language chosen, unless the control already shows a value in
// place of the placeholder it was last given: a value read from a file is never replaced.
template<typename W>
void setPlaceholder(W *control, const QString &text)
{
    const QVariant shown = control->property("vazavodPlaceholder");
    if (shown.isValid() && control->text() != shown.toString())
        return;
    control->setText(text);
    control->setProperty("vazavodPlaceholder", text);
}

} // namespace vz::ui
