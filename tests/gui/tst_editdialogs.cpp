/*
 * Drives the campaign window through its edit dialogs and checks the result byte by byte in the
 * campaign file on disk. Before each test a sample campaign is built in a temporary folder and
 * opened in a new window. A click, key or handler call then opens a dialog, which the seams hand
 * to the test's script in place of a user. The script fills in the fields and presses a button,
 * and the test compares the file, the window and the recorded error messages. The seams object is
 * shared by all the tests, so a script or answer has to be set before the action that opens the
 * dialog.
 */
#include "builder/campaignbuilder.h"
#include "dialogs/dateentry.h"
#include "dialogs/editdialogs.h"
#include "app/mainwindow.h"
#include "app/pilottabcontrol.h"
#include "app/portraitchooser.h"
#include "campaign/platform.h"
#include "campaign/safefile.h"
#include "widgets/seams.h"
#include "faulthook.h"
#include "testsupport.h"
#include "uitestsupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vz;
using namespace vz::ui;
using vz::test::RecordingSeams;

namespace {
// Presses a dialog button by object name. The names do not tell the role: BitBtn1 confirms in the
// name, score and date dialogs, while BitBtn2 confirms in the status and victory dialogs. A failed
// QVERIFY returns from this helper only, so the script that called it goes on.
void click(QDialog *dialog, const char *button)
{
    QPushButton *b = dialog->findChild<QPushButton *>(QLatin1String(button));
    QVERIFY(b);
    b->click();
}

// Error boxes that take the focus as a real one does, for a moment, then give it back.
class FocusTakingSeams : public RecordingSeams
{
public:
    // Lets a focus change caused by an error box reach the dialog, which may then raise the same
    // error again. The calls nest in that case, because waiting for the box runs the event loop.
    void showError(QWidget *parent, const QString &message) override
    {
        // Recorded before the depth test, so a nested error counts even when no box is shown for
        // it. With depths 0, 1 and 2 opening a box, a fourth nested call is still added to the
        // list and then stops.
        RecordingSeams::showError(parent, message);
        if (m_depth >= 3)
            return; // enough to show a repeat, and no endless nesting
        ++m_depth;
        QMessageBox box(QMessageBox::Critical, QString(), message, QMessageBox::Ok);
        box.show();
        box.activateWindow();
        // The short wait after activation gives the focus events time to be delivered before the
        // box goes away.
        if (QTest::qWaitForWindowActive(&box, 1000))
            QTest::qWait(20);
        box.hide();
        // Hands activation back to the dialog's window, and waits for it, so that the script's
        // next keys meet an active window. An error raised without a parent has no window to
        // return to.
        if (parent) {
            parent->window()->activateWindow();
            (void)QTest::qWaitForWindowActive(parent->window(), 1000);
        }
        // Lowered only after the focus has come back, since the return of the focus can itself set
        // off another error that must count as nested.
        --m_depth;
    }

private:
    int m_depth = 0;
};

// Shows a dialog run by the seams as the user meets it, its date entry holding the focus.
DateEntry *showDateDialog(QDialog *d)
{
    // The window has to be active before the entry can really hold the focus, and losing that
    // focus is part of what the caller tests. Returns null when activation does not come within
    // two seconds, which the caller checks.
    d->show();
    d->activateWindow();
    if (!QTest::qWaitForWindowActive(d, 2000))
        return nullptr;
    auto *entry = d->findChild<DateEntry *>();
    entry->setFocus();
    return entry;
}
} // namespace

// Qt Test calls the private slots in the order they are declared, with init() and cleanup() around
// each data row. Helpers such as bytes() and chooseTab() stay outside the slots section so that
// they are not run as tests.
class TestEditDialogs : public QObject
{
    Q_OBJECT

    RecordingSeams m_seams;
    // One folder for the whole run: a file that a test adds here is still there for the tests
    // after it, except the campaign, which init() writes anew.
    QTemporaryDir m_dir;
    // Ends with a slash, so a file name can simply be appended, as in m_editor + "Status.txt".
    QString m_editor;
    QString m_path;
    // Holds the bytes as written and the offset of each pilot's record. Index 0 is the player at
    // 3208, and index 1 is squadron[0], shown on tab 1.
    build::Built m_built;
    std::unique_ptr<TVEVoduroAppForm> m_window;

    // Reads the disk again at each call, so a comparison sees what was really written and not what
    // the window believes.
    QByteArray bytes() const { return test::readFile(m_path); }
    QString text(const char *name) { return m_window->findChild<QLineEdit *>(QLatin1String(name))->text(); }
    PilotTabControl *tabs() { return m_window->findChild<PilotTabControl *>("PilotsTabControl"); }
    void chooseTab(int index) { QTest::mouseClick(tabs()->tabButton(index), Qt::LeftButton); }

private slots:
    void initTestCase()
    {
        // The expected messages and dates are in their French form, for example 29/09/1917, so the
        // result must not depend on the machine's own locale.
        test::pinFrenchLocale();
        setSeams(&m_seams);
        m_editor = m_dir.filePath("editor/");
        QDir().mkpath(m_editor);
        QDir().mkpath(m_dir.filePath("JEU/Data/Shellpat"));
        // The editor tables are copied because one test rewrites Status.txt; the source data must
        // stay as it is.
        QVERIFY(test::copyEditorTables(QStringLiteral(VAZAVOD_DATA_DIR), m_editor));
    }

    // The seams are a member of this object, so the global pointer is cleared before the object
    // goes away.
    void cleanupTestCase() { setSeams(nullptr); }

    void init()
    {
        m_built = build::buildCampaign(build::sampleCampaign());
        // Removing the old name first makes the next write start a new file instead of reusing
        // what the previous test left there.
        QFile::remove(m_dir.filePath("JEU/SAVES/campgn01.dat"));
        m_path = test::writeFile(m_dir, "JEU/SAVES/campgn01.dat", m_built.bytes);
        m_window = std::make_unique<TVEVoduroAppForm>(m_editor);
        m_window->show();
        m_window->openCampaign(m_path);
        // Cleared after the campaign is opened, so that the lists hold only what the test itself
        // causes. The picture, pictureScript, pictureRuns, questions and answer members are not
        // reset here: a test that uses them sets them first and puts them back when later tests
        // could be affected.
        m_seams.errors.clear();
        m_seams.shownDialogs.clear();
        m_seams.script = nullptr;
    }

    void cleanup() { m_window.reset(); }

    void renameAWingmanKeepsTheTab()
    {
        chooseTab(2);
        // The script runs inside the click below, before mouseClick() returns, so the results can
        // be checked straight after it. A failed check in a script leaves only the lambda; the
        // test method itself continues.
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
        // Names are stored in fixed fields padded with '*': "Fonck" takes 5 of the 25 bytes and 20
        // stars follow. The first name field starts at 58 and "René" takes 4 bytes there, because
        // é is the single byte E9 and not a UTF-8 pair.
        QCOMPARE(bytes().mid(p + 32, 25), QByteArray("Fonck") + QByteArray(20, '*'));
        QCOMPARE(bytes().mid(p + 58, 20), QByteArray("Ren\xe9") + QByteArray(16, '*'));
        // The write makes the window show the file again, and that must not send the user back to
        // the player's tab.
        QCOMPARE(tabs()->currentIndex(), 2);
        QVERIFY(tabs()->tabs().at(2).endsWith(QStringLiteral(" Fonck")));
        QCOMPARE(text("FirstNameEdit"), QStringLiteral("René"));
    }

    // clang-format off
    void cancelWritesNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("button");
        QTest::newRow("name") << "LastNameEdit" << "BitBtn2";
        QTest::newRow("score") << "ScoreEdit" << "BitBtn2";
        QTest::newRow("current date") << "DateEdit" << "BitBtn2";
        QTest::newRow("enlistment") << "EnlistmentDateEdit" << "BitBtn2";
    }
    // clang-format on

    void cancelWritesNothing()
    {
        QFETCH(QString, control);
        QFETCH(QString, button);
        const QByteArray before = bytes();
        m_seams.script = [&](QDialog *d) {
            // The score is changed before cancelling, so that a dialog which wrote anyway would
            // alter the file. The other dialogs have no such field and are cancelled as they
            // opened.
            if (auto *e = d->findChild<QLineEdit *>("NewScoreEdit"))
                e->setText(QStringLiteral("999"));
            click(d, button.toLatin1().constData());
        };
        QTest::mouseClick(m_window->findChild<QLineEdit *>(control), Qt::LeftButton);
        QCOMPARE(m_seams.shownDialogs.size(), 1);
        // The whole file is compared, so a stray write anywhere in it would show, not just one in
        // the edited field.
        QCOMPARE(bytes(), before);
        QVERIFY(m_seams.errors.isEmpty());
    }

    void scoreDialog()
    {
        m_seams.script = [](QDialog *d) {
            auto *edit = d->findChild<QLineEdit *>("NewScoreEdit");
            QCOMPARE(d->findChild<QLabel *>("OldScoreLabel")->text(), QStringLiteral("1250"));
            QCOMPARE(edit->text(), QStringLiteral("1250"));
            // The cursor is put at the end, after the four digits, to check that a refused key
            // restores the cursor position along with the text.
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
        // The file holds the score in hundredths of what the dialog shows: 1234 is stored as
        // 12.34. The score lies behind the victory list, so its place depends on the list's
        // length: 3208 for the record, 155 for the fixed part and 16 bytes for each of five
        // victories give 3443.
        QCOMPARE(build::floatAt(bytes(), 3208 + 155 + 16 * 5), float(1234 * 0.01));
        QCOMPARE(text("ScoreEdit"), QStringLiteral("1234"));
    }

    // clang-format off
    void scoreDialogRefusesEmptyAndDollar_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        // The text is digits behind a dollar sign, a hexadecimal notation that must not be read as
        // a score of 16.
        QTest::newRow("hexadecimal") << "$10";
    }
    // clang-format on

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
        // The message quotes the text exactly as typed, so the empty case gives a pair of quotes
        // with nothing between them.
        QCOMPARE(m_seams.errors,
                 QStringList{QStringLiteral("'%1' n'est pas une valeur flottante correcte").arg(typed)});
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
            // Only the digits are typed, since the entry supplies the slashes itself. The
            // two-digit year 18 has to come out as 1918.
            QTest::keyClicks(entry, QStringLiteral("111118"));
            click(d, "BitBtn1");
        };
        m_window->DateEditDblClick();
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        // Dates are stored as a day count. 2421908 is 11 November 1918, which is 484 days after
        // 2421424, the 15 July 1917 used by the enlistment test.
        QCOMPARE(build::int32At(bytes(), 3200), 2421908);
        QCOMPARE(text("DateEdit"), QStringLiteral("11/11/1918"));
        // The current date belongs to the campaign and not to a pilot, yet the refresh after
        // writing it must still leave Garros on screen.
        QCOMPARE(tabs()->currentIndex(), 1);
        QCOMPARE(text("LastNameEdit"), QStringLiteral("Garros"));
    }

    void unchangedDateWritesTheSameDay()
    {
        const QByteArray before = bytes();
        // Confirms both date dialogs without touching them. The entry shows a two-digit year, so
        // this checks that 29/09/17 turns back into the very day that was read, with no shift of a
        // day or a century.
        m_seams.script = [](QDialog *d) { click(d, "BitBtn1"); };
        m_window->DateEditDblClick();
        m_window->EnlistmentDateEditClick();
        QVERIFY(m_seams.errors.isEmpty());
        QCOMPARE(bytes(), before);
    }

    // clang-format off
    void enlistmentDate_data()
    {
        QTest::addColumn<QString>("typed"); // keys typed over the whole entry
        QTest::addColumn<qint32>("day");    // 0: refused with the date error
        QTest::newRow("new date") << "150717" << 2421424;
        // A blank in the first position counts as a missing leading digit: " 10117" becomes "
        // 1/01/17", or 1 January 1917. That is day 2421229, 195 days before 15 July.
        QTest::newRow("blank first digit") << " 10117" << 2421229;
        // Each position is filled, so the entry accepts the text, and the refusal comes only when
        // it is turned into a date.
        QTest::newRow("no such day") << "310217" << 0;
    }
    // clang-format on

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
            // Taken from the entry and not from the typed keys, because the error message quotes
            // the date with its slashes.
            shown = entry->displayText();
            click(d, "BitBtn1");
        };
        m_window->EnlistmentDateEditClick();
        if (day == 0) {
            QCOMPARE(m_seams.errors,
                     QStringList{QStringLiteral("'%1' n'est pas une date et heure correcte").arg(shown)});
            QCOMPARE(bytes(), before);
            return;
        }
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        QCOMPARE(build::int32At(bytes(), 3208 + 83), day);
    }

    void incompleteDateKeepsTheDialogOpen()
    {
        const QByteArray before = bytes();
        m_seams.script = [](QDialog *d) {
            // Shown explicitly, so that isVisible() after the click can tell a dialog that stayed
            // open from one that closed.
            d->show();
            auto *entry = d->findChild<DateEntry *>("NewEnlistmentDateMaskEdit");
            // The month is left blank. This fails as an incomplete entry and keeps the dialog
            // open, unlike 31/02/17, which is complete but names no day and gives the other
            // message.
            entry->setText(QStringLiteral(" 1/  /17"));
            click(d, "BitBtn1");
            QVERIFY(d->isVisible());
            // The script has to leave by cancelling, since the confirm button does not close the
            // dialog while the entry is incomplete.
            d->reject();
        };
        m_window->EnlistmentDateEditClick();
        QCOMPARE(m_seams.errors,
                 QStringList{
                     QStringLiteral("Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications")});
        QCOMPARE(bytes(), before);
    }

    // clang-format off
    void statusDialog_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("preselected");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("written");
        // The stored code and the button index are different numbers. Here code 7 preselects item
        // 3, and choosing item 6 writes code 10.
        QTest::newRow("7 opens on Amputé") << 7 << 3 << 6 << 10;
        // Confirming the preselected item can still change the file: code 3 opens on item 0, and
        // item 0 is written back as 1.
        QTest::newRow("3 opens on Actif, rewritten for a French pilot") << 3 << 0 << 0 << 1;
        QTest::newRow("200 opens on Fusillé") << 200 << 6 << 1 << 5;
    }
    // clang-format on

    void statusDialog()
    {
        QFETCH(int, stored);
        QFETCH(int, preselected);
        QFETCH(int, chosen);
        QFETCH(int, written);
        QByteArray b = bytes();
        // The status byte follows the victory list, like the score: 3208 + 171 + 80 puts it at
        // 3459, which is 16 bytes after the score.
        const qint64 at = 3208 + 171 + 16 * 5;
        b[at] = char(stored);
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(b);
        f.close();
        // The record was changed behind the window's back, so it is read again first. A write to a
        // file that differs from what was shown is refused, as changedOnDisk() checks.
        m_window->FillFormPilot(3208);
        m_seams.script = [&](QDialog *d) {
            QCOMPARE(static_cast<TStatusChangeForm *>(d)->selectedItem(), preselected);
            QCOMPARE(d->findChild<QLabel *>("NameLabel")->text(), QStringLiteral("S/Lt Lefèvre"));
            d->findChild<QRadioButton *>(QStringLiteral("StatusRadioGroupItem%1").arg(chosen))->click();
            click(d, "BitBtn2");
        };
        m_window->findChild<QPushButton *>("StatusChangeButton")->click();
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        // Goes through quint8 because a plain char may be signed, and a code above 127, such as
        // the 200 in the data, would come out negative.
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
        // The added row repeats code 1, so the later row has to win for the label to change from
        // "Actif" to "En service". The window stays open throughout, which shows that the table is
        // not kept from the first opening.
        test::writeFile(m_dir, "editor/Status.txt", original + "0001\tEn service\r\n");
        m_window->StatusChangeButtonClick();
        QCOMPARE(current, QStringLiteral("En service"));
        // The table is shared by the whole run and is copied only once, so it is put back for the
        // tests that follow.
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
            // Choosing an item only changes the preview text; the file is written at OK. Going
            // from probable to erased and back to probable checks that the last choice is the one
            // that counts.
            d->findChild<QRadioButton *>("ConfirmationRadioGroupItem1")->click();
            QCOMPARE(edit->text(), QStringLiteral("04/03/1917 Probable"));
            d->findChild<QRadioButton *>("ConfirmationRadioGroupItem2")->click();
            QCOMPARE(edit->text(), QStringLiteral("04/03/1917 Douteuse (effacée)"));
            d->findChild<QRadioButton *>("ConfirmationRadioGroupItem1")->click();
            click(d, "BitBtn2");
        };
        QTest::mouseDClick(kills->viewport(), Qt::LeftButton, {}, kills->visualItemRect(kills->item(2)).center());
        // Runs the event loop, so that anything the double-click left queued is finished before
        // the results are checked.
        QTest::qWait(1);
        QCoreApplication::processEvents();
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        const qint64 p = m_built.rosterOffsets.at(1);
        // Victories are 16-byte entries that start at 151 in the record, so the third lies 32
        // bytes further on. Its first four bytes become 2B 00 00 00. The length is given
        // explicitly because the literal contains zero bytes and would otherwise end after the
        // first one.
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
        // Erasing a victory takes its 16 bytes out of the file instead of blanking them, so
        // whatever lies behind it moves forward.
        QCOMPARE(bytes().size(), m_built.bytes.size() - 16);
        QCOMPARE(kills->count(), 2);
        QCOMPARE(tabs()->currentIndex(), 1);
        // The next pilot's record now starts 16 bytes earlier. The window has to pick up the new
        // offset, or its next write for that pilot would land in the wrong place.
        QCOMPARE(m_window->roster().at(2).offset, m_built.rosterOffsets.at(2) - 16);

        // OK without a choice changes nothing, whatever was pending before.
        const QByteArray before = bytes();
        kills->setCurrentRow(0);
        // The previous run ended with "erase" chosen. If that choice survived, a plain OK here
        // would remove a second victory.
        m_seams.script = [](QDialog *d) {
            QCOMPARE(static_cast<TKillsConfirmationForm *>(d)->pendingAction(),
                     TKillsConfirmationForm::KillCode::NoChange);
            QVERIFY(!d->findChild<QRadioButton *>("ConfirmationRadioGroupItem2")->isChecked());
            click(d, "BitBtn2");
        };
        m_window->KillsListBoxDblClick();
        QCOMPARE(bytes(), before);
    }

    void doubleClickWithoutALine()
    {
        // With no line selected the handler reports index -1 and opens no dialog. Enter on the
        // list behaves differently: it takes the line under the cursor, selected or not, as
        // keyboardOpensTheDialogs() checks.
        m_window->findChild<QListWidget *>("KillsListBox")->clearSelection();
        m_window->KillsListBoxDblClick();
        QCOMPARE(m_seams.errors, QStringList{QStringLiteral("Index de liste hors limites (-1)")});
        QVERIFY(m_seams.shownDialogs.isEmpty());
    }

    // clang-format off
    void portraitChooser_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("nationality");
        QTest::addColumn<int>("filter");
        // The player gets the filter for played pilots whatever the nationality column says, since
        // that value is given to the first wingman only. For wingmen, codes 0 to 3 pick the filter
        // of the same index.
        QTest::newRow("player") << 0 << 1 << 4;
        QTest::newRow("German wingman") << 1 << 0 << 0;
        QTest::newRow("French wingman") << 1 << 1 << 1;
        QTest::newRow("British wingman") << 1 << 2 << 2;
        QTest::newRow("American wingman") << 1 << 3 << 3;
        // A code outside the known range falls back to the first filter, index 0.
        QTest::newRow("unknown nationality") << 1 << 9 << 0;
    }
    // clang-format on

    void portraitChooser()
    {
        QFETCH(int, tab);
        QFETCH(int, nationality);
        QFETCH(int, filter);
        build::Campaign c = build::sampleCampaign();
        c.squadron[0].nationality = nationality;
        // m_built is replaced together with the file, because the offsets used below must belong
        // to the campaign that is on disk.
        m_built = build::buildCampaign(c);
        m_path = test::writeFile(m_dir, "JEU/SAVES/campgn01.dat", m_built.bytes);
        m_window->openCampaign(m_path);
        chooseTab(tab);
        // The chosen picture lies outside the portrait folder and is not created. Only its file
        // name goes into the record, and its 12 characters fill the 12-byte field exactly.
        m_seams.picture = m_dir.filePath("elsewhere/GERACE07.BMP");
        QTest::mouseClick(m_window->findChild<QLabel *>("Portrait"), Qt::LeftButton);
        QCOMPARE(m_seams.pictureFilter, filter);
        QCOMPARE(m_seams.pictureFilters.size(), 7);
        QVERIFY(m_seams.pictureFilters.at(4).startsWith(QStringLiteral("Pilotes joués (USRACE*.BMP")));
        QVERIFY(m_seams.pictureStart.endsWith(QStringLiteral("Shellpat/") + m_window->sheet()->portrait)
                || m_seams.pictureStart.endsWith(QStringLiteral("Shellpat/FRNACE01.BMP")));
        const qint64 p = m_built.rosterOffsets.at(tab);
        QCOMPARE(bytes().mid(p + 87, 12), QByteArray("GERACE07.BMP"));
        QCOMPARE(m_window->sheet()->portrait, QStringLiteral("GERACE07.BMP"));
        m_seams.picture.clear();
    }

    // One click anywhere on the portrait opens one chooser, whether it is cancelled or used.
    // clang-format off
    void portraitOneClickOneChooser_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("at"); // null: the centre
        QTest::newRow("picture") << "Portrait" << QPoint();
        QTest::newRow("status picture over it") << "StatusImage" << QPoint();
        QTest::newRow("group box caption") << "PortraitGroupBox" << QPoint(30, 6);
    }
    // clang-format on

    void portraitOneClickOneChooser()
    {
        QFETCH(QString, control);
        QFETCH(QPoint, at);
        // Counts how often the chooser opens. The picture, the status image and the group box lie
        // over one another, so a click handled by two of them would give 2 instead of 1.
        m_seams.pictureRuns = 0;
        // An empty picture stands for a cancelled chooser. The second click, with a picture set,
        // takes the accepted path, and the count must again rise by exactly one.
        m_seams.picture.clear();
        QTest::mouseClick(m_window->findChild<QWidget *>(control), Qt::LeftButton, {}, at);
        QCOMPARE(m_seams.pictureRuns, 1);
        m_seams.picture = m_dir.filePath("JEU/Data/Shellpat/USRACE02.BMP");
        QTest::mouseClick(m_window->findChild<QWidget *>(control), Qt::LeftButton, {}, at);
        QCOMPARE(m_seams.pictureRuns, 2);
        QCOMPARE(bytes().mid(3208 + 87, 12), QByteArray("USRACE02.BMP"));
        m_seams.picture.clear();
    }

    // The chooser shows the picture under its cursor beside its list.
    void portraitChooserPreview()
    {
        const QString shellpat = m_dir.filePath("JEU/Data/Shellpat/");
        QDir().mkpath(shellpat);
        QImage red(95, 105, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(shellpat + "FRNACE01.BMP", "BMP"));
        QImage blue = red;
        blue.fill(Qt::blue);
        QVERIFY(blue.save(shellpat + "FRNACE02.BMP", "BMP"));
        // Opening the file for writing creates it with no content. It matches the name pattern and
        // is listed, but it cannot be loaded as an image.
        QVERIFY(QFile(shellpat + "FRNACE03.BMP").open(QIODevice::WriteOnly)); // no picture

        // One pixel from the middle is enough to tell the plain red picture from the blue one,
        // even if the preview is scaled. A label without a picture gives 0, which matches neither
        // colour.
        auto centre = [](const QLabel *label) {
            const QImage image = label->pixmap().toImage();
            return image.isNull() ? QRgb(0) : image.pixel(image.width() / 2, image.height() / 2);
        };
        // Set at the very end of the script. A failed check in there leaves only the lambda, so
        // this flag also tells the test whether the script ran at all.
        bool checked = false;
        m_seams.pictureScript = [&](QFileDialog *d) {
            d->show();
            auto *preview = d->findChild<PortraitPreview *>("PortraitPreview");
            QVERIFY(preview);
            QVERIFY(preview->isVisible());
            // The list shows the files in the view the dialog is set to.
            QAbstractItemView *files = d->findChild<QListView *>("listView");
            if (!files->isVisible())
                files = d->findChild<QAbstractItemView *>("treeView");
            QVERIFY(files && files->isVisible());
            // Both edges are mapped to the dialog's coordinates, since the two widgets may have
            // different parents. The preview must start at or beyond the list's right edge.
            QVERIFY(preview->mapTo(d, QPoint(0, 0)).x() >= files->mapTo(d, QPoint(files->width(), 0)).x());
            // It starts on the pilot's own portrait.
            QCOMPARE(preview->shownFile(), shellpat + "FRNACE01.BMP");
            QCOMPARE(centre(preview), QColor(Qt::red).rgb());
            // Moving the cursor in the list shows the picture under it.
            QTRY_VERIFY_WITH_TIMEOUT(files->model()->rowCount(files->rootIndex()) == 3, 5000);
            const QModelIndex second = files->model()->index(1, 0, files->rootIndex());
            QCOMPARE(second.data().toString(), QStringLiteral("FRNACE02.BMP"));
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualRect(second).center());
            QCOMPARE(preview->shownFile(), shellpat + "FRNACE02.BMP");
            QCOMPARE(centre(preview), QColor(Qt::blue).rgb());
            const QModelIndex third = files->model()->index(2, 0, files->rootIndex());
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualRect(third).center());
            // For the unreadable file the preview must go blank. Keeping the blue picture would
            // show one portrait while another is under the cursor.
            QVERIFY(preview->shownFile().isEmpty());
            QVERIFY(preview->pixmap().isNull());
            d->hide();
            checked = true;
        };
        m_seams.picture.clear();
        chooseTab(1); // a French wingman: the chooser lists the French portraits
        QTest::mouseClick(m_window->findChild<QLabel *>("Portrait"), Qt::LeftButton);
        // The script captures locals of this test by reference, so it must not stay set after the
        // test returns.
        m_seams.pictureScript = nullptr;
        QVERIFY(checked);
    }

    // A game without its portrait folder: the chooser starts in the game folder, not in the
    // folder the program was started from.
    void portraitChooserWithoutPortraitFolder()
    {
        // The campaign sits in SAVES under a game folder that has no Data/Shellpat. The expected
        // start is the folder above SAVES.
        const QString path = test::writeFile(m_dir, "SANSPORTRAITS/SAVES/campgn01.dat", m_built.bytes);
        m_window->openCampaign(path);
        QString folder;
        m_seams.pictureScript = [&](QFileDialog *d) { folder = d->directory().absolutePath(); };
        m_seams.picture.clear();
        QTest::mouseClick(m_window->findChild<QLabel *>("Portrait"), Qt::LeftButton);
        m_seams.pictureScript = nullptr;
        QCOMPARE(folder, m_dir.filePath("SANSPORTRAITS"));
    }

    // A negative score typed the natural way, over the whole field.
    // clang-format off
    void negativeScoreTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // the field at OK
        QTest::addColumn<QString>("error"); // empty: the score is written
        QTest::addColumn<float>("stored");
        // A minus is an unfinished number while it is being typed, so the field has to let it
        // through for -500 to be typed at all. The score is then stored as -5.0.
        QTest::newRow("-500") << "-500" << "-500" << "" << -5.0f;
        QTest::newRow("a lone minus is refused at OK")
            << "-" << "-" << "'-' n'est pas une valeur flottante correcte" << 12.5f;
        // The minus is tolerated but not remembered as a text that passed. The x therefore brings
        // back "1250" and not "-", and OK writes the old score of 12.5 again.
        QTest::newRow("a letter after the minus brings back the last text that passed")
            << "-x" << "1250" << "" << 12.5f;
    }
    // clang-format on

    void negativeScoreTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, error);
        QFETCH(float, stored);
        QString atOk;
        m_seams.script = [&](QDialog *d) {
            auto *edit = d->findChild<QLineEdit *>("NewScoreEdit");
            // Selects the whole field, so that the first key replaces the old score in one step
            // instead of being added to it.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, typed);
            atOk = edit->text();
            click(d, "BitBtn1");
        };
        QTest::mouseClick(m_window->findChild<QLineEdit *>("ScoreEdit"), Qt::LeftButton);
        QCOMPARE(atOk, shown);
        QCOMPARE(m_seams.errors, error.isEmpty() ? QStringList() : QStringList{error});
        QCOMPARE(build::floatAt(bytes(), 3208 + 155 + 16 * 5), stored);
    }

    // An empty position shows as '_' and reads as a blank.
    // clang-format off
    void emptyDatePositionShowsAsUnderscore_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<qint64>("offset");
        QTest::newRow("current date") << "DateEdit" << qint64(3200);
        QTest::newRow("enlistment") << "EnlistmentDateEdit" << qint64(3208 + 83);
    }
    // clang-format on

    void emptyDatePositionShowsAsUnderscore()
    {
        QFETCH(QString, control);
        QFETCH(qint64, offset);
        QString shown;
        QString typed;
        m_seams.script = [&](QDialog *d) {
            auto *entry = d->findChild<DateEntry *>();
            // With the cursor after the first digit, Backspace empties that position only. The
            // other characters must not shift, which the comparison from index 1 onwards checks.
            entry->setCursorPosition(1);
            QTest::keyClick(entry, Qt::Key_Backspace);
            shown = entry->displayText();
            // The entry gives two views of the same state: the displayed text marks an empty
            // position with an underscore, and the typed text has a blank there, which is what the
            // date conversion accepts.
            typed = entry->typedText();
            click(d, "BitBtn1");
        };
        QTest::mouseClick(m_window->findChild<QLineEdit *>(control), Qt::LeftButton);
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        QCOMPARE(shown.at(0), QLatin1Char('_'));
        QCOMPARE(typed.at(0), QLatin1Char(' '));
        QCOMPARE(shown.mid(1), typed.mid(1));
        // 29/09/1917 and 01/01/1917 lose their first digit: 9 September, 1 January.
        QCOMPARE(build::int32At(bytes(), offset), control == "DateEdit" ? 2421480 : 2421229);
    }

    // An incomplete date: one error box per attempt, Escape abandons and cancels, and the button
    // that closes without writing closes at the first click.
    // clang-format off
    void incompleteDateAsTheUserMeetsIt_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("leave"); // how the user leaves: Return, Escape, click
        QTest::addColumn<int>("boxes");
        QTest::addColumn<bool>("closed");
        // Gives six rows, three ways of leaving for each of the two date dialogs, so that both
        // must follow the same rules.
        for (const char *control : {"DateEdit", "EnlistmentDateEdit"}) {
            QTest::addRow("%s, Enter", control) << control << "Return" << 1 << false;
            QTest::addRow("%s, Escape", control) << control << "Escape" << 0 << true;
            QTest::addRow("%s, second button", control) << control << "click" << 0 << true;
        }
    }
    // clang-format on

    void incompleteDateAsTheUserMeetsIt()
    {
        QFETCH(QString, control);
        QFETCH(QString, leave);
        QFETCH(int, boxes);
        QFETCH(bool, closed);
        // Takes the place of the shared seams for this test, because a repeated error box appears
        // only when the first one really takes the focus away from the entry.
        FocusTakingSeams seams;
        setSeams(&seams);
        const QByteArray before = bytes();
        QString given;
        QString after;
        bool stillShown = false;
        seams.script = [&](QDialog *d) {
            DateEntry *entry = showDateDialog(d);
            QVERIFY(entry);
            given = entry->displayText();
            // Only the first digit of the day may stay empty. Clearing the second makes the entry
            // incomplete, and so an error is due when the user presses Enter.
            entry->setCursorPosition(2);
            QTest::keyClick(entry, Qt::Key_Backspace); // the required second digit of the day
            QCOMPARE(entry->displayText().at(1), QLatin1Char('_'));
            if (leave == "Return") {
                QTest::keyClick(entry, Qt::Key_Return);
            } else if (leave == "Escape") {
                QTest::keyClick(entry, Qt::Key_Escape);
            } else {
                // A hand takes a moment between pressing the button and letting it go.
                auto *second = d->findChild<QPushButton *>("BitBtn2");
                // Pressing the button moves the focus out of the incomplete entry. If leaving the
                // entry raised an error box at that moment, the box would come between press and
                // release and the click would be lost.
                QTest::mousePress(second, Qt::LeftButton);
                QTest::qWait(20);
                QTest::mouseRelease(second, Qt::LeftButton);
            }
            QCoreApplication::processEvents();
            after = entry->displayText();
            // Read before the hide() below, which ends the script with the dialog closed in each
            // case.
            stillShown = d->isVisible();
            d->hide();
        };
        QTest::mouseClick(m_window->findChild<QLineEdit *>(control), Qt::LeftButton);
        // Put back before the first check, because a failed check returns at once and would leave
        // the global pointer on a local object that no longer exists.
        setSeams(&m_seams);
        QCOMPARE(seams.errors.size(), boxes);
        for (const QString &e : seams.errors)
            QCOMPARE(e, QStringLiteral("Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications"));
        QCOMPARE(!stillShown, closed);
        // Escape also gives back the text the entry had when it opened, so the half-deleted date
        // does not remain.
        if (leave == "Escape")
            QCOMPARE(after, given);
        QCOMPARE(bytes(), before);
    }

    // The keyboard's way into the dialogs: Enter or F2 on a focused field, Enter on a victory.
    // clang-format off
    void keyboardOpensTheDialogs_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("dialog"); // empty: the portrait chooser
        const QList<QPair<const char *, const char *>> fields{{"LastNameEdit", "TNameEditionForm"},
                                                               {"FirstNameEdit", "TNameEditionForm"},
                                                               {"ScoreEdit", "TScoreForm"},
                                                               {"DateEdit", "TCurrentDateEditionForm"},
                                                               {"EnlistmentDateEdit", "TEnlistmentDateEditionForm"},
                                                               {"Portrait", ""}};
        // Six fields with three keys each, plus the victory row below, give 19 rows.
        for (const auto &[control, dialog] : fields) {
            QTest::addRow("%s, Enter", control) << control << int(Qt::Key_Return) << dialog;
            QTest::addRow("%s, keypad Enter", control) << control << int(Qt::Key_Enter) << dialog;
            QTest::addRow("%s, F2", control) << control << int(Qt::Key_F2) << dialog;
        }
        QTest::newRow("victory, Enter") << "KillsListBox" << int(Qt::Key_Return) << "TKillsConfirmationForm";
    }
    // clang-format on

    void keyboardOpensTheDialogs()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(QString, dialog);
        // A widget reports hasFocus() only while its window is active, so the window is activated
        // first.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        auto *widget = m_window->findChild<QWidget *>(control);
        QVERIFY(widget->focusPolicy() & Qt::TabFocus); // Tab reaches it
        widget->setFocus(Qt::TabFocusReason);
        QVERIFY(widget->hasFocus());
        QString line;
        if (auto *kills = qobject_cast<QListWidget *>(widget)) {
            // NoUpdate moves the cursor without selecting the line, as happens when the keyboard
            // focus enters the list. The dialog must then open on the cursor's line, here the
            // second victory.
            kills->setCurrentRow(1, QItemSelectionModel::NoUpdate); // the cursor on a line, none selected
            m_seams.script = [&](QDialog *d) { line = d->findChild<QLineEdit *>("KillEdit")->text(); };
        }
        m_seams.pictureRuns = 0;
        m_seams.picture.clear();
        QTest::keyClick(widget, Qt::Key(key));
        // The portrait opens the file chooser, which is counted in pictureRuns and does not appear
        // among the shown dialogs.
        if (dialog.isEmpty()) {
            QCOMPARE(m_seams.pictureRuns, 1);
            QVERIFY(m_seams.shownDialogs.isEmpty());
        } else {
            QCOMPARE(m_seams.shownDialogs, QStringList{dialog});
        }
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        if (control == "KillsListBox")
            QCOMPARE(line, QStringLiteral("15/07/1917  Albatros D.III"));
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
        // The write must not create the file anew, as that would leave a campaign holding nothing
        // but a score.
        QVERIFY(!QFile::exists(m_path));
    }

    // A write that fails after its bytes went out: the user is told, and the window shows what
    // the file holds.
    void lateFailureShowsTheFile()
    {
        bool failed = false;
        {
            // The hook returns true to make a step fail. std::exchange() gives back the old value
            // of the flag, so the first flush fails and later ones go through. Because of the &&
            // the flag changes only at a flush and not at an earlier step.
            test::HookGuard guard(
                [&](io::Step step) { return step == io::Step::Flush && !std::exchange(failed, true); });
            m_seams.script = [](QDialog *d) {
                d->findChild<QLineEdit *>("NewScoreEdit")->setText(QStringLiteral("777"));
                click(d, "BitBtn1");
            };
            m_window->ScoreEditDblClick();
        }
        QVERIFY(failed);
        QCOMPARE(m_seams.errors, QStringList{QStringLiteral("Ne peut écrire dans %1").arg(m_path)});
        // The failure comes after the bytes went out, so 7.77 is in the file despite the error.
        // The window has to show 777 too, because the old score would no longer match the disk.
        QCOMPARE(build::floatAt(bytes(), 3208 + 155 + 16 * 5), 7.77f);
        QCOMPARE(text("ScoreEdit"), QStringLiteral("777"));
    }

    // Striking out a victory of a campaign that has another name: the user is asked first, and the
    // other name keeps the old file whatever the answer.
    // clang-format off
    void hardLinkedCampaignAsksFirst_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("no: nothing written") << false;
        QTest::newRow("yes: this name erased") << true;
    }
    // clang-format on

    void hardLinkedCampaignAsksFirst()
    {
        QFETCH(bool, answer);
        const QString other = m_dir.filePath("JEU/SAVES/copie.dat");
        QFile::remove(other);
        // Gives the same file a second name, so the link count becomes 2, the number quoted in the
        // question.
        QVERIFY(platform::linkNoReplace(m_path, other) == platform::Rename::Done);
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
        // Reset along with the second name before the checks, since a failed check returns at once
        // and init() does not touch the answer.
        m_seams.answer = false;
        QFile::remove(other);

        QCOMPARE(m_seams.questions.size(), 1);
        QVERIFY2(m_seams.questions.first().startsWith(QStringLiteral("Le fichier %1 porte 2 noms").arg(m_path)),
                 qPrintable(m_seams.questions.first()));
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        // Without consent the size stays the same and the list keeps three lines. With it, one
        // 16-byte entry is gone and two lines remain.
        QCOMPARE(bytes().size(), m_built.bytes.size() - (answer ? 16 : 0));
        QCOMPARE(kills->count(), answer ? 2 : 3);
    }

    // The game puts a new file under the name while a score is written: the user is told and the
    // window shows the new file.
    void replacedDuringTheWrite()
    {
        // Some systems do not let an open file be removed or renamed over, and then the situation
        // cannot be set up.
        if (test::openFilesMayBlockReplacement())
            QSKIP("the file being written cannot be replaced by another program here");
        chooseTab(1);
        build::Campaign c = build::sampleCampaign();
        // One victory fewer for Garros makes the new file easy to recognise: his count label reads
        // 2 instead of 3.
        c.squadron[0].victories.removeLast();
        const QByteArray saved = build::buildCampaign(c).bytes;
        const QString next = test::writeFile(m_dir, "JEU/SAVES/next.tmp", saved);
        bool replaced = false;
        {
            // The swap happens at the first flush, when the score has already gone to the old
            // file. The hook returns false, so the step itself does not fail and the replacement
            // has to be noticed by other means.
            test::HookGuard guard([&](io::Step step) {
                if (step == io::Step::Flush && !std::exchange(replaced, true))
                    QFile::remove(m_path), QFile::rename(next, m_path);
                return false;
            });
            m_seams.script = [](QDialog *d) {
                d->findChild<QLineEdit *>("NewScoreEdit")->setText(QStringLiteral("5"));
                click(d, "BitBtn1");
            };
            m_window->ScoreEditDblClick();
        }
        QVERIFY(replaced);
        QCOMPARE(m_seams.errors.size(), 1);
        QVERIFY2(m_seams.errors.first().contains(QStringLiteral("a été remplacé pendant l'écriture")),
                 qPrintable(m_seams.errors.first()));
        // The new file must be intact: the score of 5 went to the file that lost its name and must
        // not be written again into this one.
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
        // Written after the window has read the campaign, so the offsets it holds are out of date.
        // With one victory less, the records behind Garros start 16 bytes earlier, and a write at
        // an old offset would damage them.
        test::writeFile(m_dir, "JEU/SAVES/campgn01.dat", changed);
        m_seams.script = [](QDialog *d) {
            d->findChild<QLineEdit *>("NewScoreEdit")->setText(QStringLiteral("5"));
            click(d, "BitBtn1");
        };
        m_window->ScoreEditDblClick();
        QCOMPARE(m_seams.errors.size(), 1);
        QVERIFY(m_seams.errors.first().contains(QStringLiteral("a changé sur le disque")));
        // Refused means that not one byte of the game's version is touched, the score included.
        QCOMPARE(bytes(), changed);
        // The window was read again: it shows what the file holds now, on the same tab.
        QCOMPARE(tabs()->currentIndex(), 1);
        QCOMPARE(m_window->findChild<QLabel *>("KillsLabel")->text(), QStringLiteral("2"));
    }
};

// Supplies main() with an application object, which the widgets need. The .moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestEditDialogs)
#include "tst_editdialogs.moc"
