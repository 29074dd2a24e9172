/*
 * Runs the editor's backups window against a real campaign file in a temporary folder and checks,
 * byte for byte, what edits and restores leave on disk. Before each test, init() writes the sample
 * campaign afresh, removes the backups folder and clears what the program remembers of this run.
 * Edits go through the main window. The dialog is then driven by a script held in the shared
 * recording seams, which also supply the answer to questions and collect the questions, errors and
 * warnings. The script must be set before the window is opened, because it runs while the dialog
 * is up; the test body checks the outcome afterwards.
 */
#include "app/mainwindow.h"
#include "builder/campaignbuilder.h"
#include "campaign/backups.h"
#include "campaign/campaignwriter.h"
#include "testsupport.h"
#include "uitestsupport.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace vz;
using namespace vz::ui;
using vz::test::find;

namespace {
// Built anew at each call: the comparisons below count on the same campaign giving the same bytes
// every time.
QByteArray sampleBytes()
{
    return build::buildCampaign(build::sampleCampaign()).bytes;
}

// The item at index must exist, since topLevelItem() gives null past the end; callers compare the
// item count first.
QStringList row(QTreeWidget *tree, int index)
{
    QStringList texts;
    for (int column = 0; column < tree->columnCount(); ++column)
        texts << tree->topLevelItem(index)->text(column);
    return texts;
}
} // namespace

class TestBackupsForm : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_data; // the user's data folder of this test
    // Registered by address for the whole run, so it is reset by assignment and never replaced by
    // another object.
    test::RecordingSeams m_seams;
    QString m_editor;
    QString m_campaign;
    QString m_folder;

    // The window reads the campaign here. Bytes a test writes to the file later are unknown to it
    // until it reads the file again, which refusedEditBacksUpNothing() relies on.
    std::unique_ptr<TVEVoduroAppForm> openWindow()
    {
        auto w = std::make_unique<TVEVoduroAppForm>(m_editor);
        w->openCampaign(m_campaign);
        return w;
    }

    // Goes through runWrite() as an edit made in the window does, so that the backup, the question
    // and the refusal come into play. The pilot is taken inside the lambda, hence as the window
    // shows it when the write runs.
    void setScore(TVEVoduroAppForm *w, const QString &score)
    {
        w->runWrite(w, EditHost::Reread::Sheet, [&] { return edit::setScore(m_campaign, w->shownPilot(), score); });
    }

    // Hidden files count too, so a leftover partial file would show up in the size checks. A
    // folder that does not exist gives an empty list.
    QStringList backupNames() const { return QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

private slots:
    void initTestCase()
    {
        // The expected captions, dates and messages below are French text.
        test::pinFrenchLocale();
        setSeams(&m_seams);
        test::setUserDataFolder(m_data.path());
        m_folder = test::backupFolderIn(m_data.path());
        m_editor = m_dir.filePath("editor/");
        QDir().mkpath(m_editor);
        QVERIFY(test::copyEditorTables(QStringLiteral(VAZAVOD_DATA_DIR), m_editor));
        m_campaign = m_dir.filePath("JEU/SAVES/campgn01.dat");
    }

    // The seams are a member of this object: the program must not keep a pointer to them once it
    // is gone.
    void cleanupTestCase() { setSeams(nullptr); }

    void init()
    {
        QDir(m_folder).removeRecursively();
        test::writeBytes(m_campaign, sampleBytes());
        // Without this, a campaign backed up by an earlier test would count as already done, and
        // the first edit here would make no backup.
        backups::forgetThisRun();
        m_seams = test::RecordingSeams();
    }

    void withoutCampaign()
    {
        TVEVoduroAppForm w(m_editor);
        auto *item = w.findChild<QAction *>("SauvegardesItem");
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("&Sauvegardes…"));
        QVERIFY(!item->isEnabled());
        m_seams.script = [](QDialog *d) {
            QCOMPARE(test::caption(d, "CampaignLabel"), QStringLiteral("Aucune campagne ouverte"));
            QCOMPARE(find<QTreeWidget>(d, "BackupsListView")->topLevelItemCount(), 0);
            QVERIFY(!find<QPushButton>(d, "RestoreButton")->isEnabled());
            QVERIFY(!find<QPushButton>(d, "OpenFolderButton")->isEnabled());
        };
        // Called directly because the menu item is disabled and triggering it would do nothing;
        // the window must still cope with having no campaign.
        w.SauvegardesItemClick();
        QCOMPARE(m_seams.shownDialogs, QStringList{"TBackupsForm"});

        w.openCampaign(m_campaign);
        QVERIFY(item->isEnabled());
    }

    // The first edit of the run backs the campaign up, the next ones do not; the window lists the
    // backup, restores it byte for byte and shows the campaign restored.
    void backUpOnceThenRestore()
    {
        auto w = openWindow();
        setScore(w.get(), "1400");
        setScore(w.get(), "1500");
        // Two edits, one backup, and it holds the score of 1250 from before the first edit, not
        // the 1400 between the two.
        QCOMPARE(backupNames().size(), 1);
        QCOMPARE(test::readFile(m_folder + '/' + backupNames().first()), sampleBytes());
        const QByteArray edited = test::readFile(m_campaign);
        QCOMPARE(find<QLineEdit>(w.get(), "ScoreEdit")->text(), QStringLiteral("1500"));
        QVERIFY(w->findChild<QAction *>("UndoItem")->isEnabled());

        // A failed check inside the script returns from the lambda only. This flag, set on its
        // last line, tells the test body that the script ran to its end.
        bool ran = false;
        m_seams.script = [&](QDialog *d) {
            auto *tree = find<QTreeWidget>(d, "BackupsListView");
            QCOMPARE(tree->topLevelItemCount(), 1);
            // The first column is the time of the backup, which depends on the clock, so it is
            // left out. The last one tells the way from the backup to the present campaign: 1250
            // in the backup, 1500 now.
            const QStringList texts = row(tree, 0);
            QCOMPARE(texts.mid(1),
                     (QStringList{QStringLiteral("%1 octets").arg(QLocale().toString(sampleBytes().size())),
                                  "Étienne Lefèvre", "29/09/1917", "Score de Lefèvre : 1250 → 1500"}));
            QVERIFY(find<QPushButton>(d, "RestoreButton")->isEnabled());

            // Refused at the question: nothing changes.
            find<QPushButton>(d, "RestoreButton")->click();
            QCOMPARE(m_seams.questions.size(), 1);
            QVERIFY2(
                m_seams.questions.first().startsWith("Remplacer la campagne " + m_campaign + " par la sauvegarde du "),
                qPrintable(m_seams.questions.first()));
            QCOMPARE(test::readFile(m_campaign), edited);

            // The same click, now agreed to. A restore backs up the campaign it replaces even
            // though this run already has a backup, so the list grows from one to two.
            m_seams.answer = true;
            find<QPushButton>(d, "RestoreButton")->click();
            QCOMPARE(test::readFile(m_campaign), sampleBytes());
            // The campaign as it was before the restore is the newest backup now.
            QCOMPARE(tree->topLevelItemCount(), 2);
            // The direction is turned round: the newest backup holds 1500 and the campaign is back
            // at 1250. The older backup equals the campaign, so it shows no difference.
            QCOMPARE(tree->topLevelItem(0)->text(4), QStringLiteral("Score de Lefèvre : 1500 → 1250"));
            QCOMPARE(tree->topLevelItem(1)->text(4), QStringLiteral("Aucune"));
            QCOMPARE(w->statusBar()->currentMessage(),
                     QStringLiteral("Sauvegarde du %1 restaurée").arg(tree->topLevelItem(1)->text(0)));

            find<QPushButton>(d, "OpenFolderButton")->click();
            QCOMPARE(m_seams.openedFolders, QStringList{m_folder});
            QVERIFY(m_seams.warnings.isEmpty());
            // No file manager: the folder's path is told instead.
            m_seams.folderOpens = false;
            find<QPushButton>(d, "OpenFolderButton")->click();
            QCOMPARE(m_seams.warnings.size(), 1);
            QVERIFY2(m_seams.warnings.first().endsWith(QDir::toNativeSeparators(m_folder)),
                     qPrintable(m_seams.warnings.first()));
            ran = true;
        };
        w->findChild<QAction *>("SauvegardesItem")->trigger();
        QVERIFY(ran);
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        // The window has read the restored file again by itself; no test code reopened it.
        QCOMPARE(find<QLineEdit>(w.get(), "ScoreEdit")->text(), QStringLiteral("1250"));
        QCOMPARE(backupNames().size(), 2);
        // The score edits are not in the restored file: undoing them would write over it.
        QVERIFY(!w->findChild<QAction *>("UndoItem")->isEnabled());
    }

    void damagedBackupCannotBeRestored()
    {
        const QString damaged =
            m_folder + '/' + backups::backupName(m_campaign, QDateTime(QDate(2026, 12, 16), QTime(10, 42, 7)));
        // Only the first 3000 bytes of a campaign: the file is still listed, with no player name
        // and with its size told in the last column.
        test::writeBytes(damaged, sampleBytes().left(3000));
        auto w = openWindow();
        m_seams.script = [&](QDialog *d) {
            auto *tree = find<QTreeWidget>(d, "BackupsListView");
            QCOMPARE(tree->topLevelItemCount(), 1);
            QCOMPARE(row(tree, 0).at(2), QString());
            QVERIFY2(row(tree, 0).at(4).contains("3000"), qPrintable(row(tree, 0).at(4)));
            QVERIFY(!find<QPushButton>(d, "RestoreButton")->isEnabled());
            // Clicking a disabled button does nothing. The answer is set to yes so that, if a
            // question were asked after all, the restore would go through and the checks below
            // would fail.
            m_seams.answer = true;
            find<QPushButton>(d, "RestoreButton")->click();
        };
        w->SauvegardesItemClick();
        QCOMPARE(test::readFile(m_campaign), sampleBytes());
        QCOMPARE(m_seams.questions, QStringList());
    }

    // A backup that cannot be made is told before the edit, which goes on only if the user wants.
    // clang-format off
    void backupImpossible_data()
    {
        QTest::addColumn<bool>("goOn");
        QTest::newRow("the user stops") << false;
        QTest::newRow("the user goes on") << true;
    }
    // clang-format on

    void backupImpossible()
    {
        QFETCH(bool, goOn);
        auto w = openWindow();
        m_seams.answer = goOn;
        // The campaign's own folder, which the game lists, takes no backups.
        test::setUserDataFolder(m_dir.filePath("JEU/SAVES/data"));
        setScore(w.get(), "1400");
        // Put back before the checks, since a failed one leaves the function at once and the
        // following tests would inherit the wrong folder.
        test::setUserDataFolder(m_data.path());
        QCOMPARE(m_seams.questions.size(), 1);
        QVERIFY2(m_seams.questions.first().startsWith("Le dossier des sauvegardes "),
                 qPrintable(m_seams.questions.first()));
        QVERIFY(m_seams.questions.first().endsWith("La modifier quand même ?"));
        // Stopping must leave the sample bytes, going on must change them: the comparison is true
        // exactly when goOn is false.
        QCOMPARE(test::readFile(m_campaign) == sampleBytes(), !goOn);
        // The refused folder is not even created, so nothing new appears among the campaigns.
        QVERIFY(!QFile::exists(m_dir.filePath("JEU/SAVES/data")));
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
    }

    // An edit refused by its own check (the game saved the campaign since the window read it) makes
    // no backup: the backup comes with the write only.
    void refusedEditBacksUpNothing()
    {
        auto w = openWindow();
        build::Campaign saved = build::sampleCampaign();
        // Scores are stored as hundredths of what is typed: 1234 is kept as 12.34, so this is a
        // score of 3300, while the window still shows 1250.
        saved.player.score = 33.0f;
        test::writeBytes(m_campaign, build::buildCampaign(saved).bytes);
        setScore(w.get(), "1400");
        QCOMPARE(m_seams.errors.size(), 1);
        QVERIFY2(m_seams.errors.first().contains("rien n'a été écrit"), qPrintable(m_seams.errors.first()));
        QCOMPARE(backupNames(), QStringList());
        // Stronger than an empty list: the folder itself is created only once there is a backup to
        // put in it.
        QVERIFY(!QFileInfo::exists(m_folder));
        // The next edit, on the campaign read again, is backed up.
        setScore(w.get(), "1500");
        QCOMPARE(backupNames().size(), 1);
        // The backup holds the campaign with 33.0, as found on disk, and not the sample the window
        // first read.
        QCOMPARE(test::readFile(m_folder + '/' + backupNames().first()), build::buildCampaign(saved).bytes);
    }

    // A restore whose backup cannot be made asks, as an edit does, and goes on when the user agrees.
    void restoreWithoutBackup()
    {
        auto w = openWindow();
        setScore(w.get(), "1400");
        QCOMPARE(backupNames().size(), 1);
        // The campaign grows past what the disk still takes, while the backup put back fits.
        build::Campaign bigger = build::sampleCampaign();
        // Makes the campaign longer than the limit set in the script, which is the exact size of
        // the sample. Copying this campaign to a backup exceeds it, while writing the sample back
        // just fits.
        bigger.trailer = QByteArray(8000, '\x5a');
        test::writeBytes(m_campaign, build::buildCampaign(bigger).bytes);
        w->openCampaign(m_campaign);
        m_seams.answer = true;
        bool ran = false;
        m_seams.script = [&](QDialog *d) {
            // Lives only as long as the script, so the limit covers the restore and not the rest
            // of the test.
            test::FileSizeCap cap(sampleBytes().size());
            if (!cap.active())
                return;
            find<QPushButton>(d, "RestoreButton")->click();
            ran = true;
        };
        w->SauvegardesItemClick();
        if (!ran)
            QSKIP("the file size limit cannot be set here");
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        // First the usual question before replacing the campaign, then the one about going on
        // without a backup.
        QCOMPARE(m_seams.questions.size(), 2);
        QVERIFY2(m_seams.questions.at(1).endsWith("La campagne n'a pas pu être sauvegardée. La modifier quand même ?"),
                 qPrintable(m_seams.questions.at(1)));
        QCOMPARE(test::readFile(m_campaign), sampleBytes());
        // The failed copy leaves no partial file behind, hidden or not.
        QCOMPARE(backupNames().size(), 1);
    }

    // A backups folder that takes no new file: the restore, once the user agreed to go on
    // without a backup, goes on as an edit does, and the status bar says what was put back.
    void restoreWithAReadOnlyBackupsFolder_data()
    {
        QTest::addColumn<bool>("earlierRun");
        QTest::newRow("backup of this run") << false;
        QTest::newRow("backup of an earlier run") << true;
    }

    void restoreWithAReadOnlyBackupsFolder()
    {
        QFETCH(bool, earlierRun);
        auto w = openWindow();
        setScore(w.get(), "1400");
        QCOMPARE(backupNames().size(), 1);
        // The only backup, made before the first edit, so it holds the sample; the second edit
        // adds none.
        const QString made = backupNames().first();
        setScore(w.get(), "1500");
        if (earlierRun) {
            // Stands for a restart of the program: the backup stays on disk, but this run no
            // longer knows it made one.
            backups::forgetThisRun();
            w = openWindow();
        }
        QFile::Permissions open = QFileInfo(m_folder).permissions();
        // Read and execute without write: the backups can still be listed and opened, but no file
        // can be created.
        QVERIFY(QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner));
        // Tries it for real, because permission bits do not bind every user.
        const bool readOnly = !QFile(m_folder + "/probe").open(QIODevice::WriteOnly);
        QFile::remove(m_folder + "/probe");
        if (!readOnly) {
            QFile::setPermissions(m_folder, open);
            QSKIP("a folder without write permission still takes files here (root)");
        }
        m_seams.answer = true;
        m_seams.script = [&](QDialog *d) { find<QPushButton>(d, "RestoreButton")->click(); };
        w->SauvegardesItemClick();
        // Given back before any check can leave the function, or the next init() could not empty
        // the folder.
        QFile::setPermissions(m_folder, open);
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        QCOMPARE(m_seams.questions.size(), 2);
        QCOMPARE(test::readFile(m_campaign), sampleBytes());
        QCOMPARE(find<QLineEdit>(w.get(), "ScoreEdit")->text(), QStringLiteral("1250"));
        QCOMPARE(backupNames(), QStringList{made});
        QCOMPARE(w->statusBar()->currentMessage(),
                 QStringLiteral("Sauvegarde du %1 restaurée")
                     .arg(backups::listBackups(m_campaign, m_folder).first().made.toString("dd/MM/yyyy HH:mm:ss")));
    }

    // A backup of another squadron or another player's pilot is told in the question before the
    // restore; refused, nothing changes.
    // clang-format off
    void restoreOfAnotherCampaign_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("the user stops") << false;
        QTest::newRow("the user goes on") << true;
    }
    // clang-format on

    void restoreOfAnotherCampaign()
    {
        QFETCH(bool, answer);
        build::Campaign other = build::sampleCampaign();
        other.squadronName = QStringLiteral("Jasta 11");
        const QByteArray otherBytes = build::buildCampaign(other).bytes;
        // Named after this campaign, so the window lists it although its content is another
        // squadron's. A minute in the past keeps it older than the backup the restore makes.
        const QString backup =
            m_folder + '/' + backups::backupName(m_campaign, QDateTime::currentDateTime().addSecs(-60));
        test::writeBytes(backup, otherBytes);
        auto w = openWindow();
        m_seams.answer = answer;
        m_seams.script = [&](QDialog *d) { find<QPushButton>(d, "RestoreButton")->click(); };
        w->SauvegardesItemClick();
        // The warning and the request to replace come in a single question, so one answer settles
        // the restore.
        QCOMPARE(m_seams.questions.size(), 1);
        QVERIFY2(
            m_seams.questions.first().startsWith(
                QStringLiteral("La sauvegarde %1 est celle d'une autre campagne (escadrille « Jasta 11 »").arg(backup)),
            qPrintable(m_seams.questions.first()));
        QVERIFY(m_seams.questions.first().contains("Remplacer la campagne "));
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        QCOMPARE(test::readFile(m_campaign), answer ? otherBytes : sampleBytes());
        // Going on adds a backup of the replaced campaign to the one planted above; stopping
        // leaves that one alone.
        QCOMPARE(backupNames().size(), answer ? 2 : 1);
    }
};

// Creates the application object before the test object, as widgets need. The moc output is
// included after it because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestBackupsForm)
#include "tst_backupsform.moc"
