#include "dialogs/dateentry.h"
#include "campaign/gamedate.h"
#include "campaign/regionalformat.h"
#include "testsupport.h"

#include <QTest>

using namespace vz;
using namespace vz::ui;

class TestDateEntry : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { test::pinFrenchLocale(); }

    // The date a dialog opens with, as the regional settings show it, fits the entry whole and
    // confirms as the same day: in every order, with one-digit days and months, and with the
    // format's own text after the numbers.
    // clang-format off
    void shownDateConfirmsUnchanged_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("date");
        for (const char *name : {"fr_FR", "en_US", "de_DE", "ja_JP", "zh_CN", "hu_HU", "sk_SK", "hr_HR", "bg_BG", "ko_KR"}) {
            for (const QDate &date : {QDate(1917, 3, 5), QDate(1918, 10, 30)})
                QTest::addRow("%s, %s", name, qPrintable(date.toString(Qt::ISODate))) << QString::fromLatin1(name) << date;
        }
    }
    // clang-format on

    void shownDateConfirmsUnchanged()
    {
        QFETCH(QString, locale);
        QFETCH(QDate, date);
        QLocale::setDefault(QLocale(locale));
        const RegionalFormat format;
        const QString shown = format.shortDate(date);
        DateEntry entry;
        entry.setShownDate(shown);
        QVERIFY2(entry.hasAcceptableInput(), qPrintable(shown + QLatin1String(" -> ") + entry.displayText()));
        QCOMPARE(parseTypedDate(entry.typedText(), entry.referenceYear(), format), date);
    }
};

QTEST_MAIN(TestDateEntry)
#include "tst_dateentry.moc"
