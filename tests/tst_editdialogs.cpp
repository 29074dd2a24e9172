/*
 * Drives the campaign window's edit dialogs and checks the bytes they leave in the campaign file.
 * QtTest runs init() before each test row, which builds a sample campaign, writes it and opens it
 * in a new window. A test then sets m_seams.script, which plays the user inside the dialog, and
 * triggers the edit by a mouse event or a direct handler call. The dialog is scripted and closed
 * within that call, so the test can next compare the file, the window and the recorded errors.
 * Several tests also alter the file behind the window or make a write step fail.
 */
#include "campaignbuilder.h"
#include "dateentry.h"
#include "editdialogs.h"
#include "mainwindow.h"
#include "pilottabcontrol.h"
#include "safefile.h"
#include "seams.h"
#include "testsupport.h"
#include "uitestsupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <unistd.h>

using namespace vz;
using namespace vz::ui;
using vz::test::RecordingSeams;

namespace {
// Presses a button by object name. A failed QVERIFY returns from this helper only, so the calling
// script carries on. Check the name for each dialog: BitBtn1 confirms the name, score and date
// dialogs, whereas the status and victory dialogs confirm with BitBtn2.
void click(QDialog *dialog, const char *button)
{
    QPushButton *b = dialog->findChild<QPushButton *>(QLatin1String(button));
    QVERIFY(b);
    b->click();
}
} // namespace

class TestEditDialogs : public QObject
{
    Q_OBJECT

    RecordingSeams m_seams;
    // One folder serves all the tests. init() renews only the campaign in it, so a test that
    // alters something else there has to put it back.
    QTemporaryDir m_dir;
    QString m_editor;
    QString m_path;
    // The campaign as built, with the offset of each pilot's record. These offsets describe the
    // file before any edit: once a victory is erased, the records behind it lie 16 bytes lower.
    build::Built m_built;
    std::unique_ptr<TVEVoduroAppForm> m_window;

    // Reads the disk at each call, so that comparisons see what was really written and not what
    // the window remembers.
    QByteArray bytes() const { return test::readFile(m_path); }
    QString text(const char *name) { return m_window->findChild<QLineEdit *>(QLatin1String(name))->text(); }
    PilotTabControl *tabs() { return m_window->findChild<PilotTabControl *>("PilotsTabControl"); }
    // Tab numbers match indexes into rosterOffsets: tab 0 is the player, and tab 1 is squadron[0]
    // of the built campaign.
    void chooseTab(int index) { QTest::mouseClick(tabs()->tabButton(index), Qt::LeftButton); }

private slots:
    void initTestCase()
    {
        test::pinFrenchLocale();
        // Has to come before the first window, whose message boxes and dialogs would otherwise
        // wait for a user.
        setSeams(&m_seams);
        m_editor = m_dir.filePath("editor/");
        QDir().mkpath(m_editor);
        // The tables are copied so that a test can rewrite them without touching the data folder.
        for (const char *table : {"Medals.txt", "Ranks.txt", "Short Ranks.txt", "Status.txt"})
            QVERIFY(QFile::copy(QStringLiteral(VAZAVOD_DATA_DIR "/") + table, m_editor + table));
    }

    // m_seams dies with this object, so the global pointer to it is dropped first.
    void cleanupTestCase() { setSeams(nullptr); }

    void init()
    {
        m_built = build::buildCampaign(build::sampleCampaign());
        // Removing the file first gives the campaign a new file. Writing over the old one would
        // truncate it in place and reach any other hard link to it as well.
        QFile::remove(m_dir.filePath("JEU/SAVES/campgn01.dat"));
        m_path = test::writeFile(m_dir, "JEU/SAVES/campgn01.dat", m_built.bytes);
        m_window = std::make_unique<TVEVoduroAppForm>(m_editor);
        m_window->show();
        m_window->openCampaign(m_path);
        // Starts the records after the opening, so that a test counts only what it causes itself.
        // The questions, the answer and the picture are not reset here; the tests that use them do
        // it.
        m_seams.errors.clear();
        m_seams.shownDialogs.clear();
        // A script may hold references to locals of a test that has already returned.
        m_seams.script = nullptr;
    }

    void cleanup() { m_window.reset(); }

    void renameAWingmanKeepsTheTab()
    {
        chooseTab(2);
        m_seams.script = [](QDialog *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Edition du nom et du prénom"));
            QCOMPARE(d->findChild<QLineEdit *>("LastNameEdit")->text(), QStringLiteral("Nungesser"));
            d->findChild<QLineEdit *>("LastNameEdit")->setText(QStringLiteral("Fonck"));
            d->findChild<QLineEdit *>("FirstNameEdit")->setText(QStringLiteral("René"));
            click(d, "BitBtn1");
        };
        QTest::mouseClick(m_window->findChild<QLineEdit *>("LastNameEdit"), Qt::LeftButton);
        QCOMPARE(m_seams.shownDialogs, QStringList{"TNameEditionForm"});
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        const qint64 p = m_built.rosterOffsets.at(2);
        // The last name takes 25 bytes from offset 32 of the record: 5 letters, then 20 asterisks.
        // The first name takes 20 bytes from offset 58: \xe9 is a single byte for é, so 4 letters
        // and 16 asterisks.
        QCOMPARE(bytes().mid(p + 32, 25), QByteArray("Fonck") + QByteArray(20, '*'));
        QCOMPARE(bytes().mid(p + 58, 20), QByteArray("Ren\xe9") + QByteArray(16, '*'));
        QCOMPARE(tabs()->currentIndex(), 2);
        QVERIFY(tabs()->tabs().at(2).endsWith(QStringLiteral(" Fonck")));
        QCOMPARE(text("FirstNameEdit"), QStringLiteral("René"));
    }

    void cancelWritesNothing_data()
    {
        // The control is the field clicked in the window to open the dialog, and the button is the
        // one that cancels it.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("button");
        QTest::newRow("name") << "LastNameEdit" << "BitBtn2";
        QTest::newRow("score") << "ScoreEdit" << "BitBtn2";
        QTest::newRow("current date") << "DateEdit" << "BitBtn2";
        QTest::newRow("enlistment") << "EnlistmentDateEdit" << "BitBtn2";
    }

    void cancelWritesNothing()
    {
        QFETCH(QString, control);
        QFETCH(QString, button);
        const QByteArray before = bytes();
        m_seams.script = [&](QDialog *d) {
            // Only the score dialog has this field, so that row abandons a real change while the
            // others cancel an untouched dialog.
            if (auto *e = d->findChild<QLineEdit *>("NewScoreEdit"))
                e->setText(QStringLiteral("999"));
            click(d, button.toLatin1().constData());
        };
        QTest::mouseClick(m_window->findChild<QLineEdit *>(control), Qt::LeftButton);
        QCOMPARE(m_seams.shownDialogs.size(), 1);
        QCOMPARE(bytes(), before);
        QVERIFY(m_seams.errors.isEmpty());
    }

    void scoreDialog()
    {
        m_seams.script = [](QDialog *d) {
            auto *edit = d->findChild<QLineEdit *>("NewScoreEdit");
            QCOMPARE(d->findChild<QLabel *>("OldScoreLabel")->text(), QStringLiteral("1250"));
            QCOMPARE(edit->text(), QStringLiteral("1250"));
            // The end of the four digits. The refused key must bring back the cursor as well as
            // the text.
            edit->setCursorPosition(4);
            QTest::keyClicks(edit, QStringLiteral("x")); // refused: the last text that passed comes back
            QCOMPARE(edit->text(), QStringLiteral("1250"));
            QCOMPARE(edit->cursorPosition(), 4);
            edit->clear();
            QTest::keyClicks(edit, QStringLiteral("1234"));
            click(d, "BitBtn1");
        };
        m_window->ScoreEditDblClick();
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        // The score lies behind the victory list, so 16 * 5 steps over five entries of 16 bytes:
        // 3208 + 155 + 80 = 3443. The file holds a hundredth of the score shown, so 1234 is stored
        // as 12.34.
        QCOMPARE(build::floatAt(bytes(), 3208 + 155 + 16 * 5), float(1234 * 0.01));
        QCOMPARE(text("ScoreEdit"), QStringLiteral("1234"));
    }

    void scoreDialogRefusesEmptyAndDollar_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("hexadecimal") << "$10";
    }

    // The field accepts these texts when they are set directly; the conversion on confirming is
    // what refuses them. The message quotes the text as typed, so the second row expects '$10' in
    // it, and the file must stay as it was.
    void scoreDialogRefusesEmptyAndDollar()
    {
        QFETCH(QString, typed);
        const QByteArray before = bytes();
        m_seams.script = [&](QDialog *d) {
            d->findChild<QLineEdit *>("NewScoreEdit")->setText(typed);
            click(d, "BitBtn1");
            QVERIFY(!d->isVisible()); // the dialog closes after the error box
        };
        m_window->ScoreEditDblClick();
        QCOMPARE(m_seams.errors, QStringList{QStringLiteral("'%1' n'est pas une valeur flottante correcte").arg(typed)});
        QCOMPARE(bytes(), before);
    }

    void currentDateKeepsTheTab()
    {
        chooseTab(1);
        m_seams.script = [](QDialog *d) {
            auto *entry = d->findChild<DateEntry *>("NewCurrentDateMaskEdit");
            QCOMPARE(d->findChild<QLabel *>("OldCurrentDateLabel")->text(), QStringLiteral("29/09/1917"));
            QCOMPARE(entry->displayText(), QStringLiteral("29/09/17"));
            entry->selectAll();
            // Only digits are typed, as the entry supplies the slashes itself. The year has two
            // digits there, and 18 must come back as 1918 in the window.
            QTest::keyClicks(entry, QStringLiteral("111118"));
            click(d, "BitBtn1");
        };
        m_window->DateEditDblClick();
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        // The campaign's date sits 8 bytes before the player's record, which starts at 3208. It
        // belongs to no pilot, so changing it must leave the second tab selected.
        QCOMPARE(build::int32At(bytes(), 3200), 2421908);
        QCOMPARE(text("DateEdit"), QStringLiteral("11/11/1918"));
        QCOMPARE(tabs()->currentIndex(), 1);
        QCOMPARE(text("LastNameEdit"), QStringLiteral("Garros"));
    }

    void unchangedDateWritesTheSameDay()
    {
        const QByteArray before = bytes();
        // Confirms both date dialogs without touching them. The stored day goes to text with a
        // two-digit year and back, and has to come out as the same number.
        m_seams.script = [](QDialog *d) { click(d, "BitBtn1"); };
        m_window->DateEditDblClick();
        m_window->EnlistmentDateEditClick();
        QVERIFY(m_seams.errors.isEmpty());
        QCOMPARE(bytes(), before);
    }

    void enlistmentDate_data()
    {
        QTest::addColumn<QString>("typed"); // keys typed over the whole entry
        QTest::addColumn<qint32>("day");    // 0: refused with the date error
        // The file counts days: 15 July 1917 is 2421424 and 1 January 1917 is 2421229, which is
        // 195 less. The second row leaves the first digit of the day blank, which still reads as
        // the 1st.
        QTest::newRow("new date") << "150717" << 2421424;
        QTest::newRow("blank first digit") << " 10117" << 2421229;
        QTest::newRow("no such day") << "310217" << 0;
    }

    void enlistmentDate()
    {
        QFETCH(QString, typed);
        QFETCH(qint32, day);
        const QByteArray before = bytes();
        QString shown;
        m_seams.script = [&](QDialog *d) {
            auto *entry = d->findChild<DateEntry *>("NewEnlistmentDateMaskEdit");
            entry->selectAll();
            QTest::keyClicks(entry, typed);
            // Kept for the check after the dialog has closed: the error quotes the entry with its
            // slashes, 31/02/17, and not the bare keys typed.
            shown = entry->displayText();
            click(d, "BitBtn1");
        };
        m_window->EnlistmentDateEditClick();
        if (day == 0) {
            QCOMPARE(m_seams.errors, QStringList{QStringLiteral("'%1' n'est pas une date et heure correcte").arg(shown)});
            QCOMPARE(bytes(), before);
            return;
        }
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        // The enlistment date comes before the victory list in the record, so its offset needs no
        // 16 * 5, unlike the score and the status.
        QCOMPARE(build::int32At(bytes(), 3208 + 83), day);
    }

    void incompleteDateKeepsTheDialogOpen()
    {
        const QByteArray before = bytes();
        m_seams.script = [](QDialog *d) {
            // RecordingSeams runs a dialog without showing it, so it is shown here to give the
            // visibility check below a meaning.
            d->show();
            auto *entry = d->findChild<DateEntry *>("NewEnlistmentDateMaskEdit");
            // The month is left blank. An incomplete entry is refused with the dialog still open,
            // whereas a complete but impossible date such as 31/02/17 gets a different error.
            entry->setText(QStringLiteral(" 1/  /17"));
            click(d, "BitBtn1");
            QVERIFY(d->isVisible());
            // Leaves the way a user would after the error; nothing may have been written by then.
            d->reject();
        };
        m_window->EnlistmentDateEditClick();
        QCOMPARE(m_seams.errors,
                 QStringList{QStringLiteral("Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications")});
        QCOMPARE(bytes(), before);
    }

    void statusDialog_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("preselected");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("written");
        // Stored codes and radio items are numbered differently: code 7 opens on item 3, and
        // choosing item 6 writes code 10. In the second row the item already selected is
        // confirmed, yet the stored 3 becomes 1.
        QTest::newRow("7 opens on Amputé") << 7 << 3 << 6 << 10;
        QTest::newRow("3 opens on Actif, rewritten for a French pilot") << 3 << 0 << 0 << 1;
        QTest::newRow("200 opens on Fusillé") << 200 << 6 << 1 << 5;
    }

    void statusDialog()
    {
        QFETCH(int, stored);
        QFETCH(int, preselected);
        QFETCH(int, chosen);
        QFETCH(int, written);
        QByteArray b = bytes();
        // The status is one byte behind the five victories: 3208 + 171 + 80 = 3459.
        const qint64 at = 3208 + 171 + 16 * 5;
        b[at] = char(stored);
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(b);
        f.close();
        // The byte was changed behind the window's back, so the player's record is read again.
        // Otherwise the window would still hold the old status, and a write over a file that has
        // changed since it was shown is refused.
        m_window->FillFormPilot(3208);
        m_seams.script = [&](QDialog *d) {
            QCOMPARE(static_cast<TStatusChangeForm *>(d)->selectedItem(), preselected);
            QCOMPARE(d->findChild<QLabel *>("NameLabel")->text(), QStringLiteral("S/Lt Lefèvre"));
            d->findChild<QRadioButton *>(QStringLiteral("StatusRadioGroupItem%1").arg(chosen))->click();
            click(d, "BitBtn2");
        };
        m_window->findChild<QPushButton *>("StatusChangeButton")->click();
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        // Goes through quint8 because a plain char may be signed, in which case a code above 127
        // would read as negative.
        QCOMPARE(int(quint8(bytes().at(at))), written);
        QCOMPARE(m_window->sheet()->status->code, written);
    }

    void statusTableIsReadAtEachOpening()
    {
        QString current;
        m_seams.script = [&](QDialog *d) {
            current = d->findChild<QLabel *>("CurrentStatusLabel")->text();
            click(d, "BitBtn1");
        };
        m_window->StatusChangeButtonClick();
        QCOMPARE(current, QStringLiteral("Actif"));
        const QByteArray original = test::readFile(m_editor + "Status.txt");
        // The added line gives code 1 a second text, and the later line wins. The dialog can show
        // it only if it reads the table again, since the window stays the same.
        test::writeFile(m_dir, "editor/Status.txt", original + "0001\tEn service\r\n");
        m_window->StatusChangeButtonClick();
        QCOMPARE(current, QStringLiteral("En service"));
        // init() does not renew this table, so the original goes back for the tests that follow.
        test::writeFile(m_dir, "editor/Status.txt", original);
    }

    void victoryProbable()
    {
        chooseTab(1); // Garros: three victories
        auto *kills = m_window->findChild<QListWidget *>("KillsListBox");
        kills->setCurrentRow(2);
        m_seams.script = [](QDialog *d) {
            auto *edit = d->findChild<QLineEdit *>("KillEdit");
            QCOMPARE(edit->text(), QStringLiteral("04/03/1917  Spad XIII"));
            // Each choice rewrites the preview line. Going from item 1 to item 2 and back shows
            // that only the last choice counts: the victory ends up probable and is not erased.
            d->findChild<QRadioButton *>("ConfirmationRadioGroupItem1")->click();
            QCOMPARE(edit->text(), QStringLiteral("04/03/1917 Probable"));
            d->findChild<QRadioButton *>("ConfirmationRadioGroupItem2")->click();
            QCOMPARE(edit->text(), QStringLiteral("04/03/1917 Douteuse (effacée)"));
            d->findChild<QRadioButton *>("ConfirmationRadioGroupItem1")->click();
            click(d, "BitBtn2");
        };
        // A list receives its mouse events on the viewport, in viewport coordinates, hence the
        // centre of the third line's rectangle.
        QTest::mouseDClick(kills->viewport(), Qt::LeftButton, {}, kills->visualItemRect(kills->item(2)).center());
        // Lets events queued by the double click run before the results are checked.
        QTest::qWait(1);
        QCoreApplication::processEvents();
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        const qint64 p = m_built.rosterOffsets.at(1);
        // The victories start at offset 151 of the record, 16 bytes each, so the third is at 151 +
        // 32. The length 4 is spelled out because the zero bytes would otherwise end the array
        // after the first one.
        QCOMPARE(bytes().mid(p + 151 + 32, 4), QByteArray("\x2b\0\0\0", 4));
        QCOMPARE(tabs()->currentIndex(), 1);
        QCOMPARE(kills->item(2)->text(), QStringLiteral("04/03/1917  Probable"));
    }

    void victoryErasedAndNextOpeningStartsClean()
    {
        chooseTab(1);
        auto *kills = m_window->findChild<QListWidget *>("KillsListBox");
        kills->setCurrentRow(0);
        m_seams.script = [](QDialog *d) {
            d->findChild<QRadioButton *>("ConfirmationRadioGroupItem2")->click();
            click(d, "BitBtn2");
        };
        m_window->KillsListBoxDblClick();
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        QCOMPARE(bytes().size(), m_built.bytes.size() - 16);
        QCOMPARE(kills->count(), 2);
        QCOMPARE(tabs()->currentIndex(), 1);
        // Erasing takes the 16 bytes out of the file, so the next pilot's record moves down by 16
        // and the window's roster must follow, or later edits would land in the wrong place.
        QCOMPARE(m_window->roster().at(2).offset, m_built.rosterOffsets.at(2) - 16);

        // OK without a choice changes nothing, whatever was pending before.
        const QByteArray before = bytes();
        kills->setCurrentRow(0);
        m_seams.script = [](QDialog *d) {
            QCOMPARE(static_cast<TKillsConfirmationForm *>(d)->pendingAction(), TKillsConfirmationForm::KillCode::NoChange);
            QVERIFY(!d->findChild<QRadioButton *>("ConfirmationRadioGroupItem2")->isChecked());
            click(d, "BitBtn2");
        };
        m_window->KillsListBoxDblClick();
        QCOMPARE(bytes(), before);
    }

    void doubleClickWithoutALine()
    {
        // With no line chosen the handler gets index -1 and has to report it before any dialog
        // opens.
        m_window->findChild<QListWidget *>("KillsListBox")->clearSelection();
        m_window->KillsListBoxDblClick();
        QCOMPARE(m_seams.errors, QStringList{QStringLiteral("Index de liste hors limites (-1)")});
        QVERIFY(m_seams.shownDialogs.isEmpty());
    }

    void portraitChooser_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("nationality");
        QTest::addColumn<int>("filter");
        // The player gets filter 4. A wingman's filter is his nationality number from 0 to 3, and
        // an unknown one such as 9 falls back to 0.
        QTest::newRow("player") << 0 << 1 << 4;
        QTest::newRow("German wingman") << 1 << 0 << 0;
        QTest::newRow("French wingman") << 1 << 1 << 1;
        QTest::newRow("British wingman") << 1 << 2 << 2;
        QTest::newRow("American wingman") << 1 << 3 << 3;
        QTest::newRow("unknown nationality") << 1 << 9 << 0;
    }

    void portraitChooser()
    {
        QFETCH(int, tab);
        QFETCH(int, nationality);
        QFETCH(int, filter);
        build::Campaign c = build::sampleCampaign();
        // Sets the nationality of the pilot on tab 1; the player's row does not depend on it.
        c.squadron[0].nationality = nationality;
        // m_built is replaced along with the file, because the record offset used below is taken
        // from it.
        m_built = build::buildCampaign(c);
        m_path = test::writeFile(m_dir, "JEU/SAVES/campgn01.dat", m_built.bytes);
        m_window->openCampaign(m_path);
        chooseTab(tab);
        m_seams.picture = m_dir.filePath("elsewhere/GERACE07.BMP");
        QTest::mouseClick(m_window->findChild<QLabel *>("Portrait"), Qt::LeftButton);
        QCOMPARE(m_seams.pictureFilter, filter);
        QCOMPARE(m_seams.pictureFilters.size(), 7);
        QVERIFY(m_seams.pictureFilters.at(4).startsWith(QStringLiteral("Pilotes joués (USRACE*.BMP")));
        QVERIFY(m_seams.pictureStart.endsWith(QStringLiteral("Shellpat/") + m_window->sheet()->portrait)
                || m_seams.pictureStart.endsWith(QStringLiteral("Shellpat/FRNACE01.BMP")));
        const qint64 p = m_built.rosterOffsets.at(tab);
        // Only the file name is stored, 12 bytes at offset 87, and not the folder the picture was
        // chosen from.
        QCOMPARE(bytes().mid(p + 87, 12), QByteArray("GERACE07.BMP"));
        QCOMPARE(m_window->sheet()->portrait, QStringLiteral("GERACE07.BMP"));
        // m_seams outlives the test and init() leaves the picture alone.
        m_seams.picture.clear();
    }

    void vanishedFile()
    {
        QFile::remove(m_path);
        m_seams.script = [](QDialog *d) {
            d->findChild<QLineEdit *>("NewScoreEdit")->setText(QStringLiteral("5"));
            click(d, "BitBtn1");
        };
        m_window->ScoreEditDblClick();
        QCOMPARE(m_seams.errors, QStringList{QStringLiteral("Ne peut ouvrir le fichier %1").arg(m_path)});
        // The failed write must not create the file anew, as opening it for writing alone would.
        QVERIFY(!QFile::exists(m_path));
    }

    // A write that fails after its bytes went out: the user is told, and the window shows what
    // the file holds.
    void lateFailureShowsTheFile()
    {
        bool failed = false;
        // Returning true makes the step fail. std::exchange gives the old value, so the first
        // flush fails and later ones pass; other steps never reach it and leave the flag as it is.
        io::setFaultHook([&](io::Step step) { return step == io::Step::Flush && !std::exchange(failed, true); });
        m_seams.script = [](QDialog *d) {
            d->findChild<QLineEdit *>("NewScoreEdit")->setText(QStringLiteral("777"));
            click(d, "BitBtn1");
        };
        m_window->ScoreEditDblClick();
        // The hook refers to a local of this test, so it goes before the checks, any of which may
        // return early.
        io::setFaultHook({});
        QVERIFY(failed);
        QCOMPARE(m_seams.errors, QStringList{QStringLiteral("Ne peut écrire dans %1").arg(m_path)});
        // The error does not mean that the file is unchanged: 777 is there as 7.77, and the window
        // has to agree with it.
        QCOMPARE(build::floatAt(bytes(), 3208 + 155 + 16 * 5), 7.77f);
        QCOMPARE(text("ScoreEdit"), QStringLiteral("777"));
    }

    // Striking out a victory of a campaign that has another name: the user is asked first, and the
    // other name keeps the old file whatever the answer.
    void hardLinkedCampaignAsksFirst_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("no: nothing written") << false;
        QTest::newRow("yes: this name erased") << true;
    }

    void hardLinkedCampaignAsksFirst()
    {
        QFETCH(bool, answer);
        const QString other = m_dir.filePath("JEU/SAVES/copie.dat");
        QFile::remove(other);
        // A hard link makes both names lead to the same file, which is what raises the question.
        QCOMPARE(::link(QFile::encodeName(m_path).constData(), QFile::encodeName(other).constData()), 0);
        chooseTab(1);
        auto *kills = m_window->findChild<QListWidget *>("KillsListBox");
        kills->setCurrentRow(0);
        m_seams.questions.clear();
        m_seams.answer = answer;
        m_seams.script = [](QDialog *d) {
            d->findChild<QRadioButton *>("ConfirmationRadioGroupItem2")->click();
            click(d, "BitBtn2");
        };
        m_window->KillsListBoxDblClick();
        // The answer and the extra link are cleared away before the checks, since a failed check
        // would leave them to the next test.
        m_seams.answer = false;
        QFile::remove(other);

        QCOMPARE(m_seams.questions.size(), 1);
        QVERIFY2(m_seams.questions.first().startsWith(QStringLiteral("Le fichier %1 porte 2 noms").arg(m_path)),
                 qPrintable(m_seams.questions.first()));
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        // A yes takes one entry of 16 bytes out of the file under this name and leaves two of the
        // three victories; a no leaves the size and the list alone.
        QCOMPARE(bytes().size(), m_built.bytes.size() - (answer ? 16 : 0));
        QCOMPARE(kills->count(), answer ? 2 : 3);
    }

    // The game puts a new file under the name while a score is written: the user is told and the
    // window shows the new file.
    void replacedDuringTheWrite()
    {
        chooseTab(1);
        build::Campaign c = build::sampleCampaign();
        c.squadron[0].victories.removeLast();
        const QByteArray saved = build::buildCampaign(c).bytes;
        const QString next = test::writeFile(m_dir, "JEU/SAVES/next.tmp", saved);
        bool replaced = false;
        io::setFaultHook([&](io::Step step) {
            // The swap happens once, in the middle of the write. The old file is removed first
            // because QFile::rename does not overwrite, and the hook returns false so that no step
            // fails by itself.
            if (step == io::Step::Flush && !std::exchange(replaced, true))
                QFile::remove(m_path), QFile::rename(next, m_path);
            return false;
        });
        m_seams.script = [](QDialog *d) {
            d->findChild<QLineEdit *>("NewScoreEdit")->setText(QStringLiteral("5"));
            click(d, "BitBtn1");
        };
        m_window->ScoreEditDblClick();
        io::setFaultHook({});
        QVERIFY(replaced);
        QCOMPARE(m_seams.errors.size(), 1);
        QVERIFY2(m_seams.errors.first().contains(QStringLiteral("a été remplacé pendant l'écriture")),
                 qPrintable(m_seams.errors.first()));
        // The score of 5 must not reach the new file, which stays byte for byte as the game saved
        // it.
        QCOMPARE(bytes(), saved);
        QCOMPARE(tabs()->currentIndex(), 1);
        QCOMPARE(m_window->findChild<QLabel *>("KillsLabel")->text(), QStringLiteral("2"));
    }

    // The file was rewritten by the game since it was shown: the write is refused.
    void changedOnDisk()
    {
        chooseTab(1);
        build::Campaign c = build::sampleCampaign();
        c.squadron[0].victories.removeLast();
        const QByteArray changed = build::buildCampaign(c).bytes;
        // Changes the file before the dialog opens, unlike the swap during a write. The new
        // content has one victory fewer, so the label tells which version the window shows.
        test::writeFile(m_dir, "JEU/SAVES/campgn01.dat", changed);
        m_seams.script = [](QDialog *d) {
            d->findChild<QLineEdit *>("NewScoreEdit")->setText(QStringLiteral("5"));
            click(d, "BitBtn1");
        };
        m_window->ScoreEditDblClick();
        QCOMPARE(m_seams.errors.size(), 1);
        QVERIFY(m_seams.errors.first().contains(QStringLiteral("a changé sur le disque")));
        QCOMPARE(bytes(), changed);
        // The window was read again: it shows what the file holds now, on the same tab.
        QCOMPARE(tabs()->currentIndex(), 1);
        QCOMPARE(m_window->findChild<QLabel *>("KillsLabel")->text(), QStringLiteral("2"));
    }
};

// Supplies the application object that widgets need. The moc include after it is required because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestEditDialogs)
#include "tst_editdialogs.moc"
