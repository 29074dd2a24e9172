/*
 * Checks how dates and numbers are shown and read back: day numbers, the game's month, day and
 * year fields, typed dates with two-digit years, and the regional formats behind them. Most tests
 * are a table of rows and a function that runs one row. A RegionalFormat built without arguments
 * follows QLocale's default, which is pinned to French at the start. The tests that switch the
 * default pin French again before they compare, so a failure cannot leave another locale to the
 * tests that follow. Typed dates are also checked as round trips: shown, cut to a two-digit year,
 * and read again with a reference year.
 */
#include "campaign/gamedate.h"
#include "campaign/error.h"
#include "campaign/regionalformat.h"
#include "testsupport.h"

#include <QTest>

using namespace vz;

class TestGameDate : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts of many rows, such as "01/01/1917" and "3,25", hold only with the French
    // order, separator and decimal comma.
    void initTestCase() { test::pinFrenchLocale(); }

    // clang-format off
    void dayNumbers_data()
    {
        // These day numbers are one less than QDate's Julian day: 1 January 1900 is 2415020 here
        // and 2415021 for QDate::toJulianDay().
        QTest::addColumn<qint64>("dayNumber");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("shown");
        QTest::newRow("epoch") << qint64(2415018) << QDate(1899, 12, 30) << "30/12/1899";
        QTest::newRow("1900") << qint64(2415020) << QDate(1900, 1, 1) << "01/01/1900";
        QTest::newRow("1917") << qint64(2421229) << QDate(1917, 1, 1) << "01/01/1917";
        QTest::newRow("armistice") << qint64(2421908) << QDate(1918, 11, 11) << "11/11/1918";
        QTest::newRow("first year") << qint64(1721425) << QDate(1, 1, 1) << "01/01/0001";
        // QDate has no year 0, so this date is invalid and the row checks only the "?".
        QTest::newRow("before year 1") << qint64(1721424) << QDate(0, 12, 31) << "?";
        QTest::newRow("last year") << qint64(5373483) << QDate(9999, 12, 31) << "31/12/9999";
        // Unlike year 0, the year 10000 is a valid QDate: the conversion must work both ways even
        // though the date is shown as "?".
        QTest::newRow("after 9999") << qint64(5373484) << QDate(10000, 1, 1) << "?";
        QTest::newRow("zero") << qint64(0) << QDate() << "?";
    }
    // clang-format on

    void dayNumbers()
    {
        QFETCH(qint64, dayNumber);
        QFETCH(QDate, date);
        QFETCH(QString, shown);
        const RegionalFormat format;
        QCOMPARE(shownDayNumber(dayNumber, format), shown);
        // An invalid date in a row means there is nothing to convert, only a text to show.
        if (date.isValid()) {
            QCOMPARE(dateFromDayNumber(dayNumber), date);
            QCOMPARE(dayNumberFromDate(date), dayNumber);
        }
    }

    // clang-format off
    void readGameDate_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("text");
        // The arguments are month, day, year, but the text has the day first. The two blanks at
        // the end belong to the text.
        QTest::newRow("padded") << 3 << 5 << 1917 << "05/03/1917  ";
        QTest::newRow("two digits") << 12 << 31 << 1917 << "31/12/1917  ";
        QTest::newRow("zeros") << 0 << 0 << 0 << "00/00/0  ";
        // The zero goes in front of any day or month under 10, negative ones included, so -1
        // becomes "0-1". The year is never padded.
        QTest::newRow("negative gets the zero too") << -1 << -1 << -5 << "0-1/0-1/-5  ";
        QTest::newRow("ten is not padded") << 10 << 10 << 918 << "10/10/918  ";
        QTest::newRow("years of one and two digits") << 9 << 99 << 5 << "99/09/5  ";
        QTest::newRow("two-digit year") << 1 << 1 << 99 << "01/01/99  ";
        // Nothing is checked or cut: an impossible day or month is written with all its digits.
        QTest::newRow("three digits in every field") << 100 << 999 << 100 << "999/100/100  ";
        QTest::newRow("four-digit years at their ends") << 1 << 1 << 1000 << "01/01/1000  ";
        QTest::newRow("the last four-digit year") << 1 << 1 << 9999 << "01/01/9999  ";
        QTest::newRow("five-digit year") << 1 << 1 << 10000 << "01/01/10000  ";
        QTest::newRow("four digits in a day") << 1 << 1918 << 1918 << "1918/01/1918  ";
        // 0x80000000 as an int is the smallest one, -2147483648. It has no positive counterpart in
        // an int, so code that negates it before writing the digits would go wrong.
        QTest::newRow("extremes") << int(0x80000000) << 0x7FFFFFFF << int(0x80000000)
                                  << "2147483647/0-2147483648/-2147483648  ";
    }
    // clang-format on

    void readGameDate()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, year);
        QFETCH(QString, text);
        QCOMPARE(ReadGameDate(month, day, year), text);
        // The append form must add to the line and keep the words already there.
        QString line = QStringLiteral("Du ");
        appendGameDate(line, month, day, year);
        QCOMPARE(line, "Du " + text);
    }

    // clang-format off
    void twoDigitYear_data()
    {
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("reference");
        QTest::addColumn<int>("year");
        // The digits are completed to the year nearest to the reference, in whichever century that
        // is.
        QTest::newRow("same year") << 17 << 1917 << 1917;
        QTest::newRow("converter default") << 18 << 1918 << 1918;
        // 1905 is 85 years from 1990 and 2005 only 15, so the later century wins.
        QTest::newRow("nearest is next century") << 5 << 1990 << 2005;
        QTest::newRow("nearest is previous century") << 95 << 2010 << 1995;
        // 1868 and 1968 are both 50 years from 1918, and the later one is taken. With 69 in the
        // next row, 1869 is 49 years away and 1969 is 51.
        QTest::newRow("tie goes to the later year") << 68 << 1918 << 1968;
        QTest::newRow("just under the tie") << 69 << 1918 << 1869;
        QTest::newRow("century boundary") << 0 << 1999 << 2000;
        // The year -1 would be nearer to 1 than 99 is, but the result stays among the years from 1
        // on.
        QTest::newRow("small reference") << 99 << 1 << 99;
    }
    // clang-format on

    void twoDigitYear()
    {
        QFETCH(int, digits);
        QFETCH(int, reference);
        QFETCH(int, year);
        QCOMPARE(completeTwoDigitYear(digits, reference), year);
    }

    // clang-format off
    void typedDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("reference");
        QTest::addColumn<QDate>("date"); // invalid: the text must be refused
        QTest::newRow("plain") << "15/07/17" << 1917 << QDate(1917, 7, 15);
        // One blank beside a digit is accepted, as in a half-filled entry. A field of blanks alone
        // is refused in the "empty day" row.
        QTest::newRow("blank first digit") << " 1/01/17" << 1917 << QDate(1917, 1, 1);
        QTest::newRow("blank month digit") << "05/ 3/17" << 1917 << QDate(1917, 3, 5);
        QTest::newRow("armistice from default") << "11/11/18" << 1918 << QDate(1918, 11, 11);
        // The reference 2000 has no say here: it only completes years of two digits.
        QTest::newRow("four-digit year as it stands") << "11/11/1918" << 2000 << QDate(1918, 11, 11);
        // 16 becomes 1916, a leap year. The day can be checked only after the year is completed,
        // as 17 in the next row gives 1917 and no 29 February.
        QTest::newRow("leap day") << "29/02/16" << 1917 << QDate(1916, 2, 29);
        QTest::newRow("no leap day") << "29/02/17" << 1917 << QDate();
        QTest::newRow("no 31 February") << "31/02/17" << 1917 << QDate();
        QTest::newRow("zeros") << "00/00/00" << 1918 << QDate();
        QTest::newRow("month 13") << "01/13/17" << 1917 << QDate();
        QTest::newRow("empty day") << "  /01/17" << 1917 << QDate();
        QTest::newRow("letters") << "1a/01/17" << 1917 << QDate();
        QTest::newRow("two fields") << "01/01" << 1917 << QDate();
        QTest::newRow("wrong separator") << "01-01-17" << 1917 << QDate();
        QTest::newRow("empty") << "" << 1917 << QDate();
        // A plain conversion to int would take "-1", so the sign has to be refused on its own
        // account.
        QTest::newRow("sign") << "-1/01/17" << 1917 << QDate();
    }
    // clang-format on

    void typedDates()
    {
        QFETCH(QString, text);
        QFETCH(int, reference);
        QFETCH(QDate, date);
        const RegionalFormat format;
        const auto parsed = parseTypedDate(text, reference, format);
        // A refused text is checked through both functions: parseTypedDate returns nothing, and
        // typedDateToDayNumber throws an error that quotes the text as it was typed.
        if (!date.isValid()) {
            QVERIFY(!parsed);
            try {
                typedDateToDayNumber(text, reference, format);
                // Reached only if the call above did not throw; QFAIL then records the failure and
                // leaves the function.
                QFAIL("no error");
            } catch (const Error &e) {
                QCOMPARE(e.message(), QStringLiteral("'%1' n'est pas une date et heure correcte").arg(text));
            }
            return;
        }
        QVERIFY(parsed);
        QCOMPARE(*parsed, date);
    }

    // A shown date confirmed unchanged in an entry gives back the same day number.
    // clang-format off
    void shownDateRoundTrip_data()
    {
        QTest::addColumn<qint64>("dayNumber");
        // The last number falls in the year 216, shown as 0216. Cut to "16", it comes back right
        // only because the reference is taken from the shown date; a reference of 1918 would give
        // 1916.
        for (const qint64 n : {2415018ll, 2421229ll, 2421908ll, 2420000ll, 2450000ll, 2460000ll, 1800000ll})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    // clang-format on

    void shownDateRoundTrip()
    {
        QFETCH(qint64, dayNumber);
        const RegionalFormat format;
        const QString shown = shownDayNumber(dayNumber, format);
        // Splitting at '/' relies on the pinned French format, which has the day first and the
        // year last.
        const QStringList parts = shown.split(QLatin1Char('/'));
        // The entry holds only the last two digits of the year.
        const QString typed = parts[0] + QLatin1Char('/') + parts[1] + QLatin1Char('/') + parts[2].right(2);
        // The reference year comes from the full shown text, not from the typed one, which has
        // already lost its century.
        QCOMPARE(typedDateToDayNumber(typed, referenceYearOf(shown, format), format), dayNumber);
    }

    // A text that is not a date, such as a column title or the "?" of an impossible date, falls
    // back to the default year.
    void referenceYear()
    {
        const RegionalFormat format;
        QCOMPARE(referenceYearOf(QStringLiteral("15/07/1917"), format), 1917);
        QCOMPARE(referenceYearOf(QStringLiteral("Date"), format), DefaultReferenceYear);
        QCOMPARE(referenceYearOf(QStringLiteral("?"), format), DefaultReferenceYear);
    }

    // Short dates laid out from the format taken apart once read as QLocale's own, in locales
    // whose formats pad or not, put the year first or last, and in those left to QLocale.
    // clang-format off
    void shortDates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("date");
        // The dates mix one-digit and two-digit days and months, and the years 5 and 9999 test the
        // padding at both ends.
        const QList<QDate> dates = {{1917, 4, 6}, {1918, 11, 11}, {1914, 1, 1}, {2000, 12, 31}, {5, 3, 9}, {9999, 12, 31}};
        for (const char *name : {"fr_FR", "en_US", "de_DE", "ja_JP", "hu_HU", "ar_EG", "fa_IR", "C"}) {
            for (const QDate &date : dates)
                QTest::addRow("%s, %s", name, qPrintable(date.toString(Qt::ISODate))) << QString::fromLatin1(name) << date;
        }
        // A year of five digits and an invalid date have no expected text of their own: whatever
        // QLocale writes for them is the right answer.
        QTest::newRow("fr_FR, year 10000") << QStringLiteral("fr_FR") << QDate(10000, 1, 2);
        QTest::newRow("fr_FR, invalid") << QStringLiteral("fr_FR") << QDate();
    }
    // clang-format on

    void shortDates()
    {
        QFETCH(QString, locale);
        QFETCH(QDate, date);
        const QLocale pinned(locale);
        QLocale::setDefault(pinned);
        // The format must be built while the row's locale is the default. French is pinned again
        // before QCOMPARE, which leaves the function when it fails.
        const QString shown = RegionalFormat().shortDate(date);
        test::pinFrenchLocale();
        QCOMPARE(shown, pinned.toString(date, pinned.dateFormat(QLocale::ShortFormat)));
    }

    // Short formats as systems give them, pinned: what a date is shown as, and that the shown text,
    // and the entries' form of it (the year's last two digits), read back as the same date.
    // "Windows" rows are the formats of Windows's regional settings for those locales, "Qt" rows
    // those of Qt's own data.
    // clang-format off
    void shortFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown"); // 5 March 1917
        QTest::addColumn<QChar>("separator");
        // The order travels as an int, so the enum needs no declaration as a meta type to be a
        // column.
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("suffix");
        using O = RegionalFormat::DateOrder;
        QTest::newRow("Windows fr-FR") << "dd/MM/yyyy" << "05/03/1917" << QChar('/') << int(O::DayMonthYear) << "";
        QTest::newRow("Windows en-US") << "M/d/yyyy" << "3/5/1917" << QChar('/') << int(O::MonthDayYear) << "";
        QTest::newRow("Windows de-DE") << "dd.MM.yyyy" << "05.03.1917" << QChar('.') << int(O::DayMonthYear) << "";
        QTest::newRow("Windows nl-NL") << "d-M-yyyy" << "5-3-1917" << QChar('-') << int(O::DayMonthYear) << "";
        QTest::newRow("Windows ja-JP") << "yyyy/MM/dd" << "1917/03/05" << QChar('/') << int(O::YearMonthDay) << "";
        QTest::newRow("Windows zh-CN") << "yyyy/M/d" << "1917/3/5" << QChar('/') << int(O::YearMonthDay) << "";
        QTest::newRow("Windows sv-SE") << "yyyy-MM-dd" << "1917-03-05" << QChar('-') << int(O::YearMonthDay) << "";
        // The separator is the bare dot, without the blank after it. The dot after the last field
        // is the suffix, not another separator.
        QTest::newRow("Windows hu-HU, blanks and a last dot") << "yyyy. MM. dd." << "1917. 03. 05." << QChar('.') << int(O::YearMonthDay) << ".";
        QTest::newRow("Windows sk-SK, blanks") << "d. M. yyyy" << "5. 3. 1917" << QChar('.') << int(O::DayMonthYear) << "";
        QTest::newRow("Windows hr-HR, a last dot") << "d.M.yyyy." << "5.3.1917." << QChar('.') << int(O::DayMonthYear) << ".";
        // The suffix is everything after the last field with the quotes taken off, the leading
        // blank included.
        QTest::newRow("Windows bg-BG, quoted text") << "d.M.yyyy 'г.'" << "5.3.1917 г." << QChar('.') << int(O::DayMonthYear) << " г.";
        QTest::newRow("two-digit year") << "dd-MM-yy" << "05-03-17" << QChar('-') << int(O::DayMonthYear) << "";
        QTest::newRow("Qt en_US, two-digit year") << "M/d/yy" << "3/5/17" << QChar('/') << int(O::MonthDayYear) << "";
        QTest::newRow("Qt ko_KR, two-digit year first") << "yy. M. d." << "17. 3. 5." << QChar('.') << int(O::YearMonthDay) << ".";
        QTest::newRow("Qt bg_BG, quote inside") << "d.MM.yy 'г'." << "5.03.17 г." << QChar('.') << int(O::DayMonthYear) << " г.";
        // Text in front of the first field is shown but is not part of the suffix, which stays
        // empty.
        QTest::newRow("quoted text first") << "'le' dd/MM/yyyy" << "le 05/03/1917" << QChar('/') << int(O::DayMonthYear) << "";
        // The m and y inside the quotes are plain text and must not be taken for a month and a
        // year.
        QTest::newRow("quoted field letters") << "'my' d/M/yyyy" << "my 5/3/1917" << QChar('/') << int(O::DayMonthYear) << "";
        // Two quotes in a row stand for one quote character, so the suffix is a blank and a quote.
        QTest::newRow("quote itself") << "dd/MM/yyyy ''" << "05/03/1917 '" << QChar('/') << int(O::DayMonthYear) << " '";
    }
    // clang-format on

    void shortFormats()
    {
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QFETCH(QChar, separator);
        QFETCH(int, order);
        QFETCH(QString, suffix);
        const QDate date(1917, 3, 5);
        const QLocale french(QLocale::French, QLocale::France);
        const RegionalFormat pinned(french, format);
        QCOMPARE(pinned.shortDate(date), shown);
        // QLocale formats the same date as a second opinion, so a wrong expected text in a row
        // shows up too.
        QCOMPARE(french.toString(date, format), shown);
        QCOMPARE(pinned.dateSeparator(), separator);
        QCOMPARE(int(pinned.dateOrder()), order);
        QCOMPARE(pinned.dateSuffix(), suffix);

        // Typed back as shown, from any reference year.
        QCOMPARE(parseTypedDate(shown, 1917, pinned), date);
        const bool fourDigits = format.contains(QLatin1String("yyyy"));
        // A year shown as 17 does not tell its century, so formats with "yy" give the default
        // reference year.
        QCOMPARE(referenceYearOf(shown, pinned), fourDigits ? 1917 : DefaultReferenceYear);
        // With four digits a far reference such as 2500 must change nothing. With two it would
        // turn 17 into 2517, so those rows keep 1917.
        QCOMPARE(parseTypedDate(shown, fourDigits ? 2500 : 1917, pinned), date);

        // As the entries hold it: three numbers in the shown order, the year cut to two digits.
        const auto numbers = dateNumbersAsShown(shown, pinned);
        QVERIFY(numbers);
        // In the other two orders the year is the last of the three numbers.
        const int yearAt = pinned.dateOrder() == RegionalFormat::DateOrder::YearMonthDay ? 0 : 2;
        QStringList fields(numbers->begin(), numbers->end());
        // "1917" becomes "17"; a year already shown with two digits stays as it is.
        fields[yearAt] = fields[yearAt].right(2);
        // Only the bare separator goes between the fields: for "yyyy. MM. dd." the typed text is
        // "17.03.05", without the blanks and the last dot of the shown one.
        const QString typed = fields.join(separator);
        QCOMPARE(parseTypedDate(typed, referenceYearOf(shown, pinned), pinned), date);
        // The suffix may be typed or left out, with the same result.
        QCOMPARE(parseTypedDate(typed + suffix, referenceYearOf(shown, pinned), pinned), date);
    }

    // A text with the format's own text where the numbers go, or too many numbers, is no date.
    // clang-format off
    void textAroundNumbers_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        // The format's own text is accepted once and in its own place. Here a second dot is left
        // over after the suffix.
        QTest::newRow("suffix twice") << "yyyy. MM. dd." << "1917. 03. 05.." ;
        QTest::newRow("a fourth number") << "yyyy. MM. dd." << "1917. 03. 05. 12";
        QTest::newRow("suffix alone") << "d.M.yyyy 'г.'" << "г.";
        QTest::newRow("suffix before the numbers") << "d.M.yyyy 'г.'" << "г. 5.3.1917";
        // The letter typed here is a Latin r and not the Cyrillic one of the format, so the text
        // does not match the suffix.
        QTest::newRow("other text after") << "d.M.yyyy 'г.'" << "5.3.1917 r.";
        QTest::newRow("prefix after") << "'le' dd/MM/yyyy" << "05/03/1917 le";
    }
    // clang-format on

    void textAroundNumbers()
    {
        QFETCH(QString, format);
        QFETCH(QString, text);
        // The reference year 1917 suits the dates in these texts, so a refusal can come only from
        // what stands around or between the numbers.
        QVERIFY(!parseTypedDate(text, 1917, RegionalFormat(QLocale(QLocale::French, QLocale::France), format)));
    }

    // clang-format off
    void regionalFormat_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<int>("order");
        using Order = RegionalFormat::DateOrder;
        QTest::newRow("French") << "fr_FR" << QChar('/') << QChar(',') << int(Order::DayMonthYear);
        QTest::newRow("American") << "en_US" << QChar('/') << QChar('.') << int(Order::MonthDayYear);
        QTest::newRow("German") << "de_DE" << QChar('.') << QChar(',') << int(Order::DayMonthYear);
        QTest::newRow("Swedish") << "sv_SE" << QChar('-') << QChar(',') << int(Order::YearMonthDay);
    }
    // clang-format on

    void regionalFormat()
    {
        QFETCH(QString, locale);
        QFETCH(QChar, separator);
        QFETCH(QChar, decimal);
        QFETCH(int, order);
        QLocale::setDefault(QLocale(locale));
        // The object is built under the row's locale and asked after French is back, so it must
        // have taken its values at construction.
        const RegionalFormat format;
        test::pinFrenchLocale();
        QCOMPARE(format.dateSeparator(), separator);
        QCOMPARE(format.decimalSeparator(), decimal);
        QCOMPARE(int(format.dateOrder()), order);
    }

    // clang-format off
    void fixedNotation_data()
    {
        // The rows fit two roundings in turn: first to seven significant digits, then to the
        // decimals asked for.
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("score 12.5") << 1250.0 << 0 << "1250";
        QTest::newRow("no grouping") << 1234567.0 << 0 << "1234567";
        QTest::newRow("flying time") << 3.25 << 2 << "3,25";
        QTest::newRow("rounded") << 3.256 << 2 << "3,26";
        QTest::newRow("padded decimals") << 7.0 << 2 << "7,00";
        QTest::newRow("negative") << -500.0 << 0 << "-500";
        // A zero never carries a minus sign, whether it was a negative zero or, as in the "tiny
        // negative" row, became zero by rounding.
        QTest::newRow("negative zero") << -0.0 << 0 << "0";
        QTest::newRow("zero") << 0.0 << 0 << "0";
        QTest::newRow("zero with decimals") << 0.0 << 2 << "0,00";
        QTest::newRow("negative zero with decimals") << -0.0 << 3 << "0,000";
        QTest::newRow("zero with one decimal") << 0.0 << 1 << "0,0";
        QTest::newRow("tiny negative") << -0.001 << 2 << "0,00";
        QTest::newRow("seven significant digits") << 12345.678 << 2 << "12345,68";
        // Seven digits leave 123456.8, so the second decimal is a padded zero and not the 9 of the
        // value.
        QTest::newRow("precision caps decimals") << 123456.789 << 2 << "123456,80";
        // The float 12.34 is not exact, and times 100 it is slightly off 1234; the rounding takes
        // the difference away.
        QTest::newRow("float score 12.34") << double(12.34f) * 100.0 << 0 << "1234";
        // More than seven digits before the decimal separator do not fit the precision, so the
        // text turns to exponent form, whatever decimals were asked for.
        QTest::newRow("too many digits") << 123456789.0 << 0 << "1,234568E+08";
        // The value has seven integer digits, but rounding to seven digits makes it 10000000,
        // which has eight. The form is chosen after that rounding.
        QTest::newRow("rounds to ten million") << 9999999.6 << 0 << "1,000000E+07";
        // 0.125 is exact in binary, so it is a true tie, and ties at the decimals go away from
        // zero. The next row shows the same for a negative value.
        QTest::newRow("exact tie away from zero") << 0.125 << 2 << "0,13";
        QTest::newRow("negative exact tie") << -2.5 << 0 << "-3";
        // The double nearest to 1.005 lies just below it, so this is not a tie and goes down.
        QTest::newRow("tie just below in binary") << 1.005 << 2 << "1,00";
        // Seven digits turn 0.12499999 into 0.125, and that is an exact tie which goes up. Rounded
        // straight to two decimals it would give 0,12.
        QTest::newRow("seven digits make the tie") << 0.12499999 << 2 << "0,13";
        QTest::newRow("carry into a new digit") << 999.996 << 2 << "1000,00";
        QTest::newRow("carry from the decimals") << 9.9999999 << 2 << "10,00";
        // To seven digits this value would be written with a negative exponent. It must still end
        // as a plain zero, not in exponent form like the large values.
        QTest::newRow("tiny value in exponent form") << 0.00001234 << 2 << "0,00";
        QTest::newRow("tiny negative in exponent form") << -0.00001234 << 2 << "0,00";
        QTest::newRow("float flying time 12.3") << double(12.3f) << 2 << "12,30";
        // Ties at the seventh digit go to the even neighbour, unlike ties at the decimals:
        // 1234567.5 goes up to 1234568, and 1234568.5 in the next row goes down to the same
        // number.
        QTest::newRow("seventh digit tie to even") << 1234567.5 << 0 << "1234568";
        QTest::newRow("seventh digit tie, even kept") << 1234568.5 << 2 << "1234568,00";
        // The largest value with seven integer digits still has the plain form, with zeros for the
        // decimals.
        QTest::newRow("seven integer digits") << 9999999.0 << 2 << "9999999,00";
    }
    // clang-format on

    void fixedNotation()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(RegionalFormat().fixed(value, decimals), text);
    }
};

QTEST_GUILESS_MAIN(TestGameDate)
#include "tst_gamedate.moc"
