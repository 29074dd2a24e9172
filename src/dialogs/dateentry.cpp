#include "dateentry.h"

#include "error.h"
#include "gamedate.h"
#include "seams.h"

#include <QApplication>
#include <QTimer>

namespace vz::ui {

DateEntry::DateEntry(QWidget *parent)
    : QLineEdit(parent)
{
    const QChar sep = m_format.dateSeparator();
    // '0' is an optional digit in a Qt mask and '9' a required one; a blank is typed as a space.
    setInputMask(QStringLiteral("09") + sep + QStringLiteral("09") + sep + QStringLiteral("99; "));
}

void DateEntry::setShownDate(const QString &shown)
{
    m_referenceYear = referenceYearOf(shown, m_format);
    const QStringList parts = shown.trimmed().split(m_format.dateSeparator());
    QString fitted;
    for (int i = 0; i < 3; ++i) {
        const QString number = i < parts.size() ? parts.at(i).trimmed() : QString();
        if (i > 0)
            fitted += m_format.dateSeparator();
        fitted += number.right(2).rightJustified(2, QLatin1Char(' '));
    }
    setText(fitted);
    setModified(false);
}

bool DateEntry::checkComplete()
{
    if (hasAcceptableInput())
        return true;
    QApplication::beep();
    seams().showError(this, msg::invalidInput());
    setFocus();
    return false;
}

void DateEntry::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (isModified() && !hasAcceptableInput() && isVisible()) {
        // The focus comes back once the event that took it away is over.
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !hasAcceptableInput())
                checkComplete();
        });
    }
}

} // namespace vz::ui
