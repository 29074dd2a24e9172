/*
 * Runs the roster command of the command-line program against built campaign files and checks its
 * JSON, its CSV and its refusals. initTestCase first writes the editor's text tables and a sample
 * campaign in a temporary folder; json and csv read that campaign, while damagedRecord writes a
 * second one so that the first stays as it was. Each run gets the same editor folder, and the exit
 * code, the output and the error text come back in one CliResult. A damaged pilot still gives exit
 * code 0, whereas a file that cannot be opened gives 1 and wrong arguments give 2.
 */
#include "builder/campaignbuilder.h"
#include "testsupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace vz;
using vz::test::CliResult;
using vz::test::runCli;

class TestCliRoster : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The folder of the text tables, with its final slash.
    QString m_editor;
    QString m_sample;

private slots:
    void initTestCase()
    {
        test::pinFrenchLocale();
        m_editor = m_dir.filePath("editor/");
        test::writeFile(m_dir, "editor/Medals.txt", "0003\tCroix de guerre\r\n");
        test::writeFile(m_dir, "editor/Ranks.txt", "0103\tAdjudant\r\n0104\tSous-lieutenant\r\n");
        // The codes stand in another order than in Ranks.txt, and 0102 is extra. The tests expect
        // the long names, so a mix-up of the two tables would show.
        test::writeFile(m_dir, "editor/Short Ranks.txt", "0104\tS/Lt\r\n0103\tAdj\r\n0102\tSgt\r\n");
        test::writeFile(m_dir, "editor/Status.txt", "0001\tActif\r\n");
        m_sample = test::writeFile(m_dir, "SAVES/campgn01.dat", build::buildCampaign(build::sampleCampaign()).bytes);
    }

    void json()
    {
        const CliResult r = runCli({"roster", m_sample}, m_editor);
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        const QJsonObject o = r.json();
        QCOMPARE(o["squadron"].toString(), QStringLiteral("Escadrille SPA 124"));
        const QJsonArray pilots = o["pilots"].toArray();
        QCOMPARE(pilots.size(), 3);
        const QJsonObject player = pilots[0].toObject();
        QCOMPARE(player["last_name"].toString(), QStringLiteral("Lefèvre"));
        QCOMPARE(player["rank_name"].toString(), QStringLiteral("Sous-lieutenant"));
        // toString gives an empty text for a JSON number, so this also fixes that the shown score
        // is a string.
        QCOMPARE(player["score_shown"].toString(), QStringLiteral("1250"));
        QCOMPARE(player["medals"].toInt(), 3);
        QCOMPARE(player["flying_time_shown"].toString(), QStringLiteral("3,25"));
        QCOMPARE(player["status"].toObject()["name"].toString(), QStringLiteral("Actif"));
        const QJsonObject wingman = pilots[1].toObject();
        QCOMPARE(wingman["tab"].toInt(), 1);
        QCOMPARE(wingman["confirmed_victories"].toInt(), 2);
        QCOMPARE(wingman["probable_victories"].toInt(), 1);
        QCOMPARE(wingman["enlistment"].toObject()["iso"].toString(), QStringLiteral("1917-01-01"));
        // The key must be absent, not merely empty; the player's record has it.
        QVERIFY(!wingman.contains("status"));
    }

    // The same table as the window exports it, in French whatever the language of the windows.
    void csv()
    {
        const CliResult r = runCli({"roster", "--csv", m_sample}, m_editor);
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QVERIFY(r.out.startsWith(QChar(0xFEFF)));
        // mid(1) drops the byte order mark. The five pieces are the heading, three pilots and the
        // empty text that split leaves after a final CR LF.
        const QStringList lines = r.out.mid(1).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.at(0).startsWith(QStringLiteral("Grade;Nom;Prénom;")));
        QVERIFY(lines.at(1).contains(QStringLiteral(";Lefèvre;Étienne;")));
        QVERIFY(lines.at(1).contains(QStringLiteral(";3,25;")));
        QVERIFY(lines.at(2).startsWith(QStringLiteral("Adjudant;Garros;Roland;")));
    }

    // A record the sheet cannot build is listed with its error, as the window shows it.
    void damagedRecord()
    {
        build::Campaign c = build::sampleCampaign();
        // A count no list can have, in the player's record alone: the two pilots after it must
        // still be listed.
        c.player.storedVictoryCount = -1;
        const QString path = test::writeFile(m_dir, "SAVES/campgn02.dat", build::buildCampaign(c).bytes);
        const CliResult r = runCli({"roster", path}, m_editor);
        QCOMPARE(r.code, 0);
        const QJsonArray pilots = r.json()["pilots"].toArray();
        QCOMPARE(pilots.size(), 3);
        QVERIFY(!pilots[0].toObject()["error"].toString().isEmpty());
        QVERIFY(!pilots[0].toObject().contains("last_name"));
        QCOMPARE(pilots[1].toObject()["last_name"].toString(), QStringLiteral("Garros"));
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("missing file") << QStringList{"roster", "/nonexistent/campgn01.dat"} << 1
                                      << QStringLiteral("Ne peut ouvrir le fichier /nonexistent/campgn01.dat");
        QTest::newRow("missing file, csv") << QStringList{"roster", "--csv", "/nonexistent/campgn01.dat"} << 1
                                           << QStringLiteral("Ne peut ouvrir le fichier /nonexistent/campgn01.dat");
        QTest::newRow("no campaign") << QStringList{"roster", "--csv"} << 2
                                     << QStringLiteral("Nombre d'arguments incorrect.");
        // Neither a nor b is created here. Code 2 instead of 1 shows that the arguments are
        // counted before a file is opened.
        QTest::newRow("two campaigns") << QStringList{"roster", "a", "b"} << 2
                                       << QStringLiteral("Nombre d'arguments incorrect.");
        QTest::newRow("unknown option") << QStringList{"roster", "--tsv", "a"} << 2
                                        << QStringLiteral("Option inconnue : --tsv");
    }

    void errors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, firstLine);
        const CliResult r = runCli(args, m_editor);
        QCOMPARE(r.code, code);
        // Compares the first line alone, so more text may follow it.
        QCOMPARE(r.err.section(QLatin1Char('\n'), 0, 0), firstLine);
        // Nothing half-printed on the output when the command fails.
        QCOMPARE(r.out, QString());
    }
};

QTEST_GUILESS_MAIN(TestCliRoster)
#include "tst_cliroster.moc"
