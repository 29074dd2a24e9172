#include "app/campaignwatcher.h"
#include "app/mainwindow.h"
#include "app/pilottabcontrol.h"
#include "builder/campaignbuilder.h"
#include "campaign/platform.h"
#include "dialogs/dateentry.h"
#include "widgets/seams.h"
#include "testsupport.h"
#include "uitestsupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

#include <functional>

using namespace vz;
using namespace vz::ui;
using vz::test::RecordingSeams;

namespace {

void click(QDialog *dialog, const char *button)
{
    QPushButton *b = dialog->findChild<QPushButton *>(QLatin1String(button));
    QVERIFY(b);
    b->click();
}

void typeDate(QDialog *dialog, const QString &keys)
{
    auto *entry = dialog->findChild<DateEntry *>();
    entry->selectAll();
    QTest::keyClicks(entry, keys);
}

// What the window shows of a campaign, enough to tell two reads of different bytes apart.
struct Shown
{
    int tab = -1;
    QStringList values;
    bool operator==(const Shown &) const = default;
};

char *toString(const Shown &shown)
{
    return QTest::toString(QString::number(shown.tab) + QLatin1String(": ") + shown.values.join(QLatin1String(" | ")));
}

const QString Replaced = QStringLiteral("Campagne relue : le fichier a changé sur le disque");

} // namespace

// Every edit of the window can be taken back and made again from the Édition menu, byte for
// byte, and the window follows the campaign when another program changes it on disk.
class TestUndoRedo : public QObject
{
    Q_OBJECT

    RecordingSeams m_seams;
    QTemporaryDir m_dir;
    QString m_editor;
    QString m_path;
    build::Built m_built;
    std::unique_ptr<TVEVoduroAppForm> m_window;

    QByteArray bytes() const { return test::readFile(m_path); }
    QString text(const char *name) { return m_window->findChild<QLineEdit *>(QLatin1String(name))->text(); }
    PilotTabControl *tabs() { return m_window->findChild<PilotTabControl *>("PilotsTabControl"); }
    QAction *action(const char *name) { return m_window->findChild<QAction *>(QLatin1String(name)); }
    QUndoStack *stack() { return m_window->undoStack(); }
    QString status() { return m_window->statusBar()->currentMessage(); }
    void chooseTab(int index) { QTest::mouseClick(tabs()->tabButton(index), Qt::LeftButton); }
    static void clickLine(QListWidget *view, int row)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(row)).center());
    }

    Shown shown()
    {
        Shown s;
        s.tab = tabs()->currentIndex();
        s.values = tabs()->tabs();
        for (const char *name : {"LastNameEdit", "FirstNameEdit", "ScoreEdit", "EnlistmentDateEdit", "DateEdit"})
            s.values << text(name);
        s.values << test::lines(m_window.get(), "KillsListBox");
        s.values << m_window->findChild<QGroupBox *>("PortraitGroupBox")->title();
        const auto &sheet = m_window->sheet();
        s.values << QString::number(sheet && sheet->status ? sheet->status->code : -1);
        return s;
    }

    // Another program writes the campaign: a new file renamed over the old one, as a save does.
    void replaceOnDisk(const QByteArray &content)
    {
        const QString next = m_dir.filePath("JEU/SAVES/campgn01.tmp");
        test::writeBytes(next, content);
        QVERIFY(vz::platform::rename(next, m_path)); // replaces the campaign on every system
    }

    // Makes an edit through the window as a user does; whileOpen acts first on the dialog shown.
    // "unchanged names", "unchanged score"...: the dialog's OK on the values it opened with.
    void makeEdit(QString which, const std::function<void(QDialog *)> &whileOpen = {})
    {
        std::function<void(QDialog *)> act;
        std::function<void()> open;
        const bool unchanged = which.startsWith(QLatin1String("unchanged "));
        which.remove(QLatin1String("unchanged "));
        if (which == QLatin1String("names")) {
            act = [](QDialog *d) {
                d->findChild<QLineEdit *>("LastNameEdit")->setText(QStringLiteral("Fonck"));
                d->findChild<QLineEdit *>("FirstNameEdit")->setText(QStringLiteral("René"));
                click(d, "BitBtn1");
            };
            open = [this] { m_window->LastNameEditClick(); };
        } else if (which == QLatin1String("score")) {
            act = [](QDialog *d) {
                d->findChild<QLineEdit *>("NewScoreEdit")->setText(QStringLiteral("1234"));
                click(d, "BitBtn1");
            };
            open = [this] { m_window->ScoreEditDblClick(); };
        } else if (which == QLatin1String("current date")) {
            act = [](QDialog *d) {
                typeDate(d, QStringLiteral("111118"));
                click(d, "BitBtn1");
            };
            open = [this] { m_window->DateEditDblClick(); };
        } else if (which == QLatin1String("enlistment date")) {
            act = [](QDialog *d) {
                typeDate(d, QStringLiteral("150717"));
                click(d, "BitBtn1");
            };
            open = [this] { m_window->EnlistmentDateEditClick(); };
        } else if (which == QLatin1String("status")) {
            act = [](QDialog *d) {
                d->findChild<QRadioButton *>("StatusRadioGroupItem4")->click();
                click(d, "BitBtn2");
            };
            open = [this] { m_window->StatusChangeButtonClick(); };
        } else if (which == QLatin1String("portrait")) {
            m_seams.picture = m_dir.filePath(unchanged ? "JEU/Data/Shellpat/" + m_window->sheet()->portrait
                                                       : QStringLiteral("JEU/Data/Shellpat/FRNACE07.BMP"));
            open = [this] { m_window->PortraitFileEditDblClick(); };
        } else {
            // "victory N made probable" / "victory N struck out", on the tab shown.
            const int victory = which.section(QLatin1Char(' '), 1, 1).toInt();
            const char *item = which.endsWith(QLatin1String("probable")) ? "ConfirmationRadioGroupItem1"
                                                                         : "ConfirmationRadioGroupItem2";
            act = [item](QDialog *d) {
                d->findChild<QRadioButton *>(QLatin1String(item))->click();
                click(d, "BitBtn2");
            };
            open = [this, victory] {
                m_window->findChild<QListWidget *>("KillsListBox")->setCurrentRow(victory);
                m_window->KillsListBoxDblClick();
            };
        }
        if (unchanged && which != QLatin1String("portrait")) {
            const char *ok = which == QLatin1String("status") ? "BitBtn2" : "BitBtn1";
            act = [ok](QDialog *d) { click(d, ok); };
        }
        m_seams.script = [act, whileOpen](QDialog *d) {
            if (whileOpen)
                whileOpen(d);
            if (act)
                act(d);
        };
        open();
        m_seams.script = nullptr;
    }

private slots:
    void initTestCase()
    {
        test::pinFrenchLocale();
        setSeams(&m_seams);
        m_editor = m_dir.filePath("editor/");
        QDir().mkpath(m_editor);
        QDir().mkpath(m_dir.filePath("JEU/Data/Shellpat"));
        QVERIFY(test::copyEditorTables(QStringLiteral(VAZAVOD_DATA_DIR), m_editor));
    }

    void cleanupTestCase() { setSeams(nullptr); }

    void init()
    {
        m_built = build::buildCampaign(build::sampleCampaign());
        QFile::remove(m_dir.filePath("JEU/SAVES/campgn01.dat"));
        m_path = test::writeFile(m_dir, "JEU/SAVES/campgn01.dat", m_built.bytes);
        m_window = std::make_unique<TVEVoduroAppForm>(m_editor);
        m_window->show();
        m_window->openCampaign(m_path);
        m_seams.errors.clear();
        m_seams.warnings.clear();
        m_seams.questions.clear();
        m_seams.answer = false;
        m_seams.script = nullptr;
    }

    void cleanup() { m_window.reset(); }

    // clang-format off
    void eachEditIsUndoneAndRedone_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text"); // in the history, and after "Annuler " / "Rétablir "
        QTest::newRow("names") << 0 << "names" << "Nom : Lefèvre Étienne → Fonck René";
        QTest::newRow("score") << 0 << "score" << "Score de Lefèvre : 1250 → 1234";
        QTest::newRow("current date") << 1 << "current date" << "Date courante : 29/09/1917 → 11/11/1918";
        QTest::newRow("enlistment date") << 2 << "enlistment date"
                                         << "Date d'engagement de Nungesser : 01/01/1917 → 15/07/1917";
        QTest::newRow("status") << 0 << "status" << "Statut de Lefèvre : Actif → Prisonnier de guerre";
        QTest::newRow("portrait") << 2 << "portrait" << "Portrait de Nungesser : FRNACE02.BMP → FRNACE07.BMP";
        QTest::newRow("victory made probable") << 1 << "victory 0 made probable" << "Victoire de Garros du 02/01/1917 rendue probable";
        QTest::newRow("victory struck out") << 1 << "victory 2 struck out" << "Victoire de Garros du 04/03/1917 effacée";
        // The records after the player's move: the tabs must find them again.
        QTest::newRow("player's victory struck out") << 0 << "victory 0 struck out" << "Victoire de Lefèvre du 05/03/1917 effacée";
    }
    // clang-format on

    void eachEditIsUndoneAndRedone()
    {
        QFETCH(int, tab);
        QFETCH(QString, edit);
        QFETCH(QString, text);
        chooseTab(tab);
        const Shown original = shown();
        QVERIFY(!action("UndoItem")->isEnabled());

        makeEdit(edit);
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        const QByteArray edited = bytes();
        QVERIFY(edited != m_built.bytes);
        const Shown afterEdit = shown();
        QVERIFY(afterEdit != original);
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->text(0), text);
        QCOMPARE(action("UndoItem")->text(), QStringLiteral("&Annuler ") + text);
        QVERIFY(action("UndoItem")->isEnabled());

        action("UndoItem")->trigger();
        QCOMPARE(bytes(), m_built.bytes);
        QTRY_COMPARE(shown(), original);
        QCOMPARE(action("RedoItem")->text(), QStringLiteral("&Rétablir ") + text);

        action("RedoItem")->trigger();
        QCOMPARE(bytes(), edited);
        QTRY_COMPARE(shown(), afterEdit);

        action("UndoItem")->trigger();
        QCOMPARE(bytes(), m_built.bytes);
        QTRY_COMPARE(shown(), original);
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        // Nothing the window did was taken for another program's change.
        QCOMPARE(stack()->count(), 1);
        QVERIFY(!status().startsWith(Replaced));
    }

    void menuAndKeys()
    {
        QMenu *menu = m_window->menuBar()->findChild<QMenu *>("EditMenu");
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("É&dition"));
        QCOMPARE(m_window->menuBar()->actions().at(1), menu->menuAction());
        QCOMPARE(action("UndoItem")->text(), QStringLiteral("&Annuler"));
        QCOMPARE(action("UndoItem")->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
        QCOMPARE(
            action("RedoItem")->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
        QCOMPARE(action("HistoryItem")->text(), QStringLiteral("&Historique des modifications"));

        // The keys reach the actions from the window.
        makeEdit(QStringLiteral("score"));
        const QByteArray edited = bytes();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(bytes(), m_built.bytes);
        QTest::keyClick(m_window.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(bytes(), edited);
        QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(bytes(), edited);
    }

    // A click in the history moves over several edits at once, the last first.
    void historyViewUndoesSeveralEdits()
    {
        makeEdit(QStringLiteral("score"));
        const QByteArray afterScore = bytes();
        chooseTab(1);
        makeEdit(QStringLiteral("victory 1 struck out"));
        const QByteArray afterBoth = bytes();
        QCOMPARE(stack()->count(), 2);

        action("HistoryItem")->trigger();
        auto *view = m_window->findChild<QListWidget *>("HistoryView");
        QVERIFY(view);
        QVERIFY(view->isVisible());
        QCOMPARE(view->count(), 3); // the campaign as read, then the two edits
        QCOMPARE(view->item(0)->text(), QStringLiteral("Campagne telle que lue"));
        QCOMPARE(view->item(1)->text(), QStringLiteral("Score de Lefèvre : 1250 → 1234"));
        QCOMPARE(view->currentRow(), 2);

        clickLine(view, 0);
        QCOMPARE(bytes(), m_built.bytes);
        // The last edit taken back is the score: its pilot is shown.
        QTRY_COMPARE(tabs()->currentIndex(), 0);
        QCOMPARE(status(), QStringLiteral("Annulé : Score de Lefèvre : 1250 → 1234"));
        chooseTab(1);
        QCOMPARE(test::lines(m_window.get(), "KillsListBox").size(), 3);
        clickLine(view, 1);
        QCOMPARE(bytes(), afterScore);
        clickLine(view, 2);
        QCOMPARE(bytes(), afterBoth);
        QTRY_COMPARE(tabs()->currentIndex(), 1);
        QTRY_COMPARE(test::lines(m_window.get(), "KillsListBox").size(), 2);
        QVERIFY(m_seams.errors.isEmpty());
    }

    // The history window with the focus: the arrows only choose a line, Enter goes to it; the
    // keys of the Édition menu work there too, and what is undone looks undone.
    void historyWindowKeys()
    {
        makeEdit(QStringLiteral("score"));
        const QByteArray afterScore = bytes();
        chooseTab(2);
        makeEdit(QStringLiteral("enlistment date"));
        const QByteArray afterBoth = bytes();
        action("HistoryItem")->trigger();
        auto *view = m_window->findChild<QListWidget *>("HistoryView");
        QWidget *history = view->window();
        history->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(history));
        view->setFocus();
        const auto greyed = [&] {
            QList<bool> out;
            const QColor undone = history->palette().color(QPalette::Disabled, QPalette::Text);
            for (int row = 0; row < view->count(); ++row)
                out << (view->item(row)->foreground().color() == undone
                        && view->item(row)->foreground().style() != Qt::NoBrush);
            return out;
        };
        QCOMPARE(greyed(), (QList<bool>{false, false, false}));

        QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(view->currentRow(), 0);
        QCOMPARE(bytes(), afterBoth);
        QCOMPARE(stack()->index(), 2);
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(bytes(), afterScore);
        QCOMPARE(stack()->index(), 1);
        QCOMPARE(greyed(), (QList<bool>{false, false, true}));

        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(bytes(), m_built.bytes);
        QCOMPARE(greyed(), (QList<bool>{false, true, true}));
        QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(bytes(), afterBoth);
        QCOMPARE(view->currentRow(), 2);
        QTRY_COMPARE(text("EnlistmentDateEdit"), QStringLiteral("15/07/1917"));
        QVERIFY(m_seams.errors.isEmpty());
    }

    // Another program changed what the edit wrote before the window noticed: the undo is refused,
    // writes nothing, and the history goes, since it no longer describes the file.
    // clang-format off
    void undoAfterAnOutsideChangeIsRefused_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("edit");
        QTest::newRow("in place") << 0 << "score";
        QTest::newRow("struck-out victory") << 1 << "victory 1 struck out";
    }
    // clang-format on

    void undoAfterAnOutsideChangeIsRefused()
    {
        QFETCH(int, tab);
        QFETCH(QString, edit);
        chooseTab(tab);
        makeEdit(edit);
        QByteArray outside = bytes();
        const qint64 score = 3208 + 155 + 16 * 5;
        build::putFloat(outside, score, 99.0f);
        if (tab == 1) // the plane of the victory kept before the one struck out
            build::putInt32(outside, m_built.rosterOffsets.at(1) + 139 + 12, 27);
        // Written over in place, and the undo asked before any event is seen.
        test::writeBytes(m_path, outside);
        action("UndoItem")->trigger();
        QCOMPARE(bytes(), outside);
        QTRY_COMPARE(m_seams.errors.size(), 1);
        QVERIFY2(m_seams.errors.at(0).contains(QStringLiteral("rien n'a été écrit")), qPrintable(m_seams.errors.at(0)));
        QCOMPARE(stack()->count(), 0);
        QVERIFY(!action("UndoItem")->isEnabled());
        QVERIFY(!action("RedoItem")->isEnabled());
        QVERIFY(status().startsWith(QStringLiteral("Historique des modifications vidé")));
        // The window shows the file as it now is, on the same tab.
        QTRY_COMPARE(tabs()->currentIndex(), tab);
        QCOMPARE(bytes(), outside);
        chooseTab(0);
        QCOMPARE(text("ScoreEdit"), QStringLiteral("9900"));
    }

    // The game saves while the editor is open: the window shows the new file on the tab of the
    // same pilot, says so, and forgets the edits made to the old one.
    void aFileReplacedOnDiskIsReadAgain()
    {
        chooseTab(2);
        makeEdit(QStringLiteral("score"));
        QCOMPARE(stack()->count(), 1);
        // The new save: Garros is gone, so Nungesser moves to the second tab; his score changes.
        build::Campaign c = build::sampleCampaign();
        c.squadron.removeFirst();
        c.squadron.last().score = 5.0f;
        replaceOnDisk(build::buildCampaign(c).bytes);

        QTRY_COMPARE_WITH_TIMEOUT(tabs()->count(), 2, 10000);
        QCOMPARE(tabs()->currentIndex(), 1);
        QCOMPARE(text("LastNameEdit"), QStringLiteral("Nungesser"));
        QCOMPARE(text("ScoreEdit"), QStringLiteral("500"));
        QCOMPARE(status(), Replaced + QStringLiteral(" ; historique des modifications vidé"));
        QCOMPARE(stack()->count(), 0);
        QVERIFY(m_seams.errors.isEmpty());

        // And again, with the file written over in place this time.
        c.squadron.last().score = 6.0f;
        test::writeBytes(m_path, build::buildCampaign(c).bytes);
        QTRY_COMPARE_WITH_TIMEOUT(text("ScoreEdit"), QStringLiteral("600"), 10000);
        QCOMPARE(status(), Replaced);
    }

    // The window's own writes reach the watcher too; they are not taken for the game's.
    void ownWritesAreNotReadAsOutsideChanges()
    {
        auto *watcher = m_window->findChild<CampaignWatcher *>("CampaignWatcher");
        QVERIFY(watcher);
        QSignalSpy settled(watcher, &CampaignWatcher::settled);
        chooseTab(1);
        makeEdit(QStringLiteral("victory 0 struck out")); // a new file under the name
        QTRY_VERIFY_WITH_TIMEOUT(settled.count() > 0, 10000);
        makeEdit(QStringLiteral("score")); // bytes patched in place
        const int seen = settled.count();
        QTRY_VERIFY_WITH_TIMEOUT(settled.count() > seen, 10000);
        QCOMPARE(stack()->count(), 2);
        QVERIFY(!status().startsWith(Replaced));
    }

    // A dialog open when the game saves writes nothing on OK: it says what the check of every
    // write says, and the window then shows the new file.
    // clang-format off
    void aDialogOpenDuringAChangeIsRefused_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("edit");
        QTest::newRow("names") << 0 << "names";
        QTest::newRow("score") << 0 << "score";
        QTest::newRow("current date") << 0 << "current date";
        QTest::newRow("enlistment date") << 2 << "enlistment date";
        QTest::newRow("status") << 0 << "status";
        QTest::newRow("victory struck out") << 1 << "victory 1 struck out";
    }
    // clang-format on

    void aDialogOpenDuringAChangeIsRefused()
    {
        QFETCH(int, tab);
        QFETCH(QString, edit);
        chooseTab(tab);
        auto *watcher = m_window->findChild<CampaignWatcher *>("CampaignWatcher");
        QSignalSpy settled(watcher, &CampaignWatcher::settled);
        // The game's save: a new victory moves every record after the player's.
        build::Campaign c = build::sampleCampaign();
        c.player.score = 77.0f;
        c.player.victories.append({{6, 1, 1918}, 10});
        const QByteArray saved = build::buildCampaign(c).bytes;
        const Shown before = shown();
        makeEdit(edit, [&](QDialog *d) {
            d->setWindowModality(Qt::ApplicationModal);
            d->show();
            replaceOnDisk(saved);
            // The window has seen the change, and waits for the dialog.
            QTRY_VERIFY_WITH_TIMEOUT(settled.count() > 0, 10000);
            QCOMPARE(shown(), before);
        });
        QCOMPARE(m_seams.errors,
                 QStringList{QStringLiteral("La campagne %1 a changé sur le disque depuis sa lecture (le jeu l'a "
                                            "peut-être enregistrée) : rien n'a été écrit. Elle est relue.")
                                 .arg(m_path)});
        QCOMPARE(bytes(), saved);
        QCOMPARE(status(), Replaced);
        QCOMPARE(stack()->count(), 0);
        QCOMPARE(tabs()->currentIndex(), tab);
        chooseTab(0);
        QCOMPARE(text("ScoreEdit"), QStringLiteral("7700"));
        QCOMPARE(test::lines(m_window.get(), "KillsListBox").size(), 3);
    }

    // An OK on the values the dialog opened with changes no byte: no step is recorded, and what
    // could be redone stays.
    // clang-format off
    void anUnchangedValueIsNotRecorded_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("edit");
        QTest::newRow("names") << 0 << "unchanged names";
        QTest::newRow("score") << 0 << "unchanged score";
        QTest::newRow("current date") << 1 << "unchanged current date";
        QTest::newRow("enlistment date") << 2 << "unchanged enlistment date";
        QTest::newRow("status") << 0 << "unchanged status";
        QTest::newRow("portrait") << 2 << "unchanged portrait";
    }
    // clang-format on

    void anUnchangedValueIsNotRecorded()
    {
        QFETCH(int, tab);
        QFETCH(QString, edit);
        chooseTab(tab);
        const QString score = text("ScoreEdit");
        makeEdit(QStringLiteral("score"));
        action("UndoItem")->trigger();
        QTRY_COMPARE(text("ScoreEdit"), score);
        const QString redo = action("RedoItem")->text();
        QVERIFY(action("RedoItem")->isEnabled());

        makeEdit(edit);
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        QCOMPARE(bytes(), m_built.bytes);
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->index(), 0);
        QVERIFY(action("RedoItem")->isEnabled());
        QCOMPARE(action("RedoItem")->text(), redo);
    }

    // Undo and redo show the pilot they change, and say what they did.
    // clang-format off
    void aStepShowsThePilotItChanges_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("edit");
        QTest::newRow("score") << 2 << "score";
        QTest::newRow("victory made probable") << 1 << "victory 0 made probable";
        QTest::newRow("victory struck out") << 1 << "victory 1 struck out";
    }
    // clang-format on

    void aStepShowsThePilotItChanges()
    {
        QFETCH(int, tab);
        QFETCH(QString, edit);
        chooseTab(tab);
        makeEdit(edit);
        const Shown afterEdit = shown();
        const QString what = stack()->text(0);
        chooseTab(0);
        action("UndoItem")->trigger();
        QTRY_COMPARE(tabs()->currentIndex(), tab);
        QCOMPARE(bytes(), m_built.bytes);
        QCOMPARE(status(), QStringLiteral("Annulé : ") + what);
        chooseTab(0);
        action("RedoItem")->trigger();
        QTRY_COMPARE(shown(), afterEdit);
        QCOMPARE(status(), QStringLiteral("Rétabli : ") + what);
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
    }

    // A struck-out victory on a campaign with a second name splits the names: the window watches
    // the file that now bears the campaign's name, after the erase as after its undo.
    // clang-format off
    void outsideChangesAreSeenAfterSplittingNames_data()
    {
        QTest::addColumn<bool>("undoFirst");
        QTest::newRow("after the undo") << true;
        QTest::newRow("between the erase and its undo") << false;
    }
    // clang-format on

    void outsideChangesAreSeenAfterSplittingNames()
    {
        QFETCH(bool, undoFirst);
        const QString other = m_dir.filePath("JEU/SAVES/copie.dat");
        QFile::remove(other);
        QVERIFY(vz::platform::linkNoReplace(m_path, other) == vz::platform::Rename::Done);
        m_seams.answer = true;
        chooseTab(1);
        makeEdit(QStringLiteral("victory 1 struck out"));
        QCOMPARE(m_seams.questions.size(), 1);
        QCOMPARE(stack()->count(), 1);
        if (undoFirst) {
            action("UndoItem")->trigger();
            QCOMPARE(bytes(), m_built.bytes);
            QTRY_COMPARE(test::lines(m_window.get(), "KillsListBox").size(), 3);
        }
        // Let the window's own write settle first.
        QTest::qWait(2 * CampaignWatcher::SettleMs);
        QByteArray outside = bytes();
        build::putFloat(outside, 3208 + 155 + 16 * 5, 99.0f);
        test::writeBytes(m_path, outside);
        QTRY_COMPARE_WITH_TIMEOUT(status(), Replaced + QStringLiteral(" ; historique des modifications vidé"), 10000);
        QCOMPARE(stack()->count(), 0);
        action("RedoItem")->trigger();
        action("UndoItem")->trigger();
        QCOMPARE(bytes(), outside);
        chooseTab(0);
        QCOMPARE(text("ScoreEdit"), QStringLiteral("9900"));
        QFile::remove(other);
    }

    // A campaign removed or cut short from outside: the window says so and shows nothing of it,
    // an edit is refused with one message, and the campaign shows again once it is back.
    // clang-format off
    void aCampaignGoneOrUnreadableIsNotShown_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("editAtOnce"); // before the window has seen the change
        QTest::newRow("removed") << true << false;
        QTest::newRow("too short") << false << false;
        QTest::newRow("removed, edited at once") << true << true;
        QTest::newRow("too short, edited at once") << false << true;
    }
    // clang-format on

    void aCampaignGoneOrUnreadableIsNotShown()
    {
        QFETCH(bool, removed);
        QFETCH(bool, editAtOnce);
        chooseTab(1);
        makeEdit(QStringLiteral("enlistment date"));
        QTest::qWait(2 * CampaignWatcher::SettleMs);
        if (removed)
            QVERIFY(QFile::remove(m_path));
        else
            test::writeBytes(m_path, m_built.bytes.left(10));
        if (editAtOnce)
            makeEdit(QStringLiteral("score"));
        const QString unreadable = QStringLiteral("La campagne %1 ne peut pas être lue : ").arg(m_path);
        QTRY_VERIFY_WITH_TIMEOUT(status().startsWith(unreadable), 10000);
        QCOMPARE(m_seams.errors.size(), editAtOnce ? 1 : 0);
        QVERIFY(!m_window->sheet());
        QVERIFY(!tabs()->isEnabled());
        QCOMPARE(text("LastNameEdit"), QStringLiteral("Nom"));
        QCOMPARE(text("DateEdit"), QStringLiteral("Date"));
        QVERIFY(test::lines(m_window.get(), "KillsListBox").isEmpty());
        QCOMPARE(stack()->count(), 0);

        m_seams.errors.clear();
        m_seams.shownDialogs.clear();
        m_window->ScoreEditDblClick();
        m_window->DateEditDblClick();
        QCOMPARE(m_seams.shownDialogs, QStringList());
        QCOMPARE(m_seams.errors.size(), 2);
        QVERIFY2(m_seams.errors.at(1).startsWith(unreadable), qPrintable(m_seams.errors.at(1)));
        QCOMPARE(bytes(), removed ? QByteArray() : m_built.bytes.left(10));

        test::writeBytes(m_path, m_built.bytes);
        QTRY_COMPARE_WITH_TIMEOUT(text("LastNameEdit"), QStringLiteral("Lefèvre"), 10000);
        QVERIFY(tabs()->isEnabled());
        QCOMPARE(status(), Replaced);
        QCOMPARE(m_seams.errors.size(), 2);
    }

    void anotherCampaignEmptiesTheHistory()
    {
        makeEdit(QStringLiteral("score"));
        QCOMPARE(stack()->count(), 1);
        // The same campaign read again keeps it.
        m_window->openCampaign(m_path);
        QCOMPARE(stack()->count(), 1);
        const QString other = test::writeFile(m_dir, "JEU/SAVES/campgn02.dat", m_built.bytes);
        m_window->openCampaign(other);
        QCOMPARE(stack()->count(), 0);
        QCOMPARE(status(), QStringLiteral("Historique des modifications vidé : une autre campagne est ouverte"));
        QFile::remove(other);
    }
};

QTEST_MAIN(TestUndoRedo)
#include "tst_undoredo.moc"
