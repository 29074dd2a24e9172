#pragma once

#include <QChar>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QVector>

namespace vz {

// The user's regional formats (short date, date separator and order, decimal separator),
// read from the default QLocale so that tests can pin one.
class RegionalFormat
{
public:
    enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

    RegionalFormat();
    // The locale's forms with another short date format (in QLocale's notation): the format a
    // system's regional settings give, which tests pin.
    RegionalFormat(const QLocale &locale, const QString &shortFormat);

    QString shortDate(const QDate &date) const;
    QChar dateSeparator() const { return m_dateSeparator; }
    DateOrder dateOrder() const { return m_order; }
    // What the short format shows before its first number and after its last, quotes resolved:
    // "." in "yyyy. MM. dd.", " г." in "d.M.yyyy 'г.'"; usually empty.
    const QString &datePrefix() const { return m_datePrefix; }
    const QString &dateSuffix() const { return m_dateSuffix; }
    QChar decimalSeparator() const { return m_decimal; }

    // Fixed notation with the given decimals, rounded to at most 7 significant digits,
    // the locale's decimal separator and no digit grouping ("1250", not "1 250").
    QString fixed(double value, int decimals) const;

private:
    // A short format of numeric fields and separators, taken apart once: a sheet shows hundreds
    // of dates, and QLocale parses the format again on every call. Empty when the format holds
    // anything else (names of months or days, quotes, other digits): QLocale lays those out.
    enum class Field { Text, Day, Day2, Month, Month2, Year2, Year4 };
    struct Piece
    {
        Field field = Field::Text;
        QString text;
    };

    void takeApartShortFormat();

    QLocale m_locale;
    QString m_shortFormat;
    QVector<Piece> m_pieces;
    QChar m_dateSeparator = QLatin1Char('/');
    QString m_datePrefix;
    QString m_dateSuffix;
    DateOrder m_order = DateOrder::DayMonthYear;
    QChar m_decimal = QLatin1Char(',');
};

// The editor speaks French: a system without regional settings of its own (the C locale) gets
// the French forms of dates and numbers.
void useFrenchFormatsWithoutRegionalSettings();

} // namespace vz
