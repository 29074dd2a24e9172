/*
 * Converts between day numbers, calendar dates, typed texts and the game's day/month/year text. A
 * typed text passes through dateNumbersAsShown, which isolates three numbers, then splitTypedDate,
 * which puts them in day, month, year order, then parseTypedDate, which completes a short year and
 * checks the calendar. Up to there a bad text gives an empty result; only typedDateToDayNumber
 * turns it into an Error.
 */
#include "campaign/gamedate.h"

#include "campaign/error.h"
#include "campaign/layout.h"

#include <QStringList>

#include <array>
#include <charconv>
#include <iterator>

#include <cstdlib>

namespace vz {

namespace {
const QDate &epoch()
{
    static const QDate date(1899, 12, 30);
    return date;
}

// Splits a typed date into its three numbers, in day, month, year order.
std::optional<std::array<QString, 3>> splitTypedDate(const QString &text, const RegionalFormat &format)
{
    const auto numbers = dateNumbersAsShown(text, format);
    if (!numbers)
        return std::nullopt;
    // The result is day, month, year whatever the format: "10/30/1918" in month-first order
    // becomes 30, 10, 1918.
    switch (format.dateOrder()) {
    case RegionalFormat::DateOrder::DayMonthYear:
        return numbers;
    case RegionalFormat::DateOrder::MonthDayYear:
        return std::array<QString, 3>{(*numbers)[1], (*numbers)[0], (*numbers)[2]};
    case RegionalFormat::DateOrder::YearMonthDay:
        return std::array<QString, 3>{(*numbers)[2], (*numbers)[1], (*numbers)[0]};
    }
    return std::nullopt;
}
} // namespace

std::optional<std::array<QString, 3>> dateNumbersAsShown(const QString &text, const RegionalFormat &format)
{
    // A date typed as it is shown may carry the format's own text around its numbers
    // ("1918. 10. 30.", "30.10.1918 г."); the entries leave it out.
    QStringView rest = QStringView(text).trimmed();
    const QStringView prefix = QStringView(format.datePrefix()).trimmed();
    const QStringView suffix = QStringView(format.dateSuffix()).trimmed();
    if (!prefix.isEmpty() && rest.startsWith(prefix))
        rest = rest.mid(prefix.size());
    if (!suffix.isEmpty() && rest.endsWith(suffix))
        rest.chop(suffix.size());
    // The suffix has to be gone by now: with "." as separator, "1918. 10. 30." would otherwise
    // split into four parts, the last one empty.
    const QList<QStringView> parts = rest.split(format.dateSeparator());
    if (parts.size() != 3)
        return std::nullopt;
    std::array<QString, 3> numbers;
    for (int i = 0; i < 3; ++i) {
        // Blanks around a number: an entry shows an empty optional digit as a blank.
        const QStringView digits = parts.at(i).trimmed();
        // Four digits at most also means that the later toInt calls cannot overflow.
        if (digits.isEmpty() || digits.size() > 4)
            return std::nullopt;
        for (const QChar c : digits)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        numbers[i] = digits.toString();
    }
    return numbers;
}

QDate dateFromDayNumber(qint64 dayNumber)
{
    // Day number 2421908 is 6890 days after the epoch: 11 November 1918.
    return epoch().addDays(dayNumber - layout::DayNumberEpoch);
}

qint64 dayNumberFromDate(const QDate &date)
{
    return epoch().daysTo(date) + layout::DayNumberEpoch;
}

bool isDisplayableDate(const QDate &date)
{
    // A day number beyond what QDate can hold gives an invalid date, which is refused here as
    // well.
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

QString shownDayNumber(qint64 dayNumber, const RegionalFormat &format)
{
    const QDate date = dateFromDayNumber(dayNumber);
    if (!isDisplayableDate(date))
        return QStringLiteral("?");
    return format.shortDate(date);
}

char *writeGameDate(char *out, qint32 month, qint32 day, qint32 year)
{
    // The longest number takes 12 characters, a padding "0" and the 11 of -2147483648; two slashes
    // and two blanks make up the other 4 of GameDateTextLength.
    char *const end = out + GameDateTextLength;
    // Days, months and years of the war take the short ways; any other value is written whole.
    const auto put = [&](qint32 v, bool padded) {
        // 5 is written "05" when padded; unpadded it falls through to to_chars and gives "5".
        if (v >= 0 && v < 100 && (padded || v >= 10)) {
            *out++ = char('0' + v / 10);
            *out++ = char('0' + v % 10);
        } else if (v >= 1000 && v <= 9999) {
            *out++ = char('0' + v / 1000);
            *out++ = char('0' + v / 100 % 10);
            *out++ = char('0' + v / 10 % 10);
            *out++ = char('0' + v % 10);
        } else {
            // Padded values from 0 to 9 were handled above, so only negative ones get here: -1
            // becomes "0-1".
            if (padded && v < 10)
                *out++ = '0';
            out = std::to_chars(out, end, v).ptr;
        }
    };
    // The arguments come month first, but the day is written first: month 10, day 5, year 1918
    // gives "05/10/1918" and two blanks.
    put(day, true);
    *out++ = '/';
    put(month, true);
    *out++ = '/';
    put(year, false);
    *out++ = ' ';
    *out++ = ' ';
    return out;
}

QString ReadGameDate(qint32 month, qint32 day, qint32 year)
{
    // Written into one buffer: every victory, medal, airfield and plane line starts with this text.
    char text[GameDateTextLength];
    // The buffer has no final zero, so the length is taken from the returned end.
    return QString::fromLatin1(text, writeGameDate(text, month, day, year) - text);
}

void appendGameDate(QString &out, qint32 month, qint32 day, qint32 year)
{
    char text[GameDateTextLength];
    out.append(QLatin1StringView(text, writeGameDate(text, month, day, year) - text));
}

int completeTwoDigitYear(int twoDigits, int referenceYear)
{
    // 1918 gives 1900. Adding 100 before the second remainder keeps the subtracted part between 0
    // and 99 for a negative reference too.
    const int century = referenceYear - ((referenceYear % 100) + 100) % 100;
    int best = 0;
    // Around 1918, 70 gives 1870 (48 years away) rather than 1970 (52). 68 is 50 years from both
    // 1868 and 1968, and the tie goes to 1968.
    for (const int candidate : {century - 100 + twoDigits, century + twoDigits, century + 100 + twoDigits}) {
        if (candidate < 1 || candidate > 9999) // no calendar year there
            continue;
        const int d = std::abs(candidate - referenceYear);
        if (best == 0 || d < std::abs(best - referenceYear)
            || (d == std::abs(best - referenceYear) && candidate > best))
            best = candidate;
    }
    return best == 0 ? century + twoDigits : best;
}

std::optional<QDate> parseTypedDate(const QString &text, int referenceYear, const RegionalFormat &format)
{
    const auto numbers = splitTypedDate(text, format);
    if (!numbers)
        return std::nullopt;
    const int day = (*numbers)[0].toInt();
    const int month = (*numbers)[1].toInt();
    int year = (*numbers)[2].toInt();
    // The number of digits decides, not the value: "18" is completed, "018" means the year 18.
    if ((*numbers)[2].size() <= 2)
        year = completeTwoDigitYear(year, referenceYear);
    if (year < 1 || year > 9999 || (*numbers)[0].size() > 2 || (*numbers)[1].size() > 2)
        return std::nullopt;
    // QDate knows the length of each month, so 31 February comes out invalid.
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

int referenceYearOf(const QString &shownDate, const RegionalFormat &format)
{
    const auto numbers = splitTypedDate(shownDate, format);
    // A year shown with one or two digits does not tell its century, so it cannot serve as a
    // reference.
    if (!numbers || (*numbers)[2].size() < 3)
        return DefaultReferenceYear;
    return (*numbers)[2].toInt();
}

qint64 typedDateToDayNumber(const QString &text, int referenceYear, const RegionalFormat &format)
{
    const auto date = parseTypedDate(text, referenceYear, format);
    if (!date)
        throw Error(msg::notDate(text));
    return dayNumberFromDate(*date);
}

} // namespace vz
