#include "builder/campaignbuilder.h"
#include "campaign/backups.h"
#include "campaign/layout.h"
#include "campaign/platform.h"
#include "campaign/safefile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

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

// A change of a few bytes in place, as an edit makes it.
void patchDate(const QString &campaign, qint32 day)
{
    QByteArray bytes(4, '\0');
    build::putInt32(bytes, 0, day);
    patchFile(campaign, layout::CurrentDate, bytes);
}

// A name of the campaign's own: the folder, the file name, eight hexadecimal digits, the time.
QString namePattern(const QString &folderAndStem, const QString &time)
{
    return QRegularExpression::anchoredPattern(QRegularExpression::escape(folderAndStem + "-") + "[0-9a-f]{8}-"
                                               + QRegularExpression::escape(time + ".dat"));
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
        QTest::addColumn<QString>("name"); // the eight digits of the campaign's own left out
        QTest::newRow("folder, stem, mark, time") << "SAVES/campgn01.dat" << 0 << "SAVES-campgn01|2026-12-16T10-42-07";
        QTest::newRow("second of the same second") << "SAVES/campgn01.dat" << 2 << "SAVES-campgn01|2026-12-16T10-42-07-2";
        QTest::newRow("upper-case name, last dot only")
            << "Saves/CAMPGN02.old.DAT" << 0 << "Saves-CAMPGN02.old|2026-12-16T10-42-07";
    }
    // clang-format on

    void names()
    {
        QFETCH(QString, campaign);
        QFETCH(int, sequence);
        QFETCH(QString, name);
        const QString made = backups::backupName(m_root.filePath(campaign), Noon, sequence);
        QVERIFY2(QRegularExpression(namePattern(name.section('|', 0, 0), name.section('|', 1))).match(made).hasMatch(),
                 qPrintable(made));
    }

    // Each campaign has a name of its own, decided by its full path: two installs of the game hold
    // SAVES/campgn01.dat each, and folder and file names joined by dashes meet too. Another name of
    // the same file (a link) is the same campaign.
    void namesOfOneCampaignOnly()
    {
        const auto name = [&](const QString &campaign) { return backups::backupName(m_root.filePath(campaign), Noon); };
        QVERIFY(name("game/SAVES/campgn01.dat") != name("other-game/SAVES/campgn01.dat"));
        QVERIFY(name("A-b/c.dat") != name("A/b-c.dat"));
        QCOMPARE(name("game/SAVES/campgn01.dat"), name("game/SAVES/campgn01.dat"));
        if (!test::makeSymlink(m_campaign, m_root.filePath("game/SAVES/link.dat")))
            QSKIP("no symbolic links here");
        QCOMPARE(name("game/SAVES/link.dat"), name("game/SAVES/campgn01.dat"));
    }

    // The copy is the file byte for byte, named after the campaign, and leaves nothing else behind.
    void copiesTheFileAsItIs()
    {
        const QString made = backups::makeBackup(m_campaign, m_store, Noon);
        QCOMPARE(made, QDir(m_folder).canonicalPath() + '/' + backups::backupName(m_campaign, Noon));
        QCOMPARE(test::readFile(made), campaignBytes());
        QCOMPARE(backupNames(), QStringList{backups::backupName(m_campaign, Noon)});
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
        // The campaign of every case, as init() makes it.
        const QString campaign = m_root.filePath("game/SAVES/campgn01.dat");
        const QString first = backups::backupName(campaign, Noon);
        const QString second = backups::backupName(campaign, Noon, 1);
        const QString third = backups::backupName(campaign, Noon, 2);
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

    // The backup rides on the write, under its lock: a write refused by its own check, or by its
    // content, backs up nothing (not even a folder is made); the first write of a campaign in a run
    // backs it up as it was, the later ones do not, whatever name of the file they use.
    void backupRidesOnTheWrite()
    {
        {
            const backups::BackupOnWrite backup(m_campaign, m_store);
            const auto refuse = [](const Bytes &) { throw Error(QStringLiteral("refusé")); };
            QCOMPARE(test::errorOf([&] { patchFile(m_campaign, layout::CurrentDate, "abcd", refuse); }), "refusé");
            QCOMPARE(test::errorOf([&] {
                         writeFileAtomically(m_campaign, [&](QFileDevice &, const Bytes &now) { refuse(now); });
                     }),
                     "refusé");
            QVERIFY(backup.made().isEmpty());
            QVERIFY(!QFileInfo::exists(m_folder));
            QCOMPARE(test::readFile(m_campaign), campaignBytes());

            // A write of another file is no change of the campaign.
            writeFileAtomically(m_root.filePath("game/Campaign.ini"), QByteArray("[Campaign]\r\n"));
            QVERIFY(!QFileInfo::exists(m_folder));

            patchDate(m_campaign, 2421600);
            QCOMPARE(test::readFile(backup.made()), campaignBytes());
        }
        const QByteArray firstEdit = test::readFile(m_campaign);
        // Once per run, under any of its names (a symbolic link, where the system makes them).
        QStringList names{m_campaign};
        const QString link = m_root.filePath("game/SAVES/link.dat");
        if (test::makeSymlink(m_campaign, link))
            names << link;
        for (const QString &name : names) {
            const backups::BackupOnWrite backup(name, m_store);
            patchDate(name, 2421700);
            QVERIFY(backup.made().isEmpty());
        }
        QCOMPARE(backupNames().size(), 1);

        // A restore backs up at every write, whatever this run did before.
        {
            const backups::BackupOnWrite backup(m_campaign, m_store, backups::When::EveryWrite);
            patchDate(m_campaign, 2421800);
            QVERIFY(!backup.made().isEmpty());
        }
        QCOMPARE(backupNames().size(), 2);

        // A missing campaign is not backed up, and does not count as done.
        const QString missing = m_root.filePath("game/SAVES/campgn09.dat");
        {
            const backups::BackupOnWrite backup(missing, m_store);
            QVERIFY(!test::errorOf([&] { patchDate(missing, 2421600); }).isEmpty());
            test::writeBytes(missing, withScore(3));
            patchDate(missing, 2421600);
            QCOMPARE(test::readFile(backup.made()), withScore(3));
        }

        backups::forgetThisRun();
        const backups::BackupOnWrite backup(m_campaign, m_store);
        patchDate(m_campaign, 2421900);
        QVERIFY(!backup.made().isEmpty());
        QVERIFY(firstEdit != campaignBytes());
    }

    // Backups never go into the campaign's own folder, which the game lists, however the folder is
    // named; anywhere else in the game's folder is allowed (the editor's folder often lies there).
    // clang-format off
    void backupsFolderPlace_data()
    {
        QTest::addColumn<QString>("folder"); // below the test's root
        QTest::addColumn<bool>("allowed");
        QTest::newRow("the game's folder") << "game" << true;
        QTest::newRow("below the game's folder") << "game/vazavod/sauvegardes" << true;
        QTest::newRow("through a link to the game") << "link-to-game/sauvegardes" << true;
        QTest::newRow("the campaign's folder") << "game/SAVES" << false;
        QTest::newRow("below the campaign's folder") << "game/SAVES/sauvegardes" << false;
        QTest::newRow("through a link to the campaign's folder") << "link-to-game/SAVES/sauvegardes" << false;
    }
    // clang-format on

    void backupsFolderPlace()
    {
        QFETCH(QString, folder);
        QFETCH(bool, allowed);
        if (folder.startsWith("link-to-game")
            && !test::makeSymlink(m_root.filePath("game"), m_root.filePath("link-to-game")))
            QSKIP("no symbolic links here");
        m_store.folder = m_root.filePath(folder);
        QString made;
        const QString error = test::errorOf([&] { made = backups::makeBackup(m_campaign, m_store, Noon); });
        if (allowed) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(test::readFile(made), campaignBytes());
        } else {
            QVERIFY2(error.startsWith("Le dossier des sauvegardes "), qPrintable(error));
            QVERIFY2(error.contains(" est dans le dossier de la campagne "), qPrintable(error));
            QCOMPARE(test::entriesOf(m_root.filePath("game")), QStringList{"SAVES"});
            QCOMPARE(test::entriesOf(m_root.filePath("game/SAVES")), QStringList{"campgn01.dat"});
        }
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
        QCOMPARE(backupNames(), (QStringList{".vazavod-backup-Ef34Gh", backups::backupName(m_campaign, Noon)}));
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
        QFile::setPermissions(m_campaign, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        const QFileDevice::Permissions mode = QFile(m_campaign).permissions();

        const QString savedBefore = backups::restoreBackup(m_campaign, backup, m_store);

        QCOMPARE(test::readFile(m_campaign), original);
        QCOMPARE(QFile(m_campaign).permissions(), mode);
        QVERIFY(!savedBefore.isEmpty());
        QCOMPARE(test::readFile(savedBefore), withScore(42));
        QCOMPARE(test::readFile(backup), original);
        QCOMPARE(test::entriesOf(m_root.filePath("game/SAVES")), QStringList{"campgn01.dat"});
        // The restore was this run's backup of the campaign.
        const backups::BackupOnWrite backupFirst(m_campaign, m_store);
        patchDate(m_campaign, 2421600);
        QVERIFY(backupFirst.made().isEmpty());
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

    // A restore refuses, writing nothing and saying so, a backup that is no campaign, a target that
    // is missing or no campaign or another campaign than the backup's (unless forced), and a
    // campaign with other names (unless they are split).
    // clang-format off
    void restoreRefusals_data()
    {
        QTest::addColumn<QByteArray>("backup");
        QTest::addColumn<QString>("target"); // campaign, missing, text, links
        QTest::addColumn<QString>("message"); // part of the refusal
        QTest::addColumn<QString>("option");  // what lets it through; empty: nothing
        const QByteArray sample = campaignBytes();
        QTest::newRow("damaged backup") << sample.left(1000) << "campaign" << "ne peut pas être restaurée" << "";
        QTest::newRow("backup of zeros") << QByteArray(sample.size(), '\0') << "campaign" << "ne peut pas être restaurée" << "";
        QTest::newRow("backup without a record marker")
            << campaignBytes([](build::Campaign &c) {
                   c.player.marker = false;
                   for (build::Pilot &p : c.squadron)
                       p.marker = false;
               })
            << "campaign" << "ne peut pas être restaurée" << "";
        QTest::newRow("campaign with two names") << sample << "links" << "liens physiques" << "split";
        QTest::newRow("backup of another squadron")
            << campaignBytes([](build::Campaign &c) { c.squadronName = QStringLiteral("Jasta 11"); })
            << "campaign" << "est celle d'une autre campagne (escadrille « Jasta 11 »" << "force";
        QTest::newRow("backup of another player")
            << campaignBytes([](build::Campaign &c) { c.player.lastName = QStringLiteral("Navarre"); })
            << "campaign" << "pilote « Étienne Navarre »" << "force";
        QTest::newRow("missing target: a typo") << sample << "missing" << "n'existe pas" << "force";
        QTest::newRow("target that is no campaign") << sample << "text" << "ne se lit pas comme une campagne" << "force";
    }
    // clang-format on

    void restoreRefusals()
    {
        QFETCH(QByteArray, backup);
        QFETCH(QString, target);
        QFETCH(QString, message);
        QFETCH(QString, option);
        const QString path = m_folder + '/' + backups::backupName(m_campaign, Noon);
        test::writeBytes(path, backup);
        const QByteArray before = target == "text" ? QByteArray(5000, 'x') : withScore(5);
        if (target == "missing")
            QVERIFY(QFile::remove(m_campaign));
        else
            test::writeBytes(m_campaign, before);
        if (target == "links")
            QCOMPARE(vz::platform::linkNoReplace(m_campaign, m_root.filePath("game/SAVES/other.dat")),
                     vz::platform::Rename::Done);
        const QString error = test::errorOf([&] { backups::restoreBackup(m_campaign, path, m_store); });
        QVERIFY2(error.contains(message), qPrintable(error));
        QVERIFY2(error.contains("rien n'a été écrit", Qt::CaseInsensitive), qPrintable(error));
        if (target == "missing")
            QVERIFY(!QFileInfo::exists(m_campaign));
        else
            QCOMPARE(test::readFile(m_campaign), before);
        // Nothing was backed up for a restore that could not be made.
        QCOMPARE(backupNames().size(), 1);

        if (option.isEmpty())
            return;
        backups::RestoreOptions options;
        options.force = option == "force";
        options.splitLinks = option == "split";
        const QString savedBefore = backups::restoreBackup(m_campaign, path, m_store, options);
        QCOMPARE(test::readFile(m_campaign), backup);
        if (target == "missing")
            QVERIFY(savedBefore.isEmpty());
        else
            QCOMPARE(test::readFile(savedBefore), before);
        if (target == "links")
            QCOMPARE(test::readFile(m_root.filePath("game/SAVES/other.dat")), before);
    }

    // The window asks before it restores a backup of another squadron or player: what it tells.
    void otherCampaignIsTold()
    {
        const QString same = m_folder + "/same.dat";
        const QString other = m_folder + "/other.dat";
        test::writeBytes(same, withScore(3));
        test::writeBytes(other, campaignBytes([](build::Campaign &c) { c.squadronName = QStringLiteral("Jasta 11"); }));
        QCOMPARE(backups::otherCampaign(m_campaign, same), QString());
        QCOMPARE(backups::otherCampaign(m_campaign, other),
                 QStringLiteral("La sauvegarde %1 est celle d'une autre campagne (escadrille « Jasta 11 », pilote "
                                "« Étienne Lefèvre ») que %2 (escadrille « Escadrille SPA 124 », pilote « Étienne "
                                "Lefèvre »).")
                     .arg(other, m_campaign));
    }

    // Pruning never leaves a campaign without its last good backup: backups that do not read as a
    // campaign, however new, never push a good one out.
    void pruningKeepsTheGoodBackups()
    {
        m_store.kept = 2;
        test::writeBytes(m_campaign, withScore(1));
        const QString older = backups::makeBackup(m_campaign, m_store, Noon);
        test::writeBytes(m_campaign, withScore(2));
        const QString good = backups::makeBackup(m_campaign, m_store, Noon.addSecs(60));
        // Damaged on disk since, newer than both.
        const QStringList bad{m_folder + '/' + backups::backupName(m_campaign, Noon.addSecs(120)),
                              m_folder + '/' + backups::backupName(m_campaign, Noon.addSecs(180))};
        for (const QString &path : bad)
            test::writeBytes(path, QByteArray(campaignBytes().size(), '\0'));

        test::writeBytes(m_campaign, withScore(3));
        const QString made = backups::makeBackup(m_campaign, m_store, Noon.addSecs(240));
        QVERIFY(QFile::exists(made));
        QVERIFY(QFile::exists(good));
        QVERIFY(!QFile::exists(older));
        // A bad one stays only among the newest two of all.
        QVERIFY(QFile::exists(bad.at(1)));
        QVERIFY(!QFile::exists(bad.at(0)));
    }

    // Two campaigns of the same folder and file name in two installs, and names that dashes join
    // alike, keep their backups apart: each lists its own, and pruning one leaves the other's.
    // clang-format off
    void campaignsOfTheSameNames_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("two installs") << "game/SAVES/campgn01.dat" << "other-game/SAVES/campgn01.dat";
        QTest::newRow("dashes") << "A-b/c.dat" << "A/b-c.dat";
    }
    // clang-format on

    void campaignsOfTheSameNames()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        m_store.kept = 1;
        const QString a = m_root.filePath(first);
        const QString b = m_root.filePath(second);
        test::writeBytes(a, withScore(1));
        test::writeBytes(b, withScore(2));
        const QString ofA = backups::makeBackup(a, m_store, Noon);
        const QString ofB = backups::makeBackup(b, m_store, Noon.addSecs(60));
        test::writeBytes(b, withScore(3));
        backups::makeBackup(b, m_store, Noon.addSecs(120));
        QVERIFY(QFile::exists(ofA));
        QVERIFY(!QFile::exists(ofB));
        const QVector<backups::BackupInfo> listA = backups::listBackups(a, m_folder);
        QCOMPARE(listA.size(), 1);
        QCOMPARE(test::readFile(listA.first().path), withScore(1));
        QCOMPARE(backups::listBackups(b, m_folder).size(), 1);
    }

    // The backups an earlier version named after the folder and file name alone are listed, marked
    // as such, and never removed: they may be another campaign's, and none is lost.
    void earlierNamesAreKept()
    {
        m_store.kept = 1;
        const QString earlier = m_folder + "/SAVES-campgn01-2026-12-15T09-00-00.dat";
        test::writeBytes(earlier, withScore(9));
        for (float score : {1.0f, 2.0f}) {
            test::writeBytes(m_campaign, withScore(score));
            backups::makeBackup(m_campaign, m_store, Noon.addSecs(int(score)));
        }
        QVERIFY(QFile::exists(earlier));
        const QVector<backups::BackupInfo> list = backups::listBackups(m_campaign, m_folder);
        QCOMPARE(list.size(), 2);
        QVERIFY(!list.at(0).sharedName);
        QCOMPARE(list.at(1).path, earlier);
        QVERIFY(list.at(1).sharedName);
        QVERIFY(list.at(1).restorable());
    }

    // Only our own backups count as the newest: a link, a FIFO or a file dated in the future under a
    // backup's name, holding (or naming) the campaign's bytes, never stands for a copy.
    // clang-format off
    void onlyOurOwnBackupsCount_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a copy") << "link";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("dated in the future") << "future";
    }
    // clang-format on

    void onlyOurOwnBackupsCount()
    {
        QFETCH(QString, kind);
        if (kind == "fifo" && !test::hasFifosAndDevices())
            QSKIP("no FIFOs here");
        if (kind == "link" && !test::makeSymlink(m_root.filePath("probe"), m_root.filePath("probe-link")))
            QSKIP("no symbolic links here");
        const QString copy = m_root.filePath("copy.dat");
        test::writeBytes(copy, campaignBytes());
        QDir().mkpath(m_folder);
        const QString stray =
            m_folder + '/' + backups::backupName(m_campaign, kind == "future" ? Noon.addYears(1) : Noon.addSecs(60));
        if (kind == "link")
            QVERIFY(test::makeSymlink(copy, stray));
        else if (kind == "fifo")
            QVERIFY(test::makeFifo(stray));
        else
            test::writeBytes(stray, campaignBytes());

        const QString made = backups::makeBackup(m_campaign, m_store, Noon.addSecs(120));
        QVERIFY(!made.isEmpty());
        QVERIFY(QFileInfo(made).isFile() && !QFileInfo(made).isSymLink());
        QCOMPARE(test::readFile(made), campaignBytes());
        // Not ours to remove either.
        QVERIFY(QFileInfo(stray).exists() || QFileInfo(stray).isSymLink());
        // A link or a FIFO is not listed at all.
        const QVector<backups::BackupInfo> list = backups::listBackups(m_campaign, m_folder);
        QCOMPARE(list.size(), kind == "future" ? 2 : 1);
    }

    // A backup that does not read as a campaign is listed with its problem and cannot be restored.
    // clang-format off
    void notACampaign_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        QTest::newRow("all zeros") << QByteArray(campaignBytes().size(), '\0') << "introuvables";
        QTest::newRow("too short") << campaignBytes().left(3000) << "trop court";
        QTest::newRow("no record marker") << campaignBytes([](build::Campaign &c) {
                                                 c.player.marker = false;
                                                 for (build::Pilot &p : c.squadron)
                                                     p.marker = false;
                                             })
                                          << "introuvables";
    }
    // clang-format on

    void notACampaign()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        test::writeBytes(m_folder + '/' + backups::backupName(m_campaign, Noon), bytes);
        const QVector<backups::BackupInfo> list = backups::listBackups(m_campaign, m_folder);
        QCOMPARE(list.size(), 1);
        QVERIFY(!list.first().restorable());
        QVERIFY2(list.first().problem.contains(problem), qPrintable(list.first().problem));
        QCOMPARE(list.first().pilotName, QString());
    }
};

QTEST_GUILESS_MAIN(TestBackups)
#include "tst_backups.moc"
