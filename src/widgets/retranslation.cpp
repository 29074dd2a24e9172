#include "widgets/retranslation.h"

#include <QEvent>
#include <QWidget>

namespace vz::ui {

namespace {

// Watches its parent for the language change that Qt sends every widget.
class LanguageWatcher : public QObject
{
public:
    LanguageWatcher(QWidget *window, std::function<void()> retranslate)
        : QObject(window), m_retranslate(std::move(retranslate))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::LanguageChange)
            m_retranslate();
        return false;
    }

private:
    std::function<void()> m_retranslate;
};

} // namespace

void onLanguageChange(QWidget *window, std::function<void()> retranslate)
{
    new LanguageWatcher(window, std::move(retranslate));
}

} // namespace vz::ui
