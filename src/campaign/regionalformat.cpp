#include "campaign/regionalformat.h"

#include <QLocale>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace vz {

// One locale made, not copied: every run of the command line makes this.
RegionalFormat::RegionalFormat() : m_shortFormat(m_locale.dateFormat(QLocale::ShortFormat))
{
    takeApartShortFormat();
}

RegionalFormat::RegionalFormat(const QLocale &locale, const QString &shortFormat)
    : m_locale(locale), m_shortFormat(shortFormat)
{
    takeApartShortFormat();
}

void RegionalFormat::takeApartShortFormat()
{
    const QLocale &locale = m_locale;
    const QString decimal = locale.decimalPoint();
    if (decimal.size() == 1)
        m_decimal = decimal.at(0);

    // The fields are the letters d, M and y outside quotes ("''" being a quote itself): a quoted
    // text may hold any letter ("'de'"). The separator is the first character other than a blank
    // between two fields; the order is that of the fields' first letters, so the first decides it.
    QChar firstField;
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
        // Only the ASCII letters matter here, and no other letter lowers to d, m or y.
        const QChar lower = c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() | 0x20) : c;
        if (quoted || (lower != QLatin1Char('d') && lower != QLatin1Char('m') && lower != QLatin1Char('y'))) {
            literal += c;
            continue;
        }
        if (firstField.isNull()) {
            m_datePrefix = literal;
            firstField = lower;
        } else {
            for (const QChar l : literal) {
                if (!separatorFound && !l.isSpace()) {
                    m_dateSeparator = l;
                    separatorFound = true;
                }
            }
        }
        literal.clear();
    }
    if (!firstField.isNull())
        m_dateSuffix = literal;
    if (firstField == QLatin1Char('m'))
        m_order = DateOrder::MonthDayYear;
    else if (firstField == QLatin1Char('y'))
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
            m_pieces.last().text.append(m_shortFormat.constData() + i, run);
        else
            m_pieces.append({Field::Text, QString(m_shortFormat.constData() + i, run)});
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
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (m_pieces.isEmpty() || !date.isValid() || year < 1 || year > 9999)
        return m_locale.toString(date, m_shortFormat);
    // The text made to its length, counted first: no truncation afterwards.
    qsizetype length = 0;
    for (const Piece &piece : m_pieces) {
        switch (piece.field) {
        case Field::Text:
            length += piece.text.size();
            break;
        case Field::Day:
            length += day >= 10 ? 2 : 1;
            break;
        case Field::Month:
            length += month >= 10 ? 2 : 1;
            break;
        case Field::Day2:
        case Field::Month2:
        case Field::Year2:
            length += 2;
            break;
        case Field::Year4:
            length += 4; // years 1 to 9999, four digits
            break;
        }
    }
    QString text(length, Qt::Uninitialized);
    QChar *out = text.data();
    const auto put = [&](int value, int width) {
        char digits[4];
        int n = 0;
        for (; value > 0 || n < width; value /= 10)
            digits[n++] = char('0' + value % 10);
        while (n > 0)
            *out++ = QLatin1Char(digits[--n]);
    };
    for (const Piece &piece : m_pieces) {
        switch (piece.field) {
        case Field::Text:
            std::copy(piece.text.cbegin(), piece.text.cend(), out);
            out += piece.text.size();
            break;
        case Field::Day:
            put(day, 1);
            break;
        case Field::Day2:
            put(day, 2);
            break;
        case Field::Month:
            put(month, 1);
            break;
        case Field::Month2:
            put(month, 2);
            break;
        case Field::Year2:
            put(year % 100, 2);
            break;
        case Field::Year4:
            put(year, 4);
            break;
        }
    }
    return text;
}

namespace {

// Lays out digits (the first integerDigits of them before the separator) as one text; a sign
// only when a digit is not zero, as "-0,00" is shown "0,00".
QString fillFixed(const char *digits, qsizetype n, qsizetype integerDigits, bool negative, QChar separator)
{
    const bool zero = std::all_of(digits, digits + n, [](char c) { return c == '0'; });
    const bool sign = negative && !zero;
    const bool withSeparator = n > integerDigits;
    QString result(n + qsizetype(sign) + qsizetype(withSeparator), Qt::Uninitialized);
    QChar *out = result.data();
    if (sign)
        *out++ = QLatin1Char('-');
    for (qsizetype i = 0; i < n; ++i) {
        if (i == integerDigits)
            *out++ = separator;
        *out++ = QLatin1Char(digits[i]);
    }
    return result;
}

// The value's seven significant digits in plain notation ("-123.4567", "0.05"), rounded to the
// decimals from those digits, with the given separator. Qt rounds the double nearest to those
// digits, its ties away from zero: only an exact tie ("0.125" to two decimals) can depend on that
// double's last bits, so a tie gives false and is left to Qt, as is an exponent.
bool fixedFromDigits(const char *begin, const char *end, int decimals, QChar separator, QString *text)
{
    const bool negative = begin != end && *begin == '-';
    const char *p = negative ? begin + 1 : begin;
    const char *const point = std::find(p, end, '.');
    if (std::find(p, end, 'e') != end)
        return false;
    const char *const fraction = point == end ? end : point + 1;
    const qsizetype fractionDigits = end - fraction;
    // The integer digits (at most seven), the decimals kept and room for a carry.
    char out[48];
    if ((point - p) + decimals + 1 > qsizetype(sizeof out))
        return false;
    qsizetype n = 0;
    for (const char *c = p; c != point; ++c)
        out[n++] = *c;
    const qsizetype integerDigits = n;
    for (int i = 0; i < decimals; ++i)
        out[n++] = i < fractionDigits ? fraction[i] : '0';
    if (fractionDigits > decimals) {
        const char next = fraction[decimals];
        if (next == '5' && fractionDigits == decimals + 1)
            return false;
        if (next >= '5') {
            qsizetype i = n;
            while (i > 0 && out[i - 1] == '9')
                out[--i] = '0';
            if (i == 0) {
                std::memmove(out + 1, out, size_t(n));
                out[0] = '1';
                *text = fillFixed(out, n + 1, integerDigits + 1, negative, separator);
                return true;
            }
            ++out[i - 1];
        }
    }
    *text = fillFixed(out, n, integerDigits, negative, separator);
    return true;
}

constexpr quint64 PowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// The same from the double's bits, for a value of 1 to 10^7 whose bits times 10^6 fit in 64
// bits (every float, and a float times 100, do): its seven digits are rounded as to_chars rounds
// them, to nearest, ties to even. False where it does not apply or a tie needs Qt.
bool fixedFromBits(double value, int decimals, QChar separator, QString *text)
{
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0) {
        // Zero, of either sign: no digit to round and no sign shown (a score of 0 is common).
        const char zeros[] = "0000";
        *text = fillFixed(zeros, decimals + 1, 1, false, separator);
        return true;
    }
    if (!(magnitude >= 1.0 && magnitude < 1e7))
        return false;
    const quint64 bits = std::bit_cast<quint64>(magnitude);
    quint64 mantissa = (bits & ((quint64(1) << 52) - 1)) | (quint64(1) << 52);
    int fractionBits = 1075 - int(bits >> 52); // magnitude = mantissa / 2^fractionBits
    const int zeros = std::countr_zero(mantissa);
    mantissa >>= zeros;
    fractionBits -= zeros;
    quint64 digits7 = 0; // the seven significant digits, places decimals of them
    int places = 0;
    if (fractionBits <= 0) {
        digits7 = mantissa << -fractionBits;
    } else {
        int integerDigits = 1;
        while (integerDigits < 7 && (mantissa >> fractionBits) >= PowersOfTen[integerDigits])
            ++integerDigits;
        places = 7 - integerDigits;
        if (mantissa > ~quint64(0) / PowersOfTen[places])
            return false;
        const quint64 scaled = mantissa * PowersOfTen[places];
        digits7 = scaled >> fractionBits;
        const quint64 rest = scaled & ((quint64(1) << fractionBits) - 1);
        const quint64 half = quint64(1) << (fractionBits - 1);
        if (rest > half || (rest == half && (digits7 & 1) != 0))
            ++digits7;
        if (places == 0 && digits7 >= PowersOfTen[7])
            return false; // ten million: an exponent
    }
    // Those digits to the decimals shown.
    quint64 shown = digits7;
    if (places > decimals) {
        const quint64 unit = PowersOfTen[places - decimals];
        const quint64 dropped = digits7 % unit;
        shown = digits7 / unit;
        if (dropped == unit / 2)
            return false;
        if (dropped > unit / 2)
            ++shown;
    } else {
        shown *= PowersOfTen[decimals - places];
    }
    char out[24];
    const auto end = std::to_chars(out, out + sizeof out, shown).ptr;
    const qsizetype n = end - out;
    *text = fillFixed(out, n, n - decimals, value < 0, separator);
    return true;
}

} // namespace

QString RegionalFormat::fixed(double value, int decimals) const
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");

    constexpr int Precision = 7;
    // Up to this many decimals a double below 10^7 lies far closer to its seven digits than to
    // the next decimal shown, so Qt shows those digits themselves.
    constexpr int MaximumExactDecimals = 3;
    // Round to the significant digits first, then lay the value out with its decimals. The C++
    // conversions round as Qt's do and ignore the locale; QString::toDouble was most of the cost
    // of a sheet's numbers.
    QString text;
    const bool exact = decimals >= 0 && decimals <= MaximumExactDecimals;
    if (exact && fixedFromBits(value, decimals, m_decimal, &text))
        return text;
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, Precision);
    if (exact && fixedFromDigits(digits, written.ptr, decimals, m_decimal, &text))
        return text;
    double rounded = 0.0;
    std::from_chars(digits, written.ptr, rounded);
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
