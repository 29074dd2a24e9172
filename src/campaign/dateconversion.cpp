#include "campaign/dateconversion.h"

#include "campaign/gamedate.h"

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

} // namespace vz
