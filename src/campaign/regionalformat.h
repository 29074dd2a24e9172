#pragma once

#include <QChar>
#include <QDate>
#include <QString>

namespace vz {

// The user's regional formats (short date, date separator and order, decimal separator),
// read from the default QLocale so that tests can pin one.
class RegionalFormat
{
public:
    enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

    RegionalFormat();

    QString shortDate(const QDate &date) const;
    QChar dateSeparator() const { return m_dateSeparator; }
    DateOrder dateOrder() const { return m_order; }
    QChar decimalSeparator() const { return m_decimal; }

    // Fixed notation with the given decimals, rounded to at most 7 significant digits,
    // the locale's decimal separator and no digit grouping ("1250", not "1 250").
    QString fixed(double value, int decimals) const;

private:
    QString m_shortFormat;
    QChar m_dateSeparator = QLatin1Char('/');
    DateOrder m_order = DateOrder::DayMonthYear;
    QChar m_decimal = QLatin1Char(',');
};

// The editor speaks French: a system without regional settings of its own (the C locale) gets
// the French forms of dates and numbers.
void useFrenchFormatsWithoutRegionalSettings();

} // namespace vz
