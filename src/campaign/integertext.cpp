/*
 * Turns the text of a number field into a 32-bit integer: a dollar sign leads to the hexadecimal
 * branch, anything else to the decimal one, and each adds up its digits in 64 bits.
 */
#include "campaign/integertext.h"

namespace vz {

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
            // Tested after each digit, so however long the text, the 64-bit sum cannot overflow.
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
        // One more than the largest positive value passes here, because the sign is applied later:
        // -2147483648 is accepted, while the same digits without a minus are refused below.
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
