#pragma once

#include "regionalformat.h"

#include <QLineEdit>

namespace vz::ui {

// The date entry of the date dialogs: day, month and two-digit year in the order and with the
// separator of the short date format. The first digit of the first two fields may stay blank;
// the four others are required, and once the user changed the entry it keeps the focus while
// one of them is empty.
class DateEntry : public QLineEdit
{
    Q_OBJECT

public:
    explicit DateEntry(QWidget *parent = nullptr);

    // Fits a shown date into the three fields (right-aligned, last two digits of the year) and
    // remembers its year as the one that completes a typed two-digit year.
    void setShownDate(const QString &shown);
    int referenceYear() const { return m_referenceYear; }
    // The text as typed, blanks included.
    QString typedText() const { return displayText(); }
    // When a required position is empty: beeps, tells the user and keeps the focus.
    bool checkComplete();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    RegionalFormat m_format;
    int m_referenceYear = 1918;
};

} // namespace vz::ui
