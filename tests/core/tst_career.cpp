// The career charts' data: the squadron's confirmed victories per month and one pilot's count over
// his victories, from campaigns of our builder, damaged dates included.

#include "builder/campaignbuilder.h"
#include "campaign/campaignview.h"
#include "campaign/career.h"
#include "campaign/layout.h"
#include "testsupport.h"

#include <QTest>

using namespace vz;

namespace {

// "month/day/year/type" entries, ',' between them; pilots apart by '|', the player first.
build::Campaign campaignOf(const QString &victories)
{
    // The sample gives a campaign complete enough to build. The code below replaces its squadron
    // and the player's names and victories, and the rest stays as the sample has it.
    build::Campaign c = build::sampleCampaign();
    // Empty parts are kept, so the number of '|' sets the number of pilots: "|" gives two pilots
    // without a victory, an empty text gives the player alone.
    const QStringList pilots = victories.split(QLatin1Char('|'));
    c.squadron.clear();
    for (int i = 0; i < pilots.size(); ++i) {
        build::Pilot pilot;
        pilot.lastName = QStringLiteral("Pilote%1").arg(i);
        // Empty entries are skipped, so a pilot without text gets no victory. An empty entry would
        // have no n[1] to read below.
        for (const QString &entry : pilots[i].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList n = entry.split(QLatin1Char('/'));
            // The month comes before the day: "3/5/1917/36" is 5 March 1917, type 36. An entry
            // needs all four numbers, since the indexes are not checked, but their values are left
            // free so that a row can ask for a month 13.
            pilot.victories.append({{n[0].toInt(), n[1].toInt(), n[2].toInt()}, n[3].toInt()});
        }
        if (i == 0) {
            c.player.lastName = pilot.lastName;
            c.player.firstName = pilot.firstName;
            c.player.victories = pilot.victories;
        } else
            c.squadron.append(pilot);
    }
    return c;
}

CampaignView viewOf(const build::Campaign &c)
{
    // The campaign is built into file bytes and read back from memory, so the career functions get
    // victories as the reader delivers them, not as the row wrote them.
    return buildCampaignView(Bytes(build::buildCampaign(c).bytes, QStringLiteral("campgn01.dat")), EditorTables(),
                             RegionalFormat());
}

QString monthsText(const career::SquadronMonths &m)
{
    QStringList parts;
    for (const career::MonthCount &month : m.months)
        parts << QStringLiteral("%1-%2:%3").arg(month.year).arg(month.month, 2, 10, QLatin1Char('0')).arg(month.count);
    return parts.join(QLatin1Char(' '));
}

// A point is the date, the count reached with that victory and the plane's name. A plane without a
// name leaves the blank at the end, as in "1917-03-05=1 ".
QString pointsText(const career::PilotCareer &c)
{
    QStringList parts;
    for (const career::ScorePoint &point : c.points)
        parts << point.date.toString(Qt::ISODate) + QLatin1Char('=') + QString::number(point.count) + QLatin1Char(' ')
                + point.planeName;
    return parts.join(QStringLiteral(", "));
}

} // namespace

class TestCareer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::pinFrenchLocale(); }

    void victoriesPerMonth_data()
    {
        QTest::addColumn<QString>("victories");
        QTest::addColumn<QString>("months");
        // Victories with an unreadable date are still confirmed ones, so the counts in "months"
        // add up to confirmed less unreadable: 2 - 1 = 1 in the "month 13" row.
        QTest::addColumn<int>("confirmed");
        QTest::addColumn<int>("unreadable");

        QTest::newRow("no victory at all") << "|"
                                           << "" << 0 << 0;
        QTest::newRow("one month") << "3/5/1917/36,3/28/1917/6"
                                   << "1917-03:2" << 2 << 0;
        QTest::newRow("every pilot counts") << "3/5/1917/36|3/9/1917/6|4/1/1917/0"
                                            << "1917-03:2 1917-04:1" << 3 << 0;
        QTest::newRow("empty months between, over a new year") << "12/30/1916/36|2/1/1917/6"
                                                               << "1916-12:1 1917-01:0 1917-02:1" << 2 << 0;
        // The victory of type 43 is in none of the three results, and it does not open a month
        // either: the list starts in April, not with an empty March.
        QTest::newRow("probable left out") << "3/5/1917/43,4/5/1917/36"
                                           << "1917-04:1" << 1 << 0;
        QTest::newRow("only probable") << "3/5/1917/43"
                                       << "" << 0 << 0;
        QTest::newRow("month 13") << "13/5/1917/36,4/5/1917/36"
                                  << "1917-04:1" << 2 << 1;
        QTest::newRow("30 February") << "2/30/1917/36"
                                     << "" << 1 << 1;
        QTest::newRow("year 0") << "3/5/0/36"
                                << "" << 1 << 1;
        QTest::newRow("negative numbers") << "-1/-1/-1917/36"
                                          << "" << 1 << 1;
        // QDate can hold the year 12000, so this row pins a limit that is narrower than the
        // calendar's.
        QTest::newRow("year past 9999") << "3/5/12000/36"
                                        << "" << 1 << 1;
        // Filled like the gap over the new year above, these thousand years would give 12,001
        // months; the two real ones are expected alone.
        QTest::newRow("a damaged year far away: no months between") << "3/5/1917/36|3/5/2917/36"
                                                                    << "1917-03:1 2917-03:1" << 2 << 0;
        QTest::newRow("plane type out of the list still a victory") << "3/5/1917/99"
                                                                    << "1917-03:1" << 1 << 0;
    }

    void victoriesPerMonth()
    {
        QFETCH(QString, victories);
        QFETCH(QString, months);
        QFETCH(int, confirmed);
        QFETCH(int, unreadable);
        const career::SquadronMonths m = career::victoriesPerMonth(viewOf(campaignOf(victories)));
        QCOMPARE(monthsText(m), months);
        QCOMPARE(m.confirmed, confirmed);
        QCOMPARE(m.unreadableDates, unreadable);
    }

    void fortyPilots()
    {
        QStringList pilots;
        // Both %1 take the same month, so pilot 13 gets "2/1/1917/36,2/2/1917/43": one confirmed
        // and one probable victory in February.
        for (int i = 0; i < 40; ++i)
            pilots << QStringLiteral("%1/1/1917/36,%1/2/1917/43").arg(i % 12 + 1);
        const CampaignView view = viewOf(campaignOf(pilots.join(QLatin1Char('|'))));
        QCOMPARE(view.pilots.size(), 40);
        const career::SquadronMonths m = career::victoriesPerMonth(view);
        // 40 and not 80: the probable victory of each pilot is left out.
        QCOMPARE(m.confirmed, 40);
        QCOMPARE(m.months.size(), 12);
        // Pilots 0 to 39 by month: the first four months get four pilots each, the others three.
        QCOMPARE(m.months.first().count, 4);
        QCOMPARE(m.months.last().count, 3);
    }

    void unreadableSheetLeftOut()
    {
        build::Campaign c = campaignOf(QStringLiteral("3/5/1917/36|3/6/1917/36"));
        // The builder stores this count in place of the real one. The player's record then gives
        // no sheet, while the wingman after him is still found.
        c.player.storedVictoryCount = -1;
        const CampaignView view = viewOf(c);
        QVERIFY(!view.pilots.first().sheet);
        // Both pilots have a victory in March, so a count of 1 shows that the player's is missing
        // and the wingman's is kept.
        QCOMPARE(monthsText(career::victoriesPerMonth(view)), QStringLiteral("1917-03:1"));
    }

    void pilotCareer_data()
    {
        QTest::addColumn<QString>("victories");
        QTest::addColumn<QString>("points");
        QTest::addColumn<int>("probable");
        QTest::addColumn<int>("unreadable");

        QTest::newRow("no victory") << ""
                                    << "" << 0 << 0;
        // The file has May before March. The points are sorted by date first and numbered after,
        // so the Albatros of March gets 1.
        QTest::newRow("in date order, counted") << "5/1/1917/36,3/5/1917/6"
                                                << "1917-03-05=1 Albatros D.III, 1917-05-01=2 Sopwith Camel" << 0 << 0;
        // With equal dates the sort must be stable, or the two planes could change places.
        QTest::newRow("same day keeps the file's order")
            << "3/5/1917/36,3/5/1917/6"
            << "1917-03-05=1 Sopwith Camel, 1917-03-05=2 Albatros D.III" << 0 << 0;
        QTest::newRow("probable not counted") << "3/5/1917/43,4/5/1917/36"
                                              << "1917-04-05=1 Sopwith Camel" << 1 << 0;
        // Here the count skips the bad date, so April is 1. In victoriesPerMonth such a victory
        // still adds to the confirmed total.
        QTest::newRow("impossible date not counted") << "3/32/1917/36,4/5/1917/36"
                                                     << "1917-04-05=1 Sopwith Camel" << 0 << 1;
        QTest::newRow("plane out of the list: no name") << "3/5/1917/99"
                                                        << "1917-03-05=1 " << 0 << 0;
    }

    void pilotCareer()
    {
        QFETCH(QString, victories);
        QFETCH(QString, points);
        QFETCH(int, probable);
        QFETCH(int, unreadable);
        const CampaignView view = viewOf(campaignOf(victories));
        // The sheet is optional and is dereferenced below; QVERIFY leaves the test when it is
        // absent.
        QVERIFY(view.pilots.first().sheet);
        const career::PilotCareer c = career::pilotCareer(*view.pilots.first().sheet);
        QCOMPARE(pointsText(c), points);
        QCOMPARE(c.probable, probable);
        QCOMPARE(c.unreadableDates, unreadable);
        QCOMPARE(c.name, QStringLiteral("Jean Pilote0"));
    }

    // The sheet's line keeps its text, whatever the date: the chart leaves the date out, not the victory.
    void sheetKeepsTheDate()
    {
        const CampaignView view = viewOf(campaignOf(QStringLiteral("13/40/1917/36")));
        // The line is a reference into the view, which therefore has to be a named object that
        // outlives it.
        const VictoryLine &line = view.pilots.first().sheet->victories.first();
        QCOMPARE(victoryLineText(line), QStringLiteral("40/13/1917  Sopwith Camel"));
        QCOMPARE(line.month, 13);
        QCOMPARE(line.day, 40);
        QCOMPARE(line.year, 1917);
        QVERIFY(!career::victoryDate(line).isValid());
    }
};

QTEST_GUILESS_MAIN(TestCareer)
#include "tst_career.moc"
