#include "campaign/regionalformat.h"

#include <QLocale>

#include <charconv>
#include <cmath>

namespace vz {

RegionalFormat::RegionalFormat()
{
    const QLocale locale;
    m_shortFormat = locale.dateFormat(QLocale::ShortFormat);
    const QString decimal = locale.decimalPoint();
    if (decimal.size() == 1)
        m_decimal = decimal.at(0);

    // The separator is the first character of the short format that is not a field letter;
    // the order is that of the first letters of the three fields.
    QString order;
    bool separatorFound = false;
    for (const QChar c : m_shortFormat) {
        const QChar lower = c.toLower();
        if (lower == QLatin1Char('d') || lower == QLatin1Char('m') || lower == QLatin1Char('y')) {
            if (!order.contains(lower))
                order.append(lower);
        } else if (!separatorFound && c != QLatin1Char('\'') && !c.isSpace()) {
            m_dateSeparator = c;
            separatorFound = true;
        }
    }
    if (order.startsWith(QLatin1Char('m')))
        m_order = DateOrder::MonthDayYear;
    else if (order.startsWith(QLatin1Char('y')))
        m_order = DateOrder::YearMonthDay;
}

void useFrenchFormatsWithoutRegionalSettings()
{
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

QString RegionalFormat::shortDate(const QDate &date) const
{
    return QLocale().toString(date, m_shortFormat);
}

QString RegionalFormat::fixed(double value, int decimals) const
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");

    constexpr int Precision = 7;
    // Round to the significant digits first, then lay the value out with its decimals. The C++
    // conversions round as Qt's do and ignore the locale; QString::toDouble was most of the cost
    // of a sheet's numbers.
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, Precision);
    double rounded = 0.0;
    std::from_chars(digits, written.ptr, rounded);
    QString text;
    if (rounded != 0.0 && std::floor(std::log10(std::fabs(rounded))) + 1 > Precision) {
        // Too many integer digits for the precision: scientific notation, as the game's tools show it.
        text = QString::number(rounded, 'E', Precision - 1);
    } else {
        text = QString::number(rounded, 'f', decimals);
        if (text == QLatin1String("-0") || (text.startsWith(QLatin1Char('-')) && text.mid(1).toDouble() == 0.0))
            text = text.mid(1);
    }
    text.replace(QLatin1Char('.'), m_decimal);
    return text;
}

} // namespace vz
