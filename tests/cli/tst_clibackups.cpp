#include "builder/campaignbuilder.h"
#include "campaign/backups.h"
#include "cli/backupcommands.h"
#include "testsupport.h"

#include <QDir>
#include <QJsonArray>
#include <QTest>

using namespace vz;
using vz::test::CliResult;
using vz::test::runCli;

namespace {
QByteArray sampleBytes()
{
    return build::buildCampaign(build::sampleCampaign()).bytes;
}
} // namespace

class TestCliBackups : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data; // the user's data folder of this test
    QTemporaryDir m_root;
    QString m_editor;   // the editor folder, with its settings file
    QString m_campaign; // <root>/game/SAVES/campgn01.dat
    QString m_folder;   // where the backups go

    QStringList backupNames() const { return QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

private slots:
    void initTestCase()
    {
        test::pinFrenchLocale();
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        m_folder = m_data.filePath("vazavod/sauvegardes");
        QCOMPARE(backups::defaultBackupFolder(), m_folder);
    }

    void init()
    {
        QDir(m_data.path()).removeRecursively();
        QDir(m_root.path()).removeRecursively();
        QDir().mkpath(m_data.path());
        m_editor = m_root.filePath("editor/");
        QDir().mkpath(m_editor);
        m_campaign = m_root.filePath("game/SAVES/campgn01.dat");
        test::writeBytes(m_campaign, sampleBytes());
        // Each case is a run of its own.
        backups::forgetThisRun();
    }

    // Every edit command backs the campaign up before its first change of the run, unless told not to.
    // clang-format off
    void editsBackUpFirst_data()
    {
        QTest::addColumn<QStringList>("args"); // the campaign path goes after the command
        QTest::addColumn<bool>("backedUp");
        QTest::newRow("set-score") << QStringList{"set-score", "0", "1400"} << true;
        QTest::newRow("rename") << QStringList{"rename", "1", "Fonck", "René"} << true;
        QTest::newRow("victory erase") << QStringList{"victory", "1", "0", "erase"} << true;
        QTest::newRow("set-current-date") << QStringList{"set-current-date", "11/11/18"} << true;
        QTest::newRow("--no-backup") << QStringList{"set-score", "--no-backup", "0", "1400"} << false;
    }
    // clang-format on

    void editsBackUpFirst()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, backedUp);
        args.insert(1, m_campaign);
        const CliResult r = runCli(args, m_editor);
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QVERIFY(test::readFile(m_campaign) != sampleBytes());
        QCOMPARE(backupNames().size(), backedUp ? 1 : 0);
        if (backedUp)
            QCOMPARE(test::readFile(m_folder + '/' + backupNames().first()), sampleBytes());
        // A second edit in the same run makes no other backup.
        QStringList second{"set-score", m_campaign, "0", "1500"};
        if (!backedUp)
            second.append("--no-backup");
        QCOMPARE(runCli(second, m_editor).code, 0);
        QCOMPARE(backupNames().size(), backedUp ? 1 : 0);
    }

    // A backup that cannot be made stops the edit, which --no-backup lets through.
    void backupImpossible()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.filePath("game/data")));
        const CliResult refused = runCli({"set-score", m_campaign, "0", "1400"}, m_editor);
        const CliResult forced = runCli({"set-score", "--no-backup", m_campaign, "0", "1600"}, m_editor);
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));

        QCOMPARE(refused.code, 1);
        QVERIFY2(refused.err.startsWith("Le dossier des sauvegardes "), qPrintable(refused.err));
        QVERIFY2(refused.err.contains("--no-backup"), qPrintable(refused.err));
        QCOMPARE(forced.code, 0);
        build::Campaign c = build::sampleCampaign();
        c.player.score = 16.0f;
        QCOMPARE(test::readFile(m_campaign), build::buildCampaign(c).bytes);
    }

    // The count kept comes from the editor's settings file.
    void keptFromTheSettings()
    {
        test::writeBytes(m_editor + "VEVoduro.ini", "[Sauvegardes]\r\nNombre=1\r\n");
        for (const char *score : {"1400", "1500", "1600"}) {
            backups::forgetThisRun();
            QCOMPARE(runCli({"set-score", m_campaign, "0", score}, m_editor).code, 0);
        }
        QCOMPARE(backupNames().size(), 1);
        build::Campaign c = build::sampleCampaign();
        c.player.score = 15.0f;
        QCOMPARE(test::readFile(m_folder + '/' + backupNames().first()), build::buildCampaign(c).bytes);
    }

    // The backups kept come from the settings file of the settings folder (~/.config/vazavod in an
    // installed copy), not from the tables' folder.
    void keptFromTheSettingsFolder()
    {
        const QString tables = m_root.filePath("tables/");
        QDir().mkpath(tables);
        test::writeBytes(m_editor + "VEVoduro.ini", "[Sauvegardes]\r\nNombre=3\r\n");
        test::writeBytes(tables + "VEVoduro.ini", "[Sauvegardes]\r\nNombre=7\r\n");
        const cli::Context context{{nullptr, nullptr}, tables, m_editor};
        QCOMPARE(cli::backupStore(context).kept, 3);
    }

    // The list as JSON, then a restore by the name the list gives.
    void listAndRestore()
    {
        QCOMPARE(runCli({"set-score", m_campaign, "0", "1400"}, m_editor).code, 0);
        const QByteArray edited = test::readFile(m_campaign);

        const CliResult list = runCli({"backups", m_campaign}, m_editor);
        QCOMPARE(list.code, 0);
        const QJsonObject json = list.json();
        QCOMPARE(json["campaign"].toString(), m_campaign);
        QCOMPARE(json["folder"].toString(), m_folder);
        const QJsonArray all = json["backups"].toArray();
        QCOMPARE(all.size(), 1);
        const QJsonObject b = all.first().toObject();
        QVERIFY(b["name"].toString().startsWith("SAVES-campgn01-"));
        QCOMPARE(b["size"].toInteger(), sampleBytes().size());
        QCOMPARE(b["pilot"].toString(), QStringLiteral("Étienne Lefèvre"));
        QCOMPARE(b["campaign_date"].toString(), QStringLiteral("29/09/1917"));
        QCOMPARE(b["differences"].toArray(), QJsonArray{QStringLiteral("Score de Lefèvre : 1250 → 1400")});
        QVERIFY(b["problem"].isNull());
        QCOMPARE(b["restorable"].toBool(), true);

        const CliResult restored = runCli({"restore", m_campaign, b["name"].toString()}, m_editor);
        QCOMPARE(restored.code, 0);
        QVERIFY2(restored.err.isEmpty(), qPrintable(restored.err));
        QCOMPARE(test::readFile(m_campaign), sampleBytes());
        // What the restore replaced was backed up first.
        const QString savedBefore = restored.json()["saved_before"].toString();
        QCOMPARE(test::readFile(savedBefore), edited);
    }

    void restoreRefused()
    {
        const QString damaged = m_root.filePath("SAVES-campgn01-2026-12-16T10-42-07.dat");
        test::writeBytes(damaged, sampleBytes().left(200));
        const CliResult r = runCli({"restore", m_campaign, damaged}, m_editor);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.startsWith(QStringLiteral("La sauvegarde %1 ne peut pas être restaurée : ").arg(damaged)),
                 qPrintable(r.err));
        QCOMPARE(test::readFile(m_campaign), sampleBytes());
        QCOMPARE(backupNames(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestCliBackups)
#include "tst_clibackups.moc"
