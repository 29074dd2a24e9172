#include "builder/campaignbuilder.h"
#include "campaign/backups.h"
#include "campaign/platform.h"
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

QByteArray withScore(float score)
{
    build::Campaign c = build::sampleCampaign();
    c.player.score = score;
    return build::buildCampaign(c).bytes;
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

    // Hidden files are listed too, so a leftover one would upset the counts. A folder that does
    // not exist gives an empty list, which is how a run without backups counts as 0.
    QStringList backupNames() const { return QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

private slots:
    void initTestCase()
    {
        test::pinFrenchLocale();
        test::setUserDataFolder(m_data.path());
        m_folder = test::backupFolderIn(m_data.path());
        QCOMPARE(backups::defaultBackupFolder(), m_folder);
    }

    // QTest calls this before each test function, and before each row of one that has data.
    void init()
    {
        // The backup folder lies under m_data, so this also drops the backups of the case before.
        QDir(m_data.path()).removeRecursively();
        QDir(m_root.path()).removeRecursively();
        QDir().mkpath(m_data.path());
        // The slash at the end matters: a file name is later appended straight to this string.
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
        // The path lands right after the command, so the last row runs set-score, path,
        // --no-backup, 0, 1400: the option is accepted after the path too.
        args.insert(1, m_campaign);
        const CliResult r = runCli(args, m_editor);
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QVERIFY(test::readFile(m_campaign) != sampleBytes());
        QCOMPARE(backupNames().size(), backedUp ? 1 : 0);
        // The count was checked just above and a mismatch leaves the function, so first() has an
        // entry here. The backup must hold the bytes from before the edit.
        if (backedUp)
            QCOMPARE(test::readFile(m_folder + '/' + backupNames().first()), sampleBytes());
        // A second edit in the same run makes no other backup.
        QStringList second{"set-score", m_campaign, "0", "1500"};
        // Without the option, this edit would be the first of the run to make a backup, and the
        // count below would be 1 instead of 0.
        if (!backedUp)
            second.append("--no-backup");
        QCOMPARE(runCli(second, m_editor).code, 0);
        QCOMPARE(backupNames().size(), backedUp ? 1 : 0);
    }

    // A backup that cannot be made stops the edit, which --no-backup lets through.
    void backupImpossible()
    {
        // The campaign's own folder, which the game lists, takes no backups.
        test::setUserDataFolder(m_root.filePath("game/SAVES/data"));
        const CliResult refused = runCli({"set-score", m_campaign, "0", "1400"}, m_editor);
        const CliResult forced = runCli({"set-score", "--no-backup", m_campaign, "0", "1600"}, m_editor);
        test::setUserDataFolder(m_data.path());

        QCOMPARE(refused.code, 1);
        QVERIFY2(refused.err.startsWith("Le dossier des sauvegardes "), qPrintable(refused.err));
        QVERIFY2(refused.err.contains("--no-backup"), qPrintable(refused.err));
        QCOMPARE(forced.code, 0);
        QCOMPARE(test::readFile(m_campaign), withScore(16));
        QVERIFY(!QFileInfo::exists(m_root.filePath("game/SAVES/data")));
    }

    // The editor's folder inside the game's folder (how many players keep small tools, and how the
    // Windows zip is used): its backups folder there takes the backups, and the edit goes on.
    void backupsInsideTheGameFolder()
    {
        test::setUserDataFolder(m_root.filePath("game/vazavod"));
        const CliResult r = runCli({"set-score", m_campaign, "0", "1400"}, m_editor);
        test::setUserDataFolder(m_data.path());
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QCOMPARE(test::readFile(m_campaign), withScore(14));
        const QStringList made = QDir(test::backupFolderIn(m_root.filePath("game/vazavod"))).entryList(QDir::Files);
        QCOMPARE(made.size(), 1);
    }

    // A command refused for its input or its file makes no backup, prunes none and makes no folder:
    // the backup comes only with the write, once the input is converted and the campaign checked.
    // clang-format off
    void refusedCommandsBackUpNothing_data()
    {
        QTest::addColumn<QStringList>("args"); // the campaign path goes after the command
        QTest::addColumn<QByteArray>("campaign"); // empty: the sample
        QTest::addColumn<int>("code");
        QTest::newRow("not a number") << QStringList{"set-score", "0", "beaucoup"} << QByteArray() << 1;
        QTest::newRow("tab out of range") << QStringList{"set-score", "9", "1400"} << QByteArray() << 1;
        QTest::newRow("name the game cannot store") << QStringList{"rename", "0", "東京", "Jean"} << QByteArray() << 1;
        QTest::newRow("name too long") << QStringList{"rename", "0", QString(30, 'x'), "Jean"} << QByteArray() << 1;
        QTest::newRow("date that does not exist") << QStringList{"set-current-date", "31/02/18"} << QByteArray() << 1;
        QTest::newRow("status out of the list") << QStringList{"set-status", "9"} << QByteArray() << 1;
        QTest::newRow("victory out of range") << QStringList{"victory", "1", "7", "probable"} << QByteArray() << 1;
        QTest::newRow("unknown victory choice") << QStringList{"victory", "1", "0", "maybe"} << QByteArray() << 2;
        QTest::newRow("portrait that is no file name") << QStringList{"set-portrait", "0", ".."} << QByteArray() << 1;
        QTest::newRow("campaign too short") << QStringList{"set-score", "0", "1400"} << sampleBytes().left(3000) << 1;
        QTest::newRow("date into a file too short")
            << QStringList{"set-current-date", "11/11/18"} << sampleBytes().left(3000) << 1;
        QTest::newRow("damaged record") << QStringList{"set-score", "0", "1400"} << [] {
            QByteArray bytes = sampleBytes();
            build::putInt32(bytes, 3208 + 135, -3);
            return bytes;
        }() << 1;
        QTest::newRow("wrong number of arguments") << QStringList{"set-score", "0"} << QByteArray() << 2;
    }
    // clang-format on

    void refusedCommandsBackUpNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, campaign);
        QFETCH(int, code);
        const QByteArray before = campaign.isEmpty() ? sampleBytes() : campaign;
        test::writeBytes(m_campaign, before);
        // An older good backup, the only one the settings keep.
        test::writeBytes(m_editor + "VEVoduro.ini", "[Sauvegardes]\r\nNombre=1\r\n");
        const QString older =
            m_folder + '/' + backups::backupName(m_campaign, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        test::writeBytes(older, withScore(3));

        args.insert(1, m_campaign);
        const CliResult r = runCli(args, m_editor);
        QCOMPARE(r.code, code);
        QCOMPARE(test::readFile(m_campaign), before);
        QCOMPARE(backupNames(), QStringList{QFileInfo(older).fileName()});

        // Without any backup yet, not even the folder is made.
        QVERIFY(QFile::remove(older));
        QVERIFY(QDir(m_folder).removeRecursively());
        QCOMPARE(runCli(args, m_editor).code, code);
        QVERIFY(!QFileInfo::exists(m_folder));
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

    // The count kept comes from the editor's settings file.
    void keptFromTheSettings()
    {
        test::writeBytes(m_editor + "VEVoduro.ini", "[Sauvegardes]\r\nNombre=1\r\n");
        for (const char *score : {"1400", "1500", "1600"}) {
            // Makes each pass count as a new run. Otherwise only the first edit would make a
            // backup and there would be nothing to prune.
            backups::forgetThisRun();
            QCOMPARE(runCli({"set-score", m_campaign, "0", score}, m_editor).code, 0);
        }
        QCOMPARE(backupNames().size(), 1);
        build::Campaign c = build::sampleCampaign();
        // The backups hold the state before each edit: the sample, then 14.0, then 15.0. With one
        // kept, the newest stays, so 15.0 is found although the campaign itself now holds 16.0.
        c.player.score = 15.0f;
        QCOMPARE(test::readFile(m_folder + '/' + backupNames().first()), build::buildCampaign(c).bytes);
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
        // The name starts with the campaign's folder and its file name without the extension.
        QVERIFY(b["name"].toString().startsWith("SAVES-campgn01-"));
        QCOMPARE(b["size"].toInteger(), sampleBytes().size());
        QCOMPARE(b["pilot"].toString(), QStringLiteral("Étienne Lefèvre"));
        QCOMPARE(b["campaign_date"].toString(), QStringLiteral("29/09/1917"));
        // Differences read from the backup's value to the campaign's present one, in the units
        // typed by the user.
        QCOMPARE(b["differences"].toArray(), QJsonArray{QStringLiteral("Score de Lefèvre : 1250 → 1400")});
        // A missing key would be undefined, not null, so this also checks that the key is there.
        QVERIFY(b["problem"].isNull());
        QCOMPARE(b["restorable"].toBool(), true);

        // The edit above already made this run's backup, yet the restore must still save the file
        // it replaces.
        const CliResult restored = runCli({"restore", m_campaign, b["name"].toString()}, m_editor);
        QCOMPARE(restored.code, 0);
        QVERIFY2(restored.err.isEmpty(), qPrintable(restored.err));
        QCOMPARE(test::readFile(m_campaign), sampleBytes());
        // What the restore replaced was backed up first.
        const QString savedBefore = restored.json()["saved_before"].toString();
        QCOMPARE(test::readFile(savedBefore), edited);
    }

    // Every refusal of a restore says that nothing was written, and leaves the campaign as it was
    // and the backups as they were; --force, --split-links or --no-backup lets through what each names.
    // clang-format off
    void restoreRefused_data()
    {
        QTest::addColumn<QString>("backup");  // a backup's bytes: sample, damaged, other, missing
        QTest::addColumn<QString>("target");  // campaign, missing, text, links, unbacked
        QTest::addColumn<QString>("message"); // part of the refusal
        QTest::addColumn<QString>("option");  // what lets it through; empty: nothing
        QTest::newRow("damaged backup") << "damaged" << "campaign" << "ne peut pas être restaurée" << "";
        QTest::newRow("missing backup") << "missing" << "campaign" << "Ne peut ouvrir le fichier" << "";
        QTest::newRow("backup of another squadron") << "other" << "campaign" << "--force" << "--force";
        QTest::newRow("campaign name mistyped") << "sample" << "missing" << "n'existe pas" << "--force";
        QTest::newRow("target that is a text file") << "sample" << "text" << "ne se lit pas comme une campagne"
                                                    << "--force";
        QTest::newRow("campaign with two names") << "sample" << "links" << "--split-links" << "--split-links";
        QTest::newRow("backup impossible") << "sample" << "unbacked" << "--no-backup" << "--no-backup";
    }
    // clang-format on

    void restoreRefused()
    {
        QFETCH(QString, backup);
        QFETCH(QString, target);
        QFETCH(QString, message);
        QFETCH(QString, option);
        const QString path =
            m_root.filePath("kept/" + backups::backupName(m_campaign, QDateTime::currentDateTime().addDays(-1)));
        build::Campaign other = build::sampleCampaign();
        other.squadronName = QStringLiteral("Jasta 11");
        const QByteArray content = backup == "damaged" ? sampleBytes().left(200)
            : backup == "other"                        ? build::buildCampaign(other).bytes
                                                       : sampleBytes();
        if (backup != "missing")
            test::writeBytes(path, content);
        const QByteArray before = target == "text" ? QByteArray(5000, 'x') : withScore(42);
        QString campaign = m_campaign;
        if (target == "missing")
            campaign = m_root.filePath("game/SAVES/campgn10.dat");
        else
            test::writeBytes(m_campaign, before);
        if (target == "links")
            QCOMPARE(vz::platform::linkNoReplace(m_campaign, m_root.filePath("game/SAVES/other.dat")),
                     vz::platform::Rename::Done);
        if (target == "unbacked")
            test::setUserDataFolder(m_root.filePath("game/SAVES/data"));

        const CliResult r = runCli({"restore", campaign, path}, m_editor);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY2(r.err.contains("rien n'a été écrit", Qt::CaseInsensitive), qPrintable(r.err));
        if (target == "missing")
            QVERIFY(!QFileInfo::exists(campaign));
        else
            QCOMPARE(test::readFile(m_campaign), before);
        QCOMPARE(backupNames(), QStringList());

        if (!option.isEmpty()) {
            const CliResult forced = runCli({"restore", option, campaign, path}, m_editor);
            QCOMPARE(forced.code, 0);
            QVERIFY2(forced.err.isEmpty(), qPrintable(forced.err));
            QCOMPARE(test::readFile(campaign), content);
            // The campaign as it was is backed up first, unless told not to or there was none.
            const bool backedUp = target != "missing" && target != "unbacked";
            QCOMPARE(forced.json()["saved_before"].isNull(), !backedUp);
            if (backedUp)
                QCOMPARE(test::readFile(forced.json()["saved_before"].toString()), before);
        }
        test::setUserDataFolder(m_data.path());
    }

    // A bare backup name always names a file of the backups folder, even when the current folder
    // holds a file of that name.
    void bareNameMeansTheBackupsFolder()
    {
        QCOMPARE(runCli({"set-score", m_campaign, "0", "1400"}, m_editor).code, 0);
        const QString name = backupNames().value(0);
        QVERIFY(!name.isEmpty());
        const QString here = m_root.filePath("ici");
        test::writeBytes(here + '/' + name, withScore(77));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(here));
        const CliResult r = runCli({"restore", m_campaign, name}, m_editor);
        QDir::setCurrent(previous);
        QCOMPARE(r.code, 0);
        QCOMPARE(test::readFile(m_campaign), sampleBytes());
        QCOMPARE(r.json()["restored"].toString(), m_folder + '/' + name);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestCliBackups)
#include "tst_clibackups.moc"
