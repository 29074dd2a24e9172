/*
 * Drives the squadron roster window through the main window, checking its table, filter, sort,
 * selection, exports and charts against a generated squadron of known order. Each test starts from
 * a freshly written campaign file and a new main window, from which the roster is opened by its
 * menu action. Input goes in as clicks, keys or model calls, and results are read back from the
 * widgets, the files written and the recorded prompts and errors. The tests lean on one numbering:
 * the player is tab 0 and wingman i is tab i + 1.
 */
#include "app/language.h"
#include "app/mainwindow.h"
#include "app/pilottabcontrol.h"
#include "builder/campaignbuilder.h"
#include "campaign/platform.h"
#include "campaign/roster.h"
#include "testsupport.h"
#include "tools/rosterform.h"
#include "uitestsupport.h"
#include "widgets/careerchartswidget.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace vz;
using namespace vz::ui;
using vz::test::find;
using vz::test::RecordingSeams;

namespace {
// Forty pilots: the player and 39 wingmen whose scores, names and victories differ.
build::Campaign fortyPilots()
{
    // The player comes from the sample campaign; only its wingmen are cleared and replaced.
    build::Campaign c = build::sampleCampaign();
    c.squadron.clear();
    for (int i = 0; i < 39; ++i) {
        build::Pilot p;
        p.lastName = QStringLiteral("Pilote%1").arg(i, 2, 10, QLatin1Char('0'));
        p.firstName = i % 2 ? QStringLiteral("Émile") : QStringLiteral("Louis");
        // 7 and 39 share no factor, so the 39 scores are the values 0 to 38, each once, in an
        // order unlike the names'. Pilote17 gets 119 % 39 = 2 and Pilote20 gets 140 % 39 = 23.
        // With no ties among the wingmen, a sort by score has one right answer for them.
        p.score = float((i * 7) % 39);
        p.enlistment = 2421229 + i;
        // Pilote03 gets three victories and Pilote04 none, which the career chart test relies on.
        for (int v = 0; v < i % 4; ++v)
            p.victories.append({{1 + v, 3, 1917}, 10});
        c.squadron.append(p);
    }
    return c;
}
} // namespace

// The seams and the temporary folder last for the whole run, while the campaign file and the
// window are made anew for each test. The roster form is looked up by object name at each use, so
// no pointer to it outlives its window.
class TestRosterForm : public QObject
{
    Q_OBJECT

    RecordingSeams m_seams;
    QTemporaryDir m_dir;
    QString m_editor;
    QString m_path;
    std::unique_ptr<TVEVoduroAppForm> m_window;

    TRosterForm *form() { return m_window->findChild<TRosterForm *>("TRosterForm"); }
    QTableView *table() { return find<QTableView>(form(), "RosterTableView"); }
    // Rows are those of the view's own model, after sorting and filtering, so the same row number
    // can name another pilot once either changes.
    QString cell(int row, int column) { return table()->model()->index(row, column).data().toString(); }
    PilotTabControl *tabs() { return find<PilotTabControl>(m_window.get(), "PilotsTabControl"); }
    QString sheetName() { return find<QLineEdit>(m_window.get(), "LastNameEdit")->text(); }
    // Gives the pilot's present row, or -1 when the filter hides the name or the table lacks it.
    // Call it again after a sort, a filter or a reload.
    int rowOf(const QString &lastName)
    {
        for (int r = 0; r < table()->model()->rowCount(); ++r)
            if (cell(r, RosterTableModel::LastNameColumn) == lastName)
                return r;
        return -1;
    }
    // A failed QVERIFY returns from this helper only, not from its caller. It is the last step of
    // init(), where a recorded failure makes Qt Test skip the test function.
    void openRoster()
    {
        QAction *item = m_window->findChild<QAction *>("Vuedelescadrille1");
        QVERIFY(item);
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        item->trigger();
        QVERIFY(form());
        QVERIFY(form()->isVisible());
        QVERIFY(!form()->isModal());
        QApplication::setActiveWindow(form());
        // Keyboard focus is only reported in an active window, so the tests that send keys or
        // check hasFocus() need this wait.
        QVERIFY(QTest::qWaitForWindowActive(form()));
    }
    // Writes the new content beside the campaign, then renames it over the old file, so the path
    // goes from one whole file to another and is never seen half written.
    void replaceOnDisk(const QByteArray &content)
    {
        const QString next = m_dir.filePath("JEU/SAVES/campgn01.tmp");
        test::writeBytes(next, content);
        QVERIFY(platform::rename(next, m_path));
    }

private slots:
    void initTestCase()
    {
        test::pinFrenchLocale();
        setSeams(&m_seams);
        m_editor = m_dir.filePath("editor/");
        QDir().mkpath(m_editor + "Defaults");
        QVERIFY(test::copyEditorTables(QStringLiteral(VAZAVOD_DATA_DIR), m_editor));
        // The English tables are needed by the export test, which switches the main window's
        // language.
        QDir().mkpath(m_editor + "en");
        QVERIFY(test::copyEditorTables(QStringLiteral(VAZAVOD_DATA_DIR "/en"), m_editor + "en/"));
        QDir().mkpath(m_dir.filePath("JEU/Data/Shellpat"));
    }
    // The seams object is a member of this test, so the global pointer is dropped before it is
    // destroyed.
    void cleanupTestCase() { setSeams(nullptr); }

    // Prompts and errors are counted in the tests, so leftovers from an earlier one would spoil
    // the counts. The campaign is written again because some tests change it on disk.
    void init()
    {
        m_seams.errors.clear();
        m_seams.saveAnswer.clear();
        m_seams.savePrompts.clear();
        m_path = test::writeFile(m_dir, "JEU/SAVES/campgn01.dat", build::buildCampaign(fortyPilots()).bytes);
        m_window = std::make_unique<TVEVoduroAppForm>(m_editor);
        m_window->show();
        m_window->openCampaign(m_path);
        openRoster();
    }
    // The old window goes before init() rewrites the campaign, so it cannot react to the next
    // test's file.
    void cleanup() { m_window.reset(); }

    void showsEveryTabInTheTabsOrder()
    {
        QCOMPARE(form()->windowTitle(), QStringLiteral("Escadrille"));
        QCOMPARE(table()->model()->rowCount(), 40);
        QCOMPARE(table()->model()->rowCount(), tabs()->count());
        QCOMPARE(cell(0, RosterTableModel::LastNameColumn), QStringLiteral("Lefèvre"));
        QCOMPARE(cell(39, RosterTableModel::LastNameColumn), QStringLiteral("Pilote38"));
        QCOMPARE(find<QTabWidget>(form(), "RosterTabWidget")->tabText(0), QStringLiteral("Tableau"));
        QCOMPARE(find<QTabWidget>(form(), "RosterTabWidget")->tabText(1), QStringLiteral("Carrière"));
        QVERIFY(m_seams.errors.isEmpty());
    }

    // Opening a row shows that pilot's tab and sheet in the main window, by mouse or by key.
    void openingARowShowsThePilotsTab_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("double click") << QStringLiteral("double click");
        QTest::newRow("Enter") << QStringLiteral("Enter");
        QTest::newRow("Return") << QStringLiteral("Return");
    }

    void openingARowShowsThePilotsTab()
    {
        QFETCH(QString, how);
        // Sorted, so that the row's place is not its tab.
        table()->sortByColumn(RosterTableModel::ScoreColumn, Qt::DescendingOrder);
        const int row = rowOf(QStringLiteral("Pilote17"));
        // Pilote17 belongs to tab 18. Were it also in row 18, a form that mistook the row for the
        // tab would pass.
        QVERIFY(row >= 0 && row != 18);
        // A row scrolled out of sight has its rectangle outside the viewport, where the clicks
        // would miss it.
        table()->scrollTo(table()->model()->index(row, 1));
        if (how == QLatin1String("double click")) {
            const QRect shown = table()->visualRect(table()->model()->index(row, 1));
            // Qt's item views report a double click only on the item last pressed, so a plain
            // click has to come first.
            QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, shown.center());
            QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, shown.center());
        } else {
            table()->setFocus();
            table()->selectRow(row);
            // Qt gives the keypad's Enter and the main Return different key codes, hence a data
            // row for each.
            QTest::keyClick(table(), how == QLatin1String("Enter") ? Qt::Key_Enter : Qt::Key_Return);
        }
        QCOMPARE(tabs()->currentIndex(), 18);
        QCOMPARE(sheetName(), QStringLiteral("Pilote17"));
        QVERIFY(form()->isVisible());
    }

    // The filter keeps matching names, accents and case aside; the keyboard reaches it and the rows.
    void filterFromTheKeyboard()
    {
        QTest::keySequence(form(), QKeySequence::Find);
        auto *filter = find<QLineEdit>(form(), "RosterFilterEdit");
        QVERIFY(filter->hasFocus());
        // The two words match different columns: odd pilots are named Émile, and "pilote0" keeps
        // numbers 00 to 09, which leaves five.
        QTest::keyClicks(filter, QStringLiteral("EMILE pilote0"));
        QCOMPARE(table()->model()->rowCount(), 5); // Pilote01, 03, 05, 07, 09
        QCOMPARE(find<QLabel>(form(), "RosterCountLabel")->text(), QStringLiteral("5 pilotes sur 40"));
        QTest::keyClick(filter, Qt::Key_Down);
        QVERIFY(table()->hasFocus());
        // The first Down moved from the filter to the table's first row; this one goes on to the
        // second, Pilote03.
        QTest::keyClick(table(), Qt::Key_Down);
        QTest::keyClick(table(), Qt::Key_Return);
        QCOMPARE(sheetName(), cell(1, RosterTableModel::LastNameColumn));
        QCOMPARE(sheetName(), QStringLiteral("Pilote03"));
    }

    // A write, or the game replacing the file, reads the table again with its sort, filter and
    // selection kept, the selection following the pilot, not the row.
    void rereadsKeepSortFilterAndSelection_data()
    {
        QTest::addColumn<bool>("outside");
        QTest::newRow("the main window reads again") << false;
        QTest::newRow("live reload of a replaced file") << true;
    }

    void rereadsKeepSortFilterAndSelection()
    {
        QFETCH(bool, outside);
        table()->sortByColumn(RosterTableModel::ScoreColumn, Qt::AscendingOrder);
        find<QLineEdit>(form(), "RosterFilterEdit")->setText(QStringLiteral("pilote"));
        table()->selectRow(rowOf(QStringLiteral("Pilote20")));
        // The roster counts the player as entry 0, so Pilote20 is entry 21, while in the builder's
        // squadron list, which leaves the player out, it is index 20.
        QCOMPARE(form()->selectedOffset(), m_window->roster().at(21).offset);

        // Pilote20 now leads the squadron's scores.
        build::Campaign c = fortyPilots();
        c.squadron[20].score = 500.0f;
        const QByteArray changed = build::buildCampaign(c).bytes;
        if (outside) {
            replaceOnDisk(changed);
            // The reload of a replaced file arrives through the event loop, so the cell is polled
            // for up to ten seconds. The other branch calls LoadCampaign itself and can check at
            // once. A score of 500 is shown as 50000.
            QTRY_COMPARE_WITH_TIMEOUT(cell(38, RosterTableModel::ScoreColumn), QStringLiteral("50000"), 10000);
        } else {
            test::writeBytes(m_path, changed);
            QVERIFY(m_window->LoadCampaign(m_path));
            QCOMPARE(cell(38, RosterTableModel::ScoreColumn), QStringLiteral("50000"));
        }
        QCOMPARE(table()->model()->rowCount(), 39);
        QCOMPARE(table()->horizontalHeader()->sortIndicatorSection(), int(RosterTableModel::ScoreColumn));
        QCOMPARE(table()->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        // The filter hides the player, leaving rows 0 to 38. Pilote20's score of 23 put it in row
        // 23 before; at 500 it is last. A selection kept by row number would now be on another
        // pilot.
        QCOMPARE(cell(38, RosterTableModel::LastNameColumn), QStringLiteral("Pilote20"));
        QCOMPARE(table()->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table()->selectionModel()->selectedRows().first().row(), 38);
        QCOMPARE(form()->selectedOffset(), m_window->roster().at(21).offset);
    }

    // The export writes the rows as shown, sorted and filtered, where the user chose; the chooser
    // starts in the documents folder with a name from the campaign.
    void exportWritesTheRowsAsShown_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("nationality");
        QTest::newRow("French") << int(Language::French) << QStringLiteral("Escadrille - campgn01.csv")
                                << QStringLiteral("Grade;Nom;") << QStringLiteral("Sergent;Pilote19;Émile;Français;");
        QTest::newRow("English") << int(Language::English) << QStringLiteral("Squadron - campgn01.csv")
                                 << QStringLiteral("Rank,Last name,")
                                 << QStringLiteral("Sergeant,Pilote19,Émile,French,");
    }

    void exportWritesTheRowsAsShown()
    {
        QFETCH(int, language);
        QFETCH(QString, suggested);
        QFETCH(QString, header);
        QFETCH(QString, nationality);
        // As the user switches: the main window reads the tables and the campaign again.
        find<QAction>(m_window.get(), language == int(Language::English) ? "EnglishItem" : "FrenchItem")->trigger();
        table()->sortByColumn(RosterTableModel::LastNameColumn, Qt::DescendingOrder);
        find<QLineEdit>(form(), "RosterFilterEdit")->setText(QStringLiteral("pilote1"));
        const QString out = m_dir.filePath("export.csv");
        m_seams.saveAnswer = out;
        QTest::mouseClick(find<QPushButton>(form(), "ExportCsvButton"), Qt::LeftButton);
        // Back to French before the checks, since a failed one returns at once and would leave
        // English on for the tests that follow.
        find<QAction>(m_window.get(), "FrenchItem")->trigger();
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        QCOMPARE(m_seams.savePrompts.size(), 1);
        QCOMPARE(QFileInfo(m_seams.savePrompts.first()).fileName(), suggested);
        QVERIFY(!m_seams.savePrompts.first().startsWith(m_dir.filePath("JEU")));
        // The first three bytes, the length of a UTF-8 byte order mark, are skipped so that the
        // first line starts with the headers.
        const QStringList lines = QString::fromUtf8(test::readFile(out).mid(3)).split(QStringLiteral("\r\n"));
        QVERIFY2(lines.first().startsWith(header), qPrintable(lines.first()));
        // One header, ten pilots and the empty piece that split() gives after the final line break
        // make 12.
        QCOMPARE(lines.size(), 12); // the headers, Pilote19 down to Pilote10, the empty end
        QVERIFY(lines.at(1).contains(QStringLiteral("Pilote19")));
        QVERIFY(lines.at(10).contains(QStringLiteral("Pilote10")));
        QVERIFY2(lines.at(1).startsWith(nationality), qPrintable(lines.at(1)));
    }

    // The service record is the selected pilot's, whatever the main window shows.
    void serviceRecordOfTheSelectedPilot()
    {
        auto *button = find<QPushButton>(form(), "ServiceRecordButton");
        QVERIFY(!button->isEnabled()); // no pilot selected yet
        table()->sortByColumn(RosterTableModel::LastNameColumn, Qt::DescendingOrder);
        // In descending name order Pilote17 is in row 38 - 17 = 21, not at its tab number 18, so a
        // record taken by row would name someone else.
        table()->selectRow(rowOf(QStringLiteral("Pilote17")));
        QVERIFY(button->isEnabled());
        const QString out = m_dir.filePath("record.pdf");
        m_seams.saveAnswer = out;
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        QCOMPARE(m_seams.savePrompts.size(), 1);
        QVERIFY2(m_seams.savePrompts.first().contains(QStringLiteral("Pilote17")),
                 qPrintable(m_seams.savePrompts.first()));
        QVERIFY(test::readFile(out).startsWith("%PDF"));
        // Selecting a row, unlike opening it, must leave the main window on the player.
        QCOMPARE(tabs()->currentIndex(), 0); // the main window's tab stays
    }

    // The second tab charts the squadron and the pilot selected.
    void careerFollowsTheSelection()
    {
        table()->selectRow(rowOf(QStringLiteral("Pilote03")));
        auto *charts = find<CareerChartsWidget>(form(), "CareerChartsWidget");
        QCOMPARE(charts->scoreChart()->shown().points.size(), 3);
        table()->selectRow(rowOf(QStringLiteral("Pilote04")));
        // Going from three points to none shows that the chart is emptied, not left with the
        // previous pilot's curve.
        QCOMPARE(charts->scoreChart()->shown().points.size(), 0);
    }

    // The campaign shown can no longer be read: the table empties and says why.
    void unreadableCampaignEmptiesTheTable()
    {
        test::writeBytes(m_path, QByteArray(100, '\0'));
        QVERIFY(!m_window->LoadCampaign(m_path));
        // The 40 rows read earlier must not stay on show after a failed load.
        QCOMPARE(table()->model()->rowCount(), 0);
        QVERIFY(find<QLabel>(form(), "RosterProblemsLabel")->text().contains(m_path));
    }
};

// Widgets need the QApplication that this macro creates. The moc include below it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestRosterForm)
#include "tst_rosterform.moc"
