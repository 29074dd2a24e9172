#include "dateconversion.h"

#include "gamedate.h"

namespace vz {

QString hexText(qint32 value)
{
    return QString::number(static_cast<quint32>(value), 16).toUpper();
}

QString storedBytesText(const QString &hex)
{
    return hex.mid(4, 2) + hex.mid(2, 2) + QLatin1Char(' ') + hex.mid(0, 2) + QStringLiteral("00");
}

std::optional<DayNumberTexts> convertTypedDate(const QString &text, const RegionalFormat &format)
{
    const auto date = parseTypedDate(text, DefaultReferenceYear, format);
    if (!date)
        return std::nullopt;
    DayNumberTexts t;
    t.dayNumber = dayNumberFromDate(*date);
    // Shown as a whole number, then read back: every date of the years 1 to 9999 fits in 32 bits.
    t.decimal = QString::number(double(t.dayNumber), 'g', 15);
    t.hex = hexText(*parseFieldInteger(t.decimal));
    t.string = storedBytesText(t.hex);
    return t;
}

std::optional<qint32> parseFieldInteger(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    if (i < text.size() && text.at(i) == QLatin1Char('$')) {
        const QString digits = text.mid(i + 1);
        if (digits.isEmpty())
            return std::nullopt;
        quint64 value = 0;
        for (const QChar c : digits) {
            const int d = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
            if (d < 0 || c.unicode() > 127)
                return std::nullopt;
            value = value * 16 + quint64(d);
            if (value > 0xFFFFFFFFull)
                return std::nullopt;
        }
        return static_cast<qint32>(static_cast<quint32>(value));
    }
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i >= text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        if (value > 2147483648ll)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > 2147483647ll)
        return std::nullopt;
    return static_cast<qint32>(value);
}

} // namespace vz
