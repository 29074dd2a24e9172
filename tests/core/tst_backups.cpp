#include "builder/campaignbuilder.h"
#include "campaign/backups.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace vz;

namespace {

using Change = std::function<void(build::Campaign &)>;

const QDateTime Noon(QDate(2026, 12, 16), QTime(10, 42, 7));

QByteArray campaignBytes(const Change &change = {})
{
    build::Campaign c = build::sampleCampaign();
    if (change)
        change(c);
    return build::buildCampaign(c).bytes;
}

// A campaign file of a given score of the player: each score gives other bytes.
QByteArray withScore(float score)
{
    return campaignBytes([score](build::Campaign &c) { c.player.score = score; });
}

} // namespace

class TestBackups : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_campaign; // <root>/game/SAVES/campgn01.dat
    QString m_folder;   // <root>/backups
    backups::Store m_store;

    QStringList backupNames() const { return QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

private slots:
    void initTestCase() { test::pinFrenchLocale(); }

    void init()
    {
        QDir(m_root.path()).removeRecursively();
        QDir().mkpath(m_root.path());
        m_campaign = m_root.filePath("game/SAVES/campgn01.dat");
        m_folder = m_root.filePath("backups");
        m_store = {m_folder, backups::DefaultKept};
        test::writeBytes(m_campaign, campaignBytes());
        backups::forgetThisRun();
    }

    // clang-format off
    void names_data()
    {
        QTest::addColumn<QString>("campaign");
        QTest::addColumn<int>("sequence");
        QTest::addColumn<QString>("name");
        QTest::newRow("folder, stem, time") << "SAVES/campgn01.dat" << 0 << "SAVES-campgn01-2026-12-16T10-42-07.dat";
        QTest::newRow("second of the same second") << "SAVES/campgn01.dat" << 2 << "SAVES-campgn01-2026-12-16T10-42-07-2.dat";
        QTest::newRow("upper-case name, last dot only")
            << "Saves/CAMPGN02.old.DAT" << 0 << "Saves-CAMPGN02.old-2026-12-16T10-42-07.dat";
    }
    // clang-format on

    void names()
    {
        QFETCH(QString, campaign);
        QFETCH(int, sequence);
        QFETCH(QString, name);
        QCOMPARE(backups::backupName(m_root.filePath(campaign), Noon, sequence), name);
    }

    // The copy is the file byte for byte, named after the campaign, and leaves nothing else behind.
    void copiesTheFileAsItIs()
    {
        const QString made = backups::makeBackup(m_campaign, m_store, Noon);
        QCOMPARE(made, QDir(m_folder).canonicalPath() + "/SAVES-campgn01-2026-12-16T10-42-07.dat");
        QCOMPARE(test::readFile(made), campaignBytes());
        QCOMPARE(backupNames(), QStringList{"SAVES-campgn01-2026-12-16T10-42-07.dat"});
        QCOMPARE(test::entriesOf(m_root.filePath("game/SAVES")), QStringList{"campgn01.dat"});
    }

    // A copy identical to the newest backup is not made again; any other is, never over an older
    // one, under a name that sorts after the older ones of the same second.
    // clang-format off
    void sequences_data()
    {
        QTest::addColumn<int>("keep");
        QTest::addColumn<QList<float>>("scores"); // the campaign's score at each backup, all in the same second
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QString>("newest");
        const QString first = "SAVES-campgn01-2026-12-16T10-42-07.dat";
        const QString second = "SAVES-campgn01-2026-12-16T10-42-07-1.dat";
        const QString third = "SAVES-campgn01-2026-12-16T10-42-07-2.dat";
        QTest::newRow("same bytes twice") << 20 << QList<float>{1, 1} << QStringList{first} << first;
        QTest::newRow("two states in one second") << 20 << QList<float>{1, 2} << QStringList{second, first} << second;
        QTest::newRow("back to an older state: compared with the newest only")
            << 20 << QList<float>{1, 2, 1} << QStringList{second, third, first} << third;
        QTest::newRow("the first name of the second freed by pruning is not taken again")
            << 1 << QList<float>{1, 2, 3} << QStringList{third} << third;
    }
    // clang-format on

    void sequences()
    {
        QFETCH(int, keep);
        QFETCH(QList<float>, scores);
        QFETCH(QStringList, kept);
        QFETCH(QString, newest);
        m_store.kept = keep;
        for (float score : scores) {
            test::writeBytes(m_campaign, withScore(score));
            backups::makeBackup(m_campaign, m_store, Noon);
        }
        QCOMPARE(backupNames(), kept);
        QCOMPARE(test::readFile(m_folder + '/' + newest), withScore(scores.last()));
        QCOMPARE(backups::listBackups(m_campaign, m_folder).first().name, newest);
    }

    // The newest backups of each campaign are kept; the others' are never touched.
    // clang-format off
    void pruning_data()
    {
        QTest::addColumn<int>("keep");
        QTest::addColumn<int>("made");
        QTest::newRow("fewer than kept") << 3 << 2;
        QTest::newRow("one past") << 3 << 4;
        QTest::newRow("keep one") << 1 << 5;
    }
    // clang-format on

    void pruning()
    {
        QFETCH(int, keep);
        QFETCH(int, made);
        m_store.kept = keep;
        // Another campaign's backup, older than all: not this campaign's to remove.
        const QString other = m_root.filePath("game/SAVES/campgn02.dat");
        test::writeBytes(other, withScore(99));
        backups::makeBackup(other, m_store, Noon.addDays(-1));

        QStringList expected;
        for (int i = 0; i < made; ++i) {
            test::writeBytes(m_campaign, withScore(i));
            const QDateTime when = Noon.addSecs(60 * i);
            backups::makeBackup(m_campaign, m_store, when);
            expected.append(backups::backupName(m_campaign, when));
        }
        expected = expected.mid(qMax(0, made - keep));
        expected.append(backups::backupName(other, Noon.addDays(-1)));
        QCOMPARE(backupNames(), expected);
        // The newest holds the last state.
        QCOMPARE(test::readFile(m_folder + '/' + expected.at(expected.size() - 2)), withScore(made - 1));
    }

    // clang-format off
    void keptFromSettings_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("kept");
        QTest::newRow("no file section") << QByteArray() << 20;
        QTest::newRow("set") << QByteArray("[Sauvegardes]\r\nNombre=5\r\n") << 5;
        QTest::newRow("zero keeps the default") << QByteArray("[Sauvegardes]\r\nNombre=0\r\n") << 20;
        QTest::newRow("not a number") << QByteArray("[Sauvegardes]\r\nNombre=beaucoup\r\n") << 20;
    }
    // clang-format on

    void keptFromSettings()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, kept);
        const QString path = m_root.filePath("VEVoduro.ini");
        if (!ini.isEmpty())
            test::writeBytes(path, ini);
        QCOMPARE(backups::keptCount(IniFile(path, IniFile::Encoding::Utf8)), kept);
    }

    // Only the first change of a campaign in a run backs it up.
    void oncePerRun()
    {
        QVERIFY(!backups::backUpOncePerRun(m_campaign, m_store).isEmpty());
        test::writeBytes(m_campaign, withScore(7));
        QVERIFY(backups::backUpOncePerRun(m_campaign, m_store).isEmpty());
        // Another name of the same file is the same campaign.
        const QString link = m_root.filePath("game/SAVES/link.dat");
        QVERIFY(QFile::link(m_campaign, link));
        QVERIFY(backups::backUpOncePerRun(link, m_store).isEmpty());
        QCOMPARE(backupNames().size(), 1);
        QCOMPARE(test::readFile(m_folder + '/' + backupNames().first()), campaignBytes());

        // A missing campaign is not backed up, and does not count as done.
        const QString missing = m_root.filePath("game/SAVES/campgn09.dat");
        QVERIFY(backups::backUpOncePerRun(missing, m_store).isEmpty());
        test::writeBytes(missing, withScore(3));
        QVERIFY(!backups::backUpOncePerRun(missing, m_store).isEmpty());

        backups::forgetThisRun();
        QVERIFY(!backups::backUpOncePerRun(m_campaign, m_store).isEmpty());
    }

    // Backups never go into the game's folder, however the folder is named.
    // clang-format off
    void neverInsideTheGame_data()
    {
        QTest::addColumn<QString>("folder"); // below the test's root
        QTest::newRow("the game's folder") << "game";
        QTest::newRow("below the game's folder") << "game/sauvegardes";
        QTest::newRow("the campaign's folder") << "game/SAVES/sauvegardes";
        QTest::newRow("through a link to the game") << "link-to-game/sauvegardes";
    }
    // clang-format on

    void neverInsideTheGame()
    {
        QFETCH(QString, folder);
        QVERIFY(QFile::link(m_root.filePath("game"), m_root.filePath("link-to-game")));
        m_store.folder = m_root.filePath(folder);
        const QString error = test::errorOf([&] { backups::makeBackup(m_campaign, m_store, Noon); });
        QVERIFY2(error.startsWith("Le dossier des sauvegardes "), qPrintable(error));
        QVERIFY2(error.contains(" est dans le dossier du jeu "), qPrintable(error));
        QCOMPARE(test::entriesOf(m_root.filePath("game")), QStringList{"SAVES"});
        QCOMPARE(test::entriesOf(m_root.filePath("game/SAVES")), QStringList{"campgn01.dat"});
    }

    // The temporary files of a run killed while it copied go with the next backup; a live one stays.
    void leftoversOfAKilledRun()
    {
        const QString old = m_folder + "/.vazavod-backup-Ab12Cd";
        const QString live = m_folder + "/.vazavod-backup-Ef34Gh";
        test::writeBytes(old, "half a copy");
        test::writeBytes(live, "a copy on its way");
        QFile file(old);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        file.close();
        backups::makeBackup(m_campaign, m_store, Noon);
        QCOMPARE(backupNames(), (QStringList{".vazavod-backup-Ef34Gh", "SAVES-campgn01-2026-12-16T10-42-07.dat"}));
    }

    // A copy that cannot be written leaves no file, and keeps the older backups.
    void failedCopyLeavesNothing()
    {
        test::writeBytes(m_campaign, withScore(1));
        backups::makeBackup(m_campaign, m_store, Noon);
        test::writeBytes(m_campaign, withScore(2));
        const QStringList before = backupNames();
        QString error;
        {
            test::FileSizeCap cap(100);
            if (!cap.active())
                QSKIP("the file size limit cannot be set here");
            error = test::errorOf([&] { backups::makeBackup(m_campaign, m_store, Noon.addSecs(1)); });
        }
        QVERIFY2(error.startsWith("Ne peut écrire dans "), qPrintable(error));
        QCOMPARE(backupNames(), before);
    }

    // The list tells of each backup what it holds, what differs from the campaign now, and why a
    // damaged one cannot be restored.
    void listing()
    {
        test::writeBytes(m_campaign, campaignBytes());
        backups::makeBackup(m_campaign, m_store, Noon);
        // Damaged: cut inside the player's record.
        test::writeBytes(m_folder + '/' + backups::backupName(m_campaign, Noon.addSecs(60)),
                         campaignBytes().left(3300));
        // The campaign now: a score changed, a victory struck out, a wingman gone and another come.
        test::writeBytes(m_campaign, campaignBytes([](build::Campaign &c) {
                             c.player.score = 14.0f;
                             c.squadron[0].victories.removeLast();
                             c.squadron[2].lastName = QStringLiteral("Navarre");
                             c.squadron[2].firstName = QStringLiteral("Jean");
                         }));

        const QVector<backups::BackupInfo> list = backups::listBackups(m_campaign, m_folder);
        QCOMPARE(list.size(), 2);
        const backups::BackupInfo &damaged = list.at(0);
        QCOMPARE(damaged.made, Noon.addSecs(60));
        QCOMPARE(damaged.size, 3300);
        QVERIFY(!damaged.restorable());
        QVERIFY2(damaged.problem.contains("3300"), qPrintable(damaged.problem));

        const backups::BackupInfo &good = list.at(1);
        QCOMPARE(good.made, Noon);
        QCOMPARE(good.size, campaignBytes().size());
        QVERIFY(good.restorable());
        QCOMPARE(good.pilotName, QStringLiteral("Étienne Lefèvre"));
        QCOMPARE(good.campaignDate, QStringLiteral("29/09/1917"));
        QCOMPARE(good.differences,
                 (QStringList{"Score de Lefèvre : 1250 → 1400", "Victoires de Garros : 3 → 2",
                              "Pilote absent du fichier actuel : Charles Nungesser",
                              "Pilote absent de la sauvegarde : Jean Navarre"}));

        // A backup of the campaign as it is differs in nothing.
        backups::makeBackup(m_campaign, m_store, Noon.addSecs(120));
        QCOMPARE(backups::listBackups(m_campaign, m_folder).first().differences, QStringList());
    }

    // A restore puts back the backup byte for byte, after backing up what it replaces.
    void restore()
    {
        const QByteArray original = campaignBytes();
        const QString backup = backups::makeBackup(m_campaign, m_store, Noon);
        test::writeBytes(m_campaign, withScore(42));
        ::chmod(QFile::encodeName(m_campaign).constData(), 0640);
        const QFileDevice::Permissions mode = QFile(m_campaign).permissions();

        const QString savedBefore = backups::restoreBackup(m_campaign, backup, m_store);

        QCOMPARE(test::readFile(m_campaign), original);
        QCOMPARE(QFile(m_campaign).permissions(), mode);
        QVERIFY(!savedBefore.isEmpty());
        QCOMPARE(test::readFile(savedBefore), withScore(42));
        QCOMPARE(test::readFile(backup), original);
        QCOMPARE(test::entriesOf(m_root.filePath("game/SAVES")), QStringList{"campgn01.dat"});
        // The restore was this run's backup of the campaign.
        QVERIFY(backups::backUpOncePerRun(m_campaign, m_store).isEmpty());
    }

    // Restoring the oldest backup when the store is full: the backup made before does not remove it.
    void restoreTheOldestOfAFullStore()
    {
        m_store.kept = 2;
        const QString oldest = backups::makeBackup(m_campaign, m_store, Noon);
        test::writeBytes(m_campaign, withScore(1));
        backups::makeBackup(m_campaign, m_store, Noon.addSecs(1));
        test::writeBytes(m_campaign, withScore(2));
        backups::restoreBackup(m_campaign, oldest, m_store);
        QCOMPARE(test::readFile(m_campaign), campaignBytes());
        QVERIFY(QFile::exists(oldest));
    }

    // clang-format off
    void restoreRefusals_data()
    {
        QTest::addColumn<QByteArray>("backup");
        QTest::addColumn<bool>("links");
        QTest::addColumn<QString>("message");
        QTest::newRow("damaged backup") << campaignBytes().left(1000) << false << "La sauvegarde ";
        QTest::newRow("campaign with two names") << campaignBytes() << true << "Le fichier ";
    }
    // clang-format on

    void restoreRefusals()
    {
        QFETCH(QByteArray, backup);
        QFETCH(bool, links);
        QFETCH(QString, message);
        const QString path = m_folder + '/' + backups::backupName(m_campaign, Noon);
        test::writeBytes(path, backup);
        test::writeBytes(m_campaign, withScore(5));
        if (links)
            QCOMPARE(::link(QFile::encodeName(m_campaign).constData(),
                            QFile::encodeName(m_root.filePath("game/SAVES/other.dat")).constData()),
                     0);
        const QString error = test::errorOf([&] { backups::restoreBackup(m_campaign, path, m_store); });
        QVERIFY2(error.startsWith(message), qPrintable(error));
        QCOMPARE(test::readFile(m_campaign), withScore(5));
        if (links) {
            backups::restoreBackup(m_campaign, path, m_store, true);
            QCOMPARE(test::readFile(m_campaign), backup);
            QCOMPARE(test::readFile(m_root.filePath("game/SAVES/other.dat")), withScore(5));
        } else {
            // Nothing was backed up for a restore that could not be made.
            QCOMPARE(backupNames().size(), 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestBackups)
#include "tst_backups.moc"
