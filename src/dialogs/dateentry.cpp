#include "dialogs/dateentry.h"

#include "campaign/error.h"
#include "campaign/gamedate.h"
#include "widgets/seams.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

namespace vz::ui {

DateEntry::DateEntry(QWidget *parent) : QLineEdit(parent)
{
    const QChar sep = m_format.dateSeparator();
    // '0' is an optional digit in a Qt mask and '9' a required one: the day and the month may be
    // shown with one digit, wherever the format puts the year.
    const bool yearFirst = m_format.dateOrder() == RegionalFormat::DateOrder::YearMonthDay;
    const QString first = yearFirst ? QStringLiteral("99") : QStringLiteral("09");
    const QString last = yearFirst ? QStringLiteral("09") : QStringLiteral("99");
    setInputMask(first + sep + QStringLiteral("09") + sep + last + QLatin1Char(';') + Blank);
}

void DateEntry::setShownDate(const QString &shown)
{
    m_referenceYear = referenceYearOf(shown, m_format);
    const auto numbers = dateNumbersAsShown(shown, m_format);
    QString fitted;
    for (int i = 0; i < 3; ++i) {
        const QString number = numbers ? (*numbers)[i] : QString();
        if (i > 0)
            fitted += m_format.dateSeparator();
        fitted += number.right(2).rightJustified(2, Blank);
    }
    setText(fitted);
    setModified(false);
    m_given = displayText();
}

QString DateEntry::typedText() const
{
    return displayText().replace(Blank, QLatin1Char(' '));
}

bool DateEntry::checkComplete()
{
    if (hasAcceptableInput())
        return true;
    QApplication::beep();
    {
        const QScopedValueRollback reporting(m_reporting, true);
        // The core's text, said in the language chosen.
        seams().showError(this, tr("Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications"));
    }
    setFocus();
    return false;
}

void DateEntry::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // What the error box promises: the changes are abandoned, and the dialog cancels.
        setText(m_given);
        setModified(false);
        event->ignore();
        return;
    }
    if (event->text() == QLatin1String(" ")) {
        // A blank is typed as a space, as the game's own date entries take it.
        QKeyEvent blank(event->type(), event->key(), event->modifiers(), QString(Blank));
        QLineEdit::keyPressEvent(&blank);
        event->setAccepted(blank.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateEntry::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Only a move to another control of the dialog is refused: not the error box's own window,
    // nor a menu.
    const Qt::FocusReason reason = event->reason();
    if (m_reporting || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (isModified() && !hasAcceptableInput() && isVisible()) {
        // The focus comes back once the event that took it away is over.
        QTimer::singleShot(0, this, [this] {
            // A button that closes without writing may take the focus: it must work at the first click.
            const auto *button = qobject_cast<const QPushButton *>(QApplication::focusWidget());
            if (button && button->window() == window() && !button->isDefault())
                return;
            if (isVisible() && !hasAcceptableInput() && !m_reporting)
                checkComplete();
        });
    }
}

} // namespace vz::ui
