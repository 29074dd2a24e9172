#include "campaign/regionalformat.h"

#include <QLocale>

#include <charconv>
#include <cmath>

namespace vz {

RegionalFormat::RegionalFormat() : RegionalFormat(QLocale(), QLocale().dateFormat(QLocale::ShortFormat)) { }

RegionalFormat::RegionalFormat(const QLocale &locale, const QString &shortFormat)
    : m_locale(locale), m_shortFormat(shortFormat)
{
    const QString decimal = locale.decimalPoint();
    if (decimal.size() == 1)
        m_decimal = decimal.at(0);

    // The fields are the letters d, M and y outside quotes ("''" being a quote itself): a quoted
    // text may hold any letter ("'de'"). The separator is the first character other than a blank
    // between two fields; the order is that of the fields' first letters.
    QString order;
    QString literal; // the text since the last field
    bool separatorFound = false;
    bool quoted = false;
    for (qsizetype i = 0; i < m_shortFormat.size(); ++i) {
        const QChar c = m_shortFormat.at(i);
        if (c == QLatin1Char('\'')) {
            if (i + 1 < m_shortFormat.size() && m_shortFormat.at(i + 1) == c)
                literal += m_shortFormat.at(i++);
            else
                quoted = !quoted;
            continue;
        }
        const QChar lower = c.toLower();
        if (quoted || (lower != QLatin1Char('d') && lower != QLatin1Char('m') && lower != QLatin1Char('y'))) {
            literal += c;
            continue;
        }
        if (order.isEmpty()) {
            m_datePrefix = literal;
        } else {
            for (const QChar l : literal) {
                if (!separatorFound && !l.isSpace()) {
                    m_dateSeparator = l;
                    separatorFound = true;
                }
            }
        }
        literal.clear();
        if (!order.contains(lower))
            order.append(lower);
    }
    if (!order.isEmpty())
        m_dateSuffix = literal;
    if (order.startsWith(QLatin1Char('m')))
        m_order = DateOrder::MonthDayYear;
    else if (order.startsWith(QLatin1Char('y')))
        m_order = DateOrder::YearMonthDay;

    if (locale.zeroDigit() != QLatin1String("0"))
        return;
    for (qsizetype i = 0; i < m_shortFormat.size();) {
        const QChar c = m_shortFormat.at(i);
        qsizetype run = 1;
        while (i + run < m_shortFormat.size() && m_shortFormat.at(i + run) == c)
            ++run;
        Field field = Field::Text;
        if (c == QLatin1Char('d') && run <= 2)
            field = run == 1 ? Field::Day : Field::Day2;
        else if (c == QLatin1Char('M') && run <= 2)
            field = run == 1 ? Field::Month : Field::Month2;
        else if (c == QLatin1Char('y') && (run == 2 || run == 4))
            field = run == 2 ? Field::Year2 : Field::Year4;
        else if (c.isLetter() || c == QLatin1Char('\'')) {
            // Letters Qt may read as a field, and quoted text: left to QLocale.
            m_pieces.clear();
            return;
        }
        if (field != Field::Text)
            m_pieces.append({field, {}});
        else if (!m_pieces.isEmpty() && m_pieces.last().field == Field::Text)
            m_pieces.last().text += m_shortFormat.mid(i, run);
        else
            m_pieces.append({Field::Text, m_shortFormat.mid(i, run)});
        i += run;
    }
}

void useFrenchFormatsWithoutRegionalSettings()
{
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

QString RegionalFormat::shortDate(const QDate &date) const
{
    if (m_pieces.isEmpty() || !date.isValid() || date.year() < 1 || date.year() > 9999)
        return m_locale.toString(date, m_shortFormat);
    QString text;
    text.reserve(m_shortFormat.size() + 2);
    const auto put = [&](int value, int width) {
        char digits[4];
        int n = 0;
        for (; value > 0 || n < width; value /= 10)
            digits[n++] = char('0' + value % 10);
        while (n > 0)
            text += QLatin1Char(digits[--n]);
    };
    for (const Piece &piece : m_pieces) {
        switch (piece.field) {
        case Field::Text:
            text += piece.text;
            break;
        case Field::Day:
            put(date.day(), 1);
            break;
        case Field::Day2:
            put(date.day(), 2);
            break;
        case Field::Month:
            put(date.month(), 1);
            break;
        case Field::Month2:
            put(date.month(), 2);
            break;
        case Field::Year2:
            put(date.year() % 100, 2);
            break;
        case Field::Year4:
            put(date.year(), 4);
            break;
        }
    }
    return text;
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
