#pragma once

#include "campaign/regionalformat.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace vz {

// Day numbers: 2415018 is 30 December 1899, each later day one more.
QDate dateFromDayNumber(qint64 dayNumber);
qint64 dayNumberFromDate(const QDate &date);

// A day number as the windows show it: the short date, or "?" outside the years 1 to 9999.
QString shownDayNumber(qint64 dayNumber, const RegionalFormat &format);
bool isDisplayableDate(const QDate &date);

// Date triple text: day/month/year, day and month with a "0" in front when below 10
// (signed: -1 gives 0-1), the year unpadded, then two blanks.
QString ReadGameDate(qint32 month, qint32 day, qint32 year);
// The same text at the end of out: a line that starts with a date is made as one string.
void appendGameDate(QString &out, qint32 month, qint32 day, qint32 year);
// The same text into out, which holds GameDateTextLength bytes at least (Latin-1); returns its end.
constexpr int GameDateTextLength = 3 * 12 + 4;
char *writeGameDate(char *out, qint32 month, qint32 day, qint32 year);

// The year with the given last two digits that lies nearest the reference year; a tie goes to the later year.
int completeTwoDigitYear(int twoDigits, int referenceYear);

// Year used when an entry starts from no date (the date converter).
constexpr int DefaultReferenceYear = 1918;

// The three numbers of a date text, in the order the short format shows them, each without its
// blanks; the format's own text before the first number and after the last may be there or not.
// Nothing when the text holds no three numbers of one to four digits.
std::optional<std::array<QString, 3>> dateNumbersAsShown(const QString &text, const RegionalFormat &format);

// A typed date: three numbers in the order and with the separator of the short date format, as
// dateNumbersAsShown reads them. One or two year digits are completed by completeTwoDigitYear;
// three or four are taken as they stand. Nothing when the text is no existing date.
std::optional<QDate> parseTypedDate(const QString &text, int referenceYear, const RegionalFormat &format);

// The year of a shown date text, to use as the reference of an entry filled from it;
// DefaultReferenceYear when the text holds no readable year.
int referenceYearOf(const QString &shownDate, const RegionalFormat &format);

// Throws vz::Error("'%s' n'est pas une date et heure correcte") when the text is no date.
qint64 typedDateToDayNumber(const QString &text, int referenceYear, const RegionalFormat &format);

} // namespace vz
