#pragma once

#include "campaign/regionalformat.h"

#include <QLineEdit>

namespace vz::ui {

// The date entry of the date dialogs: day, month and two-digit year in the order and with the
// separator of the short date format. An empty position shows as '_' and reads as a blank. The
// first digit of the day and of the month may stay blank; the four others are required, and once
// the user changed the entry it keeps the focus while one of them is empty. Escape puts back the text
// the entry was given and lets the dialog cancel.
class DateEntry : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr QChar Blank = QLatin1Char('_');

    explicit DateEntry(QWidget *parent = nullptr);

    // Fits a shown date into the three fields (right-aligned, last two digits of the year) and
    // remembers its year as the one that completes a typed two-digit year.
    void setShownDate(const QString &shown);
    int referenceYear() const { return m_referenceYear; }
    // The text as typed, an empty position read as a blank.
    QString typedText() const;
    // When a required position is empty: beeps, tells the user and keeps the focus.
    bool checkComplete();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    RegionalFormat m_format;
    int m_referenceYear = 1918;
    QString m_given;          // the text setShownDate put in, which Escape restores
    bool m_reporting = false; // an error box is up: the focus it takes is no reason for another
};

} // namespace vz::ui
