// The squadron viewer, the file list viewer and the date converter, used as a user would.
#include "tools/dateconverter.h"
#include "tools/filelistviewer.h"
#include "builder/gamefilebuilder.h"
#include "widgets/seams.h"
#include "tools/squadronviewer.h"
#include "testsupport.h"
#include "uitestsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace vz;
using namespace vz::ui;
using build::Squadron;
using vz::test::caption;
using vz::test::find;
using vz::test::lines;
using vz::test::RecordingSeams;

namespace {

// Counts the signals of an incomplete date instead of sounding them.
class CountingConverter : public TDateConverterForm
{
public:
    // Read directly by the tests, which compare it with the number of changes they made while a
    // digit was blank.
    int beeps = 0;

protected:
    // Counts from the end of construction on: while the base constructor runs, a virtual call
    // reaches the base version.
    void beep() override { ++beeps; }
};

QString editText(QWidget *w, const char *name)
{
    // The name is the widget's object name, which the tests use throughout to reach a control.
    return find<QLineEdit>(w, name)->text();
}

QString comboText(QWidget *w, const char *name)
{
    // For an editable combo box this is the text in its edit line, which need not be one of the
    // entries; values outside the tables show up here as an empty text.
    return find<QComboBox>(w, name)->currentText();
}

void clickRow(QWidget *w, const char *name, int row)
{
    // Sends a real mouse click, so that clicks on the entry already selected are exercised too,
    // where the selection does not change. The window must be shown and the row must exist.
    auto *list = find<QListWidget>(w, name);
    QListWidgetItem *item = list->item(row);
    // Scrolling comes first: visualItemRect gives viewport coordinates, and the centre of a row
    // out of sight, such as 189, would lie outside the viewport.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The records the tests select, among numbered squadrons: the usual identifiers, names and lines.
QVector<Squadron> fixtureSquadrons()
{
    // The base list has 190 records, and records 1 to 4 are then altered. The references stay good
    // because the list is neither resized nor copied before it is returned.
    QVector<Squadron> list = build::numberedSquadrons();
    // Identifier 10 must appear as 0A. Dates are month, day, year, so {3, 15, 1918} shows as
    // 15/03/1918. Airfields 0, 200 and 533 have names; 86 has none and shows as "? (86)". Plane 27
    // is the Spad XIII, 23 the Spad VII.
    Squadron &ten = list[1];
    ten.identifier = 10;
    ten.name = QStringLiteral("Escadrille SPA 3");
    ten.type = 1;
    ten.nationality = 1;
    ten.quality = 4;
    ten.airfields = {{0, {3, 15, 1918}}, {200, {4, 1, 1918}}, {533, {5, 1, 1918}}, {86, {6, 1, 1918}}};
    ten.planes = {{27, {4, 1, 1917}, {11, 11, 1918}}, {23, {1, 2, 1917}, {3, 31, 1917}}};
    // 300 is 0x12C, an identifier of three hexadecimal digits. The 40 letters test the longest
    // name used here, and the empty lists make this record the shortest possible, 64 bytes.
    Squadron &threeHundred = list[2];
    threeHundred.identifier = 300;
    threeHundred.rawName = QByteArray(40, 'W');
    threeHundred.type = 3;
    threeHundred.nationality = 3;
    threeHundred.quality = 0;
    threeHundred.airfields.clear();
    threeHundred.planes.clear();
    // -1 shows as FFFFFFFF, its 32-bit pattern. Type 7, nationality 4 and quality -2 are outside
    // their tables and must give empty texts, not errors.
    Squadron &minusOne = list[3];
    minusOne.identifier = -1;
    minusOne.name = QStringLiteral("Jagdstaffel 5");
    minusOne.type = 7;
    minusOne.nationality = 4;
    minusOne.quality = -2;
    minusOne.airfields.clear();
    minusOne.planes = {{10, {9, 1, 1917}, {5, 1, 1918}}};
    // The unknown plane 44 stands between two good ones, so a test can tell that the line before
    // it stays and the one after it is not reached.
    Squadron &badPlane = list[4];
    badPlane.name = QStringLiteral("No. 40 Squadron");
    badPlane.airfields = {{0, {3, 15, 1918}}};
    badPlane.planes = {
        {27, {4, 1, 1917}, {11, 11, 1918}}, {44, {1, 1, 1918}, {2, 2, 1918}}, {23, {1, 1, 1918}, {2, 2, 1918}}};
    return list;
}

// A name is a 0 followed by the code in hexadecimal: 18547205 is 0x11B0205, so 011B0205.BMP. Its
// third and fourth characters, 1B, are plane 27. 21 is 0x15 and gives the too short 015.BMP, while
// 0x12C0000 holds 2C, plane 44, which is not in the list.
const QVector<qint32> FixtureCodes{18547205, 18289155, 17432776, 21, 0x1000500, 0x1001005, 0x12C0000};

} // namespace

// Most tests open the common game folder, which they must leave as it is; those that remove,
// change or shorten a file make a folder of their own under another name.
class TestTools : public QObject
{
    Q_OBJECT

    RecordingSeams m_seams;
    // Holds every folder made by folderWith and goes away with the test object.
    QTemporaryDir m_dir;
    QString m_game;
    // The squadrons behind the common file, kept so that tests can work out record lengths from
    // them or write altered copies.
    QVector<Squadron> m_squadrons;

    // Takes paths relative to the new folder and returns its full path with a closing slash, since
    // the viewers add "Data/..." straight after it.
    QString folderWith(const char *name, const QMap<QString, QByteArray> &files)
    {
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            test::writeFile(m_dir, QLatin1String(name) + QLatin1Char('/') + it.key(), it.value());
        // Makes the folder exist even when no file was given, as for "SANS" and "RIEN".
        QDir().mkpath(m_dir.filePath(QLatin1String(name)));
        return m_dir.filePath(QLatin1String(name)) + QLatin1Char('/');
    }

    // Empties the two lists that these tests check.
    void clearSeams()
    {
        m_seams.errors.clear();
        m_seams.warnings.clear();
    }

    // The windows are created once per run, as the program does, and shown without a modal loop.
    template<typename W, typename... Args>
    std::unique_ptr<W> shown(Args... args)
    {
        // The arguments are handed on by value, so a pointer such as &squadrons must outlive the
        // window. The callers declare the squadron viewer first, so it is destroyed last.
        auto w = std::make_unique<W>(args...);
        w->show();
        // Clicks and focus need a window that is really on screen. QVERIFY cannot serve here,
        // because it returns without a value and this function must return one.
        if (!QTest::qWaitForWindowExposed(w.get()))
            qFatal("window not exposed");
        return w;
    }

private slots:
    void initTestCase()
    {
        // Messages, captions and dates are compared in their French form.
        test::pinFrenchLocale();
        setSeams(&m_seams);
        // Must come before the folder is written, since Squadron.dat is made from this list.
        m_squadrons = fixtureSquadrons();
        m_game = folderWith("JEU",
                            {{"Data/Squadron.dat", build::squadronFile(m_squadrons)},
                             {"Data/Filelist.dat", build::filelistFile(FixtureCodes)}});
    }

    // Withdraws the pointer to a member before the test object is destroyed.
    void cleanupTestCase() { setSeams(nullptr); }
    // Runs before each data row, so an error left by one row is not counted in the next.
    void init() { clearSeams(); }

    // --- Squadron viewer ---

    void squadronViewerInitialState()
    {
        // No file is opened here: this fixes what the window shows from its construction alone.
        TSquadronEditorForm w;
        QCOMPARE(w.windowTitle(), QStringLiteral("SquadronsForm"));
        QCOMPARE(caption(&w, "Label1"), QStringLiteral("Liste des escadrilles"));
        QCOMPARE(find<QGroupBox>(&w, "SquaddescriptionGroupBox")->title(), QStringLiteral("Escadrille sélectionnée"));
        QCOMPARE(caption(&w, "Label2"), QStringLiteral("Identificateur"));
        QCOMPARE(caption(&w, "SquadIDLabel"), QStringLiteral("???"));
        QCOMPARE(caption(&w, "Label8"), QStringLiteral("Nom de l'escadrille"));
        // Until a file is opened the edit and the combo boxes show their own object names as
        // texts.
        QCOMPARE(editText(&w, "SquadronNameEdit"), QStringLiteral("SquadronNameEdit"));
        QCOMPARE(caption(&w, "Label3"), QStringLiteral("Types d'escadrilles"));
        QCOMPARE(comboText(&w, "SquadronTypeComboBox"), QStringLiteral("SquadronTypeComboBox"));
        QCOMPARE(caption(&w, "Label6"), QStringLiteral("Nationalité de l'escadrille"));
        QCOMPARE(comboText(&w, "SquadronNationalityComboBox"), QStringLiteral("SquadronNationalityComboBox"));
        QCOMPARE(caption(&w, "Label7"), QStringLiteral("Qualité de l'escadrille"));
        QCOMPARE(comboText(&w, "SquadronQualityComboBox"), QStringLiteral("SquadronQualityComboBox"));
        QCOMPARE(caption(&w, "Label4"), QStringLiteral("Terrains de l'escadrille"));
        QCOMPARE(caption(&w, "Label5"), QStringLiteral("Appareils de l'escadrille"));
        QCOMPARE(find<QPushButton>(&w, "BitBtn1")->text(), QStringLiteral("OK"));
        QCOMPARE(find<QPushButton>(&w, "BitBtn2")->text(), QStringLiteral("Annuler"));
        // Being editable is what lets the box show a text that is not among its entries, as the
        // placeholder above.
        QVERIFY(find<QComboBox>(&w, "SquadronTypeComboBox")->isEditable());
        // Entry 3 is the nationality that the record with identifier 300 is expected to show.
        QCOMPARE(find<QComboBox>(&w, "SquadronNationalityComboBox")->itemText(3), QStringLiteral("US"));
        // Five qualities, values 0 to 4: 0 reads "Médiocre" and 4 "Elite" in the record tests.
        QCOMPARE(find<QComboBox>(&w, "SquadronQualityComboBox")->count(), 5);
        QCOMPARE(find<QListWidget>(&w, "SquadronsListBox")->count(), 0);
    }

    void squadronViewerOpens()
    {
        auto w = shown<TSquadronEditorForm>();
        // The same window is opened twice, since it is reused; the second round must start as
        // clean as the first.
        for (int opening = 1; opening <= 2; ++opening) {
            QVERIFY(w->openViewer(m_game));
            QVERIFY2(m_seams.errors.isEmpty() && m_seams.warnings.isEmpty(),
                     qPrintable((m_seams.errors + m_seams.warnings).join('\n')));
            auto *list = find<QListWidget>(w.get(), "SquadronsListBox");
            QCOMPARE(list->count(), 190);
            // The fields show record 0 after opening, yet no row is selected.
            QVERIFY(list->selectedItems().isEmpty());
            QCOMPARE(list->item(0)->text(), QStringLiteral("Escadrille n° 0"));
            QCOMPARE(list->item(189)->text(), QStringLiteral("Escadrille n° 189"));
            QCOMPARE(editText(w.get(), "SquadronNameEdit"), QStringLiteral("Escadrille n° 0"));
            // Identifiers have at least two hexadecimal digits: 0 gives 00.
            QCOMPARE(caption(w.get(), "SquadIDLabel"), QStringLiteral("00"));
            QCOMPARE(w->filePath(), m_game + QStringLiteral("Data/Squadron.dat"));
            // Select something, so that the second opening shows it is cleared again.
            clickRow(w.get(), "SquadronsListBox", 7);
            QCOMPARE(editText(w.get(), "SquadronNameEdit"), QStringLiteral("Escadrille n° 7"));
        }

        // The offsets grow by the length of each record.
        qint64 expected = 0;
        for (int k = 0; k < 190; ++k) {
            // A record takes 64 bytes plus 16 for each airfield and 28 for each plane. Record 1,
            // with four airfields and two planes, takes 64 + 64 + 56 = 184, so record 2 starts 184
            // bytes after it.
            QCOMPARE(w->squadronOffsets().at(k), expected);
            expected += 64 + 16 * m_squadrons.at(k).airfields.size() + 28 * m_squadrons.at(k).planes.size();
        }
    }

    // clang-format off
    void selectingShowsTheRecord_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("nationality");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QStringList>("airfields");
        QTest::addColumn<QStringList>("planes");

        // Covers the order of the date parts as well: the second plane's {1, 2, 1917} must read
        // 02/01/1917, day first.
        QTest::newRow("identifier 10, airfield and plane lines")
            << 1 << "Escadrille SPA 3" << "0A" << "Chasse" << "Français" << "Elite"
            << QStringList{"15/03/1918  Marne- La Fère", "01/04/1918  Flandres- Ghistelles",
                           "01/05/1918  Alsace- Burlincourt", "01/06/1918  ? (86)"}
            << QStringList{"Du 01/04/1917  au 11/11/1918  Spad XIII", "Du 02/01/1917  au 31/03/1917  Spad VII"};
        // Empty lists must leave both list boxes empty, with nothing kept from the record 0 shown
        // on opening.
        QTest::newRow("identifier 300, name of 40 characters, empty lists")
            << 2 << QString(40, 'W') << "12C" << "Bombardement/Reconnaissance" << "US" << "Médiocre" << QStringList{}
            << QStringList{};
        // The three empty texts come from values outside the tables; the plane line is still
        // filled.
        QTest::newRow("identifier -1, values out of the tables")
            << 3 << "Jagdstaffel 5" << "FFFFFFFF" << "" << "" << "" << QStringList{}
            << QStringList{"Du 01/09/1917  au 01/05/1918  Fokker Dr.I"};
        // 189 is 11 x 16 + 13, so BD. The last row also depends on all the offsets before it being
        // right.
        QTest::newRow("last record") << 189 << "Escadrille n° 189" << "BD" << "Chasse" << "Français" << "Elite"
                                     << QStringList{} << QStringList{"Du 01/01/1917  au 01/02/1918  Nieuport 11"};
    }
    // clang-format on

    void selectingShowsTheRecord()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QString, id);
        QFETCH(QString, type);
        QFETCH(QString, nationality);
        QFETCH(QString, quality);
        QFETCH(QStringList, airfields);
        QFETCH(QStringList, planes);

        auto w = shown<TSquadronEditorForm>();
        QVERIFY(w->openViewer(m_game));
        // Opening has already shown record 0, so what is compared below must come from this click.
        clickRow(w.get(), "SquadronsListBox", row);
        // No row here uses record 4, whose unknown plane raises an error box.
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        QCOMPARE(editText(w.get(), "SquadronNameEdit"), name);
        QCOMPARE(caption(w.get(), "SquadIDLabel"), id);
        QCOMPARE(comboText(w.get(), "SquadronTypeComboBox"), type);
        QCOMPARE(comboText(w.get(), "SquadronNationalityComboBox"), nationality);
        QCOMPARE(comboText(w.get(), "SquadronQualityComboBox"), quality);
        QCOMPARE(lines(w.get(), "AirfieldsListBox"), airfields);
        QCOMPARE(lines(w.get(), "PlanesListBox"), planes);
    }

    void keysSelectToo()
    {
        auto w = shown<TSquadronEditorForm>();
        QVERIFY(w->openViewer(m_game));
        clickRow(w.get(), "SquadronsListBox", 1);
        // Down moves from row 1 to row 2, whose identifier 300 shows as 12C; no mouse click takes
        // part.
        QTest::keyClick(find<QListWidget>(w.get(), "SquadronsListBox"), Qt::Key_Down);
        QCOMPARE(caption(w.get(), "SquadIDLabel"), QStringLiteral("12C"));
    }

    // The lines before the faulty plane stay, and the error box tells the index.
    void planeTypeOutOfTheList()
    {
        auto w = shown<TSquadronEditorForm>();
        QVERIFY(w->openViewer(m_game));
        clickRow(w.get(), "SquadronsListBox", 4);
        // Name and airfields are filled before the planes, so they are complete when type 44 stops
        // the filling.
        QCOMPARE(m_seams.errors, QStringList{"Index de liste hors limites (44)"});
        QCOMPARE(editText(w.get(), "SquadronNameEdit"), QStringLiteral("No. 40 Squadron"));
        QCOMPARE(lines(w.get(), "AirfieldsListBox"), QStringList{"15/03/1918  Marne- La Fère"});
        // One line of three: type 27 came before the fault, and type 23 after it is not added.
        QCOMPARE(lines(w.get(), "PlanesListBox"), QStringList{"Du 01/04/1917  au 11/11/1918  Spad XIII"});
    }

    // clang-format off
    void openingFails_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("error");

        // The folder exists but holds no file, so the message must give the full path that was
        // tried.
        const QString none = folderWith("SANS", {});
        QTest::newRow("no squadron file") << none << "Ne peut ouvrir le fichier " + none + "Data/Squadron.dat";
        QVector<Squadron> badFirst = build::numberedSquadrons();
        // Opening shows record 0, so an unknown plane there makes the opening fail. The same fault
        // in record 4 of the common file is met only when that row is selected.
        badFirst[0].planes = {{-3, {1, 1, 1917}, {1, 1, 1918}}};
        QTest::newRow("first record cannot be shown")
            << folderWith("MAUVAIS", {{"Data/Squadron.dat", build::squadronFile(badFirst)}})
            << "Index de liste hors limites (-3)";
    }
    // clang-format on

    void openingFails()
    {
        QFETCH(QString, folder);
        QFETCH(QString, error);
        TSquadronEditorForm w;
        // A failure is told twice, by the false result and by one error box, not more.
        QVERIFY(!w.openViewer(folder));
        QCOMPARE(m_seams.errors, QStringList{error});
    }

    // The file is read at each selection: once it is gone, the lists are emptied and the rest stays.
    void fileGoneBeforeASelection()
    {
        // A folder of its own, because its squadron file is deleted halfway through.
        const QString folder = folderWith("DISPARU", {{"Data/Squadron.dat", build::squadronFile(m_squadrons)}});
        auto w = shown<TSquadronEditorForm>();
        QVERIFY(w->openViewer(folder));
        clickRow(w.get(), "SquadronsListBox", 1);
        QVERIFY(QFile::remove(folder + "Data/Squadron.dat"));
        // The list still has its rows, so the click is possible; only the reading of the record
        // fails.
        clickRow(w.get(), "SquadronsListBox", 3);
        QCOMPARE(m_seams.errors, QStringList{"Ne peut ouvrir le fichier " + folder + "Data/Squadron.dat"});
        // Name and identifier are still those of row 1, while both list boxes below are empty.
        QCOMPARE(editText(w.get(), "SquadronNameEdit"), QStringLiteral("Escadrille SPA 3"));
        QCOMPARE(caption(w.get(), "SquadIDLabel"), QStringLiteral("0A"));
        QVERIFY(lines(w.get(), "AirfieldsListBox").isEmpty());
        QVERIFY(lines(w.get(), "PlanesListBox").isEmpty());
    }

    // Every click on an entry reads the file and shows the record, on the entry already selected
    // too; a click on another entry reads it once.
    void everyClickReadsAgain()
    {
        const QString folder = folderWith("RELU", {{"Data/Squadron.dat", build::squadronFile(m_squadrons)}});
        auto w = shown<TSquadronEditorForm>();
        QVERIFY(w->openViewer(folder));
        clickRow(w.get(), "SquadronsListBox", 1);
        QCOMPARE(editText(w.get(), "SquadronNameEdit"), QStringLiteral("Escadrille SPA 3"));
        // A changed copy, written over the file while the window is open. The name does not alter
        // the length of a record, so the offsets found on opening still fit.
        QVector<Squadron> changed = m_squadrons;
        changed[1].name = QStringLiteral("Escadrille SPA 48");
        test::writeFile(m_dir, "RELU/Data/Squadron.dat", build::squadronFile(changed));
        // The row was already selected: a window that listened only for a change of selection
        // would still show SPA 3.
        clickRow(w.get(), "SquadronsListBox", 1);
        QCOMPARE(editText(w.get(), "SquadronNameEdit"), QStringLiteral("Escadrille SPA 48"));

        QVERIFY(QFile::remove(folder + "Data/Squadron.dat"));
        const QString gone = "Ne peut ouvrir le fichier " + folder + "Data/Squadron.dat";
        clickRow(w.get(), "SquadronsListBox", 1);
        clickRow(w.get(), "SquadronsListBox", 1);
        // Two clicks on the same row give two messages, one for each reading.
        QCOMPARE(m_seams.errors, (QStringList{gone, gone}));
        clickRow(w.get(), "SquadronsListBox", 3);
        // A click on another row both changes the selection and is a click, yet it must read once:
        // 3 messages in all, not 4.
        QCOMPARE(m_seams.errors.size(), 3);
    }

    void shortSquadronFile()
    {
        const QByteArray whole = build::squadronFile(m_squadrons);
        // A record with empty lists is 64 bytes long, as record 2 is; the file is cut after the
        // part that holds the name of record 2.
        const qint64 threeRecords = 64 + build::squadronRecord(m_squadrons[1]).size() + 64;
        // Folder and file are written in lower case here and must be found all the same.
        const QString folder = folderWith("COURT", {{"data/squadron.dat", whole.left(threeRecords)}});
        auto w = shown<TSquadronEditorForm>();
        QVERIFY(w->openViewer(folder));
        // A short file is a warning, not an error: the opening succeeds.
        QCOMPARE(m_seams.warnings.size(), 1);
        QVERIFY(m_seams.warnings.first().contains(QStringLiteral("les escadrilles n° 3 à 189 sont au-delà de sa fin")));
        auto *list = find<QListWidget>(w.get(), "SquadronsListBox");
        // The list keeps its 190 rows, so a row number still equals a record number; those beyond
        // the end have an empty text.
        QCOMPARE(list->count(), 190);
        QCOMPARE(list->item(2)->text(), QString(40, 'W'));
        QCOMPARE(list->item(3)->text(), QString());
        // Row 1 fills the fields first, so that the empty ones after row 100 show they were
        // cleared.
        clickRow(w.get(), "SquadronsListBox", 1);
        clickRow(w.get(), "SquadronsListBox", 100);
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        QCOMPARE(editText(w.get(), "SquadronNameEdit"), QString());
        QCOMPARE(caption(w.get(), "SquadIDLabel"), QString());
        QCOMPARE(comboText(w.get(), "SquadronTypeComboBox"), QString());
        QVERIFY(lines(w.get(), "AirfieldsListBox").isEmpty());
        QVERIFY(lines(w.get(), "PlanesListBox").isEmpty());
    }

    // --- File list viewer ---

    void filelistViewerInitialState()
    {
        TSquadronEditorForm squadrons;
        // The file list viewer is built on a squadron viewer, from which it takes the squadron
        // names.
        TFilelistEditorForm w(&squadrons);
        QCOMPARE(w.windowTitle(), QStringLiteral("FileList Editor"));
        QCOMPARE(caption(&w, "FileLabel"), QStringLiteral("Fichier ouvert"));
        // As in the squadron viewer, the edit shows its own object name until a file is opened.
        QCOMPARE(editText(&w, "NumberOfFilesEdit"), QStringLiteral("NumberOfFilesEdit"));
        QCOMPARE(caption(&w, "Label1"), QStringLiteral("fichiers"));
        QCOMPARE(find<QGroupBox>(&w, "GroupBox1")->title(), QStringLiteral("Fichier sélectionné"));
        QCOMPARE(caption(&w, "PlaneTypeLabel"), QStringLiteral("Type d'avion"));
        QCOMPARE(caption(&w, "PlanepartLabel"), QStringLiteral("Partie de l'avion"));
        QCOMPARE(caption(&w, "SquadronAceLabel"), QStringLiteral("Escadrille ou as"));
        QCOMPARE(find<QPushButton>(&w, "BitBtn1")->text(), QStringLiteral("Annuler"));
        QCOMPARE(find<QPushButton>(&w, "BitBtn2")->text(), QStringLiteral("OK"));
    }

    void filelistViewerOpens()
    {
        // Declared before the window that points to it, so it is destroyed after it. It is never
        // shown here.
        TSquadronEditorForm squadrons;
        auto w = shown<TFilelistEditorForm>(&squadrons);
        // In the order of FixtureCodes. No zeros fill up a short code, which is why 21 gives
        // 015.BMP.
        const QStringList names{"011B0205.BMP", "01171203.BMP", "010A00C8.BMP", "015.BMP",
                                "01000500.BMP", "01001005.BMP", "012C0000.BMP"};
        // The second opening must replace the names, not add seven more, and must clear the
        // selection made at the end of the first round.
        for (int opening = 1; opening <= 2; ++opening) {
            QVERIFY(w->openViewer(m_game));
            QVERIFY2(m_seams.errors.isEmpty() && m_seams.warnings.isEmpty(),
                     qPrintable((m_seams.errors + m_seams.warnings).join('\n')));
            QCOMPARE(caption(w.get(), "FileLabel"),
                     QDir::toNativeSeparators(m_game + QStringLiteral("Data/Filelist.dat")));
            // The number of codes in the file, as text.
            QCOMPARE(editText(w.get(), "NumberOfFilesEdit"), QStringLiteral("7"));
            QCOMPARE(lines(w.get(), "BitmapsListBox"), names);
            QVERIFY(find<QListWidget>(w.get(), "BitmapsListBox")->selectedItems().isEmpty());
            // The squadron viewer's list was filled for the naming.
            QCOMPARE(squadrons.squadronNames().size(), 190);
            clickRow(w.get(), "BitmapsListBox", 0);
        }
        // The labels keep the last decoding until a name is selected.
        QCOMPARE(caption(w.get(), "PlaneTypeLabel"), QStringLiteral("Spad XIII"));
    }

    // clang-format off
    void decodingTheSelectedName_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("plane");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("error");

        // 011B0205 reads as 1B, plane 27, then 02 for the part and 05 for squadron 5. The trailing
        // blank belongs to the part's text and is compared.
        QTest::newRow("squadron bitmap") << 0 << "Spad XIII" << "Aile supérieure dessous " << "Escadrille n° 5" << "";
        // 12 gives the same part as 02 above, but its leading 1 makes the last two digits a
        // nationality: 03 is "Américain".
        QTest::newRow("nationality default") << 1 << "Spad VII" << "Aile supérieure dessous " << "Américain" << "";
        // The last two digits, C8, name an ace here and are shown in hexadecimal, with the dollar
        // sign.
        QTest::newRow("ace") << 2 << "Fokker Dr.I" << "Fuselage " << "As n°$C8" << "";
        // Part 5 ends in two blanks, and owner 00 is a real squadron, number 0.
        QTest::newRow("part with two trailing blanks") << 4 << "Fokker E.III" << "Aile inférieure dessus  "
                                                       << "Escadrille n° 0" << "";
        // Characters are taken by position: in 015.BMP the third and fourth are "5.", which is no
        // number. The plane comes first, so none of the labels has changed.
        QTest::newRow("code of two digits changes no label")
            << 3 << "Type d'avion" << "Partie de l'avion" << "Escadrille ou as"
            << "'$5.' n'est pas une valeur entière correcte";
        // 01001005 decodes plane 00 and part 0, then asks for nationality 5, which does not exist;
        // just the owner label stays untouched.
        QTest::newRow("default owner 5: plane and part set")
            << 5 << "Fokker E.III" << "Fuselage " << "Escadrille ou as" << "Index de liste hors limites (5)";
        // 2C is 44. The plane fails first, so the two other labels are not reached.
        QTest::newRow("plane 44") << 6 << "Type d'avion" << "Partie de l'avion" << "Escadrille ou as"
                                  << "Index de liste hors limites (44)";
    }
    // clang-format on

    void decodingTheSelectedName()
    {
        QFETCH(int, row);
        QFETCH(QString, plane);
        QFETCH(QString, part);
        QFETCH(QString, owner);
        QFETCH(QString, error);
        TSquadronEditorForm squadrons;
        auto w = shown<TFilelistEditorForm>(&squadrons);
        QVERIFY(w->openViewer(m_game));
        clickRow(w.get(), "BitmapsListBox", row);
        QCOMPARE(caption(w.get(), "PlaneTypeLabel"), plane);
        QCOMPARE(caption(w.get(), "PlanepartLabel"), part);
        QCOMPARE(caption(w.get(), "SquadronAceLabel"), owner);
        // An empty error column means that no error box may appear at all.
        QCOMPARE(m_seams.errors, error.isEmpty() ? QStringList{} : QStringList{error});
    }

    // A failing decoding leaves the labels it did not reach as the previous selection set them.
    void failedDecodingKeepsEarlierLabels()
    {
        TSquadronEditorForm squadrons;
        auto w = shown<TFilelistEditorForm>(&squadrons);
        QVERIFY(w->openViewer(m_game));
        // The ace row fills all three labels; row 5 then fails at the owner, the last one. The
        // window so shows the plane and part of one name beside the owner of the other.
        clickRow(w.get(), "BitmapsListBox", 2);
        clickRow(w.get(), "BitmapsListBox", 5);
        QCOMPARE(m_seams.errors, QStringList{"Index de liste hors limites (5)"});
        QCOMPARE(caption(w.get(), "PlaneTypeLabel"), QStringLiteral("Fokker E.III"));
        QCOMPARE(caption(w.get(), "PlanepartLabel"), QStringLiteral("Fuselage "));
        QCOMPARE(caption(w.get(), "SquadronAceLabel"), QStringLiteral("As n°$C8"));
    }

    // A click on the name already selected decodes it again, its error box included.
    void everyClickDecodesAgain()
    {
        TSquadronEditorForm squadrons;
        auto w = shown<TFilelistEditorForm>(&squadrons);
        QVERIFY(w->openViewer(m_game));
        clickRow(w.get(), "BitmapsListBox", 5);
        clickRow(w.get(), "BitmapsListBox", 5);
        // The same message twice: the second click did not change the selection but decoded the
        // name again.
        QCOMPARE(m_seams.errors, (QStringList{"Index de liste hors limites (5)", "Index de liste hors limites (5)"}));
        clickRow(w.get(), "BitmapsListBox", 6);
        // One more, not two: a click that changes the selection decodes once.
        QCOMPARE(m_seams.errors.size(), 3);
    }

    // clang-format off
    void emptyAndShortFileLists_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("names");
        QTest::addColumn<bool>("warned");
        QTest::newRow("count 0") << build::filelistFile({}) << "0" << 0 << false;
        // The header says 5 but two codes follow. The edit shows the header's count, the list the
        // codes that were found, and the user is warned.
        QTest::newRow("codes missing") << build::filelistFile({21, 22}, 5) << "5" << 2 << true;
        // With a negative count no code is read, though two follow; the count is shown as it
        // stands in the file.
        QTest::newRow("negative count") << build::filelistFile({21, 22}, -2) << "-2" << 0 << true;
    }
    // clang-format on

    void emptyAndShortFileLists()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, count);
        QFETCH(int, names);
        QFETCH(bool, warned);
        // The row's tag is used as folder name, which keeps the three file sets apart.
        const QString folder =
            folderWith(QTest::currentDataTag(),
                       {{"Data/Squadron.dat", build::squadronFile(m_squadrons)}, {"Data/Filelist.dat", file}});
        TSquadronEditorForm squadrons;
        TFilelistEditorForm w(&squadrons);
        QVERIFY(w.openViewer(folder));
        QCOMPARE(editText(&w, "NumberOfFilesEdit"), count);
        QCOMPARE(lines(&w, "BitmapsListBox").size(), names);
        QCOMPARE(m_seams.warnings.size(), warned ? 1 : 0);
        // Odd counts give at most a warning; the opening still succeeds.
        QVERIFY(m_seams.errors.isEmpty());
    }

    // clang-format off
    void filelistOpeningFails_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("error");
        const QString none = folderWith("RIEN", {});
        // Both files are missing, but the one message names the file list, which is therefore the
        // first to be opened.
        QTest::newRow("no file list") << none << "Ne peut ouvrir le fichier " + none + "Data/Filelist.dat";
        // A good file list alone is not enough, since the squadron names are needed to decode an
        // owner.
        const QString noSquadrons = folderWith("SANSESC", {{"Data/Filelist.dat", build::filelistFile({21})}});
        QTest::newRow("no squadron file") << noSquadrons
                                          << "Ne peut ouvrir le fichier " + noSquadrons + "Data/Squadron.dat";
    }
    // clang-format on

    void filelistOpeningFails()
    {
        QFETCH(QString, folder);
        QFETCH(QString, error);
        TSquadronEditorForm squadrons;
        TFilelistEditorForm w(&squadrons);
        QVERIFY(!w.openViewer(folder));
        QCOMPARE(m_seams.errors, QStringList{error});
    }

    // --- Date converter ---

    void converterInitialState()
    {
        CountingConverter w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Date Converter"));
        QCOMPARE(find<QGroupBox>(&w, "GroupBox2")->title(), QStringLiteral("Date to number"));
        QCOMPARE(find<QGroupBox>(&w, "GroupBox1")->title(), QStringLiteral("Number to date"));
        auto *date = find<QLineEdit>(&w, "DateMaskEdit");
        // The input mask shows an underscore for each blank digit; the separators are part of the
        // text.
        QCOMPARE(date->displayText(), QStringLiteral("__/__/__"));
        // Six digits and two separators.
        QCOMPARE(date->maxLength(), 8);
        auto *convert = find<QPushButton>(&w, "ConvertButton");
        QCOMPARE(convert->text(), QStringLiteral("Convertir"));
        // Convert waits for a complete date.
        QVERIFY(!convert->isEnabled());
        QCOMPARE(caption(&w, "Label5"), QStringLiteral("Décimal"));
        QCOMPARE(caption(&w, "DecimalLabel"), QStringLiteral("Décimal"));
        QCOMPARE(caption(&w, "Label3"), QStringLiteral("Hexadécimal"));
        QCOMPARE(caption(&w, "HexadecimalLabel"), QStringLiteral("Hexadécimal"));
        QCOMPARE(caption(&w, "Label2"), QStringLiteral("Chaîne représentant la date"));
        QCOMPARE(caption(&w, "StringLabel"), QStringLiteral("Chaîne"));
        QCOMPARE(caption(&w, "Label1"), QStringLiteral("Décimal"));
        QCOMPARE(caption(&w, "Label4"), QStringLiteral("Hexadécimal"));
        QCOMPARE(editText(&w, "DecimalEdit"), QString());
        QCOMPARE(find<QLineEdit>(&w, "DecimalEdit")->maxLength(), 7);
        // This field starts with a text of its own, which has not passed through a conversion.
        QCOMPARE(editText(&w, "HexadecimalEdit"), QStringLiteral("24"));
        QCOMPARE(find<QLineEdit>(&w, "HexadecimalEdit")->maxLength(), 7);
        QCOMPARE(caption(&w, "DateLabel"), QStringLiteral("Date"));
        QCOMPARE(find<QPushButton>(&w, "BitBtn1")->text(), QStringLiteral("&Fermer"));
        // Setting the initial texts ran no handler.
        QCOMPARE(w.beeps, 0);
        // So 24 is not a valid text to fall back on; lastValidTextIsShared depends on this.
        QCOMPARE(w.lastValidText(), QString());
    }

    void convertArmistice()
    {
        auto w = shown<CountingConverter>();
        auto *date = find<QLineEdit>(w.get(), "DateMaskEdit");
        date->setFocus();
        // Typing starts at the first digit; with the mask the caret steps over the separators by
        // itself.
        date->setCursorPosition(0);
        QTest::keyClicks(date, "111118");
        QCOMPARE(date->displayText(), QStringLiteral("11/11/18"));
        auto *convert = find<QPushButton>(w.get(), "ConvertButton");
        QVERIFY(convert->isEnabled());
        // The sixth digit completes the date, so it does not beep.
        QCOMPARE(w->beeps, 5); // one for each of the first five digits
        QTest::mouseClick(convert, Qt::LeftButton);
        QCOMPARE(caption(w.get(), "DecimalLabel"), QStringLiteral("2421908"));
        // The same number: 0x24 x 65536 + 0xF494 = 2359296 + 62612 = 2421908.
        QCOMPARE(caption(w.get(), "HexadecimalLabel"), QStringLiteral("24F494"));
        // The four bytes of the number, lowest first: 94 F4 24 00, written in pairs.
        QCOMPARE(caption(w.get(), "StringLabel"), QStringLiteral("94F4 2400"));

        // Any change of the date puts the initial captions back.
        QTest::keyClick(date, Qt::Key_Backspace);
        QCOMPARE(caption(w.get(), "DecimalLabel"), QStringLiteral("Décimal"));
        QCOMPARE(caption(w.get(), "HexadecimalLabel"), QStringLiteral("Hexadécimal"));
        QCOMPARE(caption(w.get(), "StringLabel"), QStringLiteral("Chaîne"));
        QVERIFY(!convert->isEnabled());
        QTest::keyClicks(date, "7");
        QVERIFY(convert->isEnabled());
        QTest::mouseClick(convert, Qt::LeftButton);
        // 11/11/17 is 365 days earlier: 2421908 - 365 = 2421543.
        QCOMPARE(caption(w.get(), "DecimalLabel"), QStringLiteral("2421543"));
    }

    // clang-format off
    void datesThatDoNotExist_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::newRow("31 February") << "310218";
        QTest::newRow("zeros") << "000000";
        // The digits are day, month, year: day 01, month 13.
        QTest::newRow("month 13") << "011318";
    }
    // clang-format on

    // Convert disables itself and changes nothing else; the next complete date enables it again.
    void datesThatDoNotExist()
    {
        QFETCH(QString, digits);
        auto w = shown<CountingConverter>();
        auto *date = find<QLineEdit>(w.get(), "DateMaskEdit");
        auto *convert = find<QPushButton>(w.get(), "ConvertButton");
        date->setFocus();
        QTest::keyClicks(date, "111118");
        // A good date is converted first, so the labels hold numbers before the impossible one is
        // typed.
        QTest::mouseClick(convert, Qt::LeftButton);
        // With the whole text selected, the first digit typed replaces it all.
        date->selectAll();
        QTest::keyClicks(date, digits);
        QCOMPARE(date->displayText(), digits.left(2) + "/" + digits.mid(2, 2) + "/" + digits.mid(4));
        // A complete date is enough to enable the button; whether the day exists is found out when
        // it is pressed.
        QVERIFY(convert->isEnabled());
        // Noted here because typing the digits has beeped already; the click must add none.
        const int beeps = w->beeps;
        QTest::mouseClick(convert, Qt::LeftButton);
        QVERIFY(!convert->isEnabled());
        QCOMPARE(caption(w.get(), "DecimalLabel"), QStringLiteral("Décimal"));
        QCOMPARE(caption(w.get(), "HexadecimalLabel"), QStringLiteral("Hexadécimal"));
        QCOMPARE(caption(w.get(), "StringLabel"), QStringLiteral("Chaîne"));
        QCOMPARE(w->beeps, beeps);

        date->setCursorPosition(0);
        // The 2 overwrites the first digit, so the date changes but stays complete. "000000"
        // becomes "200000", still no date, and the button is enabled all the same.
        QTest::keyClicks(date, "2");
        QVERIFY(convert->isEnabled());
    }

    // While a digit is blank, every change beeps, brings the caret to the first blank digit and
    // keeps Convert disabled.
    void blankDigitsBeep()
    {
        auto w = shown<CountingConverter>();
        // hasFocus() is true only in the active window, and focus is checked further down.
        QApplication::setActiveWindow(w.get());
        auto *date = find<QLineEdit>(w.get(), "DateMaskEdit");
        auto *convert = find<QPushButton>(w.get(), "ConvertButton");
        auto *decimal = find<QLineEdit>(w.get(), "DecimalEdit");

        date->setCursorPosition(0);
        QTest::keyClicks(date, "1");
        QCOMPARE(w->beeps, 1);
        // Position 1 is the second digit, the first one still blank.
        QCOMPARE(date->cursorPosition(), 1);
        QVERIFY(!convert->isEnabled());

        // A digit typed further on: the caret goes back to the first blank digit, past the separator.
        date->setCursorPosition(6);
        QTest::keyClicks(date, "8");
        QCOMPARE(date->displayText(), QStringLiteral("1_/__/8_"));
        QCOMPARE(w->beeps, 2);
        QCOMPARE(date->cursorPosition(), 1);
        QTest::keyClicks(date, "1");
        // The day is now full, so the first blank digit is at 3, just after the separator at 2.
        QCOMPARE(date->cursorPosition(), 3);
        QCOMPARE(w->beeps, 3);
        QVERIFY(!convert->isEnabled());

        // The field takes the focus back.
        decimal->setFocus();
        QVERIFY(decimal->hasFocus());
        // Setting the text from code counts as one change, so one beep. "11/1" fills positions 0,
        // 1 and 3, which leaves 4 as the first blank.
        date->setText(QStringLiteral("11/1"));
        QCOMPARE(w->beeps, 4);
        QVERIFY(date->hasFocus());
        QCOMPARE(date->cursorPosition(), 4);

        // Emptied, it still beeps, with the caret at the start.
        date->clear();
        QCOMPARE(w->beeps, 5);
        QCOMPARE(date->cursorPosition(), 0);
        QVERIFY(!convert->isEnabled());
    }

    // clang-format off
    void numberToDate_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("decimal") << QByteArray("DecimalEdit") << "2421908" << "11/11/1918";
        QTest::newRow("hexadecimal") << QByteArray("HexadecimalEdit") << "24F494" << "11/11/1918";
        QTest::newRow("hexadecimal in lower case") << QByteArray("HexadecimalEdit") << "24f494" << "11/11/1918";
        // The dollar sign marks a hexadecimal number in the decimal field; both rows give the same
        // date.
        QTest::newRow("decimal takes a dollar and hexadecimal") << QByteArray("DecimalEdit") << "$24F494"
                                                                << "11/11/1918";
        // The armistice is 2421908 - 2415018 = 6890 days after this one.
        QTest::newRow("epoch") << QByteArray("DecimalEdit") << "2415018" << "30/12/1899";
        QTest::newRow("after year 9999") << QByteArray("DecimalEdit") << "9999999" << "?";
        // The minus sign is accepted in the decimal field. -5 is a number, but no date belongs to
        // it, hence the question mark.
        QTest::newRow("before year 1") << QByteArray("DecimalEdit") << "-5" << "?";
        // Seven digits fill the field to its limit, and the number is far past the last date
        // shown.
        QTest::newRow("hexadecimal after year 9999") << QByteArray("HexadecimalEdit") << "FFFFFFF" << "?";
    }
    // clang-format on

    void numberToDate()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // The column variable named shown hides the method, so this-> is needed.
        auto w = this->shown<CountingConverter>();
        auto *edit = find<QLineEdit>(w.get(), field.constData());
        edit->setText(text);
        QCOMPARE(edit->text(), text);
        QCOMPARE(caption(w.get(), "DateLabel"), shown);
        // A number without a date still counts as valid text: the rows that show "?" are recorded
        // too.
        QCOMPARE(w->lastValidText(), text);
    }

    // A text that does not convert is replaced by the last one that did, in either field.
    void lastValidTextIsShared()
    {
        auto w = shown<CountingConverter>();
        auto *decimal = find<QLineEdit>(w.get(), "DecimalEdit");
        auto *hex = find<QLineEdit>(w.get(), "HexadecimalEdit");

        // Before any conversion, a letter empties the field; 24 was never stored.
        QTest::keyClicks(decimal, "x");
        QCOMPARE(decimal->text(), QString());
        // The caret goes to the end, so the field would read "24z".
        hex->end(false);
        QTest::keyClicks(hex, "z");
        // The text falls back on the last valid one, still empty, so the 24 is lost as well.
        QCOMPARE(hex->text(), QString());
        QCOMPARE(caption(w.get(), "DateLabel"), QStringLiteral("Date"));

        // 250000 from the decimal field is read as hexadecimal in the other one.
        QTest::keyClicks(decimal, "250000");
        // As a decimal number 250000 lies before year 1, so there is no date, but the text is
        // stored.
        QCOMPARE(caption(w.get(), "DateLabel"), QStringLiteral("?"));
        QTest::keyClicks(hex, "g");
        QCOMPARE(hex->text(), QStringLiteral("250000"));
        QCOMPARE(hex->cursorPosition(), 6);
        // 0x250000 is 2424832, which is 2924 days after 11/11/1918, hence 13/11/1926. The restored
        // text was therefore converted again, by the rule of the field it landed in.
        QCOMPARE(caption(w.get(), "DateLabel"), QStringLiteral("13/11/1926"));
        QCOMPARE(w->lastValidText(), QStringLiteral("250000"));

        // 24F494 from the hexadecimal field does not convert in the decimal one and stays.
        hex->clear();
        QTest::keyClicks(hex, "24F494");
        QCOMPARE(caption(w.get(), "DateLabel"), QStringLiteral("11/11/1918"));
        decimal->clear();
        QTest::keyClicks(decimal, "q");
        // The restored text is no decimal number, yet it is left alone, not replaced again; date
        // and last valid text keep their values.
        QCOMPARE(decimal->text(), QStringLiteral("24F494"));
        QCOMPARE(decimal->cursorPosition(), 6);
        QCOMPARE(caption(w.get(), "DateLabel"), QStringLiteral("11/11/1918"));
        QCOMPARE(w->lastValidText(), QStringLiteral("24F494"));

        // A sign or a blank is no hexadecimal digit.
        hex->clear();
        QTest::keyClicks(hex, "-");
        // The minus sign that the decimal field accepts is refused here, so the last valid text
        // returns.
        QCOMPARE(hex->text(), QStringLiteral("24F494"));
    }

    void fieldsKeptBetweenShowings()
    {
        auto w = shown<CountingConverter>();
        QTest::keyClicks(find<QLineEdit>(w.get(), "DecimalEdit"), "2421908");
        QTest::keyClicks(find<QLineEdit>(w.get(), "DateMaskEdit"), "010117");
        QTest::mouseClick(find<QPushButton>(w.get(), "ConvertButton"), Qt::LeftButton);
        // The close button hides the window and does not destroy it, so the same object can be
        // shown again.
        QTest::mouseClick(find<QPushButton>(w.get(), "BitBtn1"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        w->show();
        QCOMPARE(editText(w.get(), "DecimalEdit"), QStringLiteral("2421908"));
        QCOMPARE(caption(w.get(), "DateLabel"), QStringLiteral("11/11/1918"));
        // 01/01/17 is 314 days before 11/11/17: 2421543 - 314 = 2421229.
        QCOMPARE(caption(w.get(), "DecimalLabel"), QStringLiteral("2421229"));
        // The date is still complete, so the button needs no new typing.
        QVERIFY(find<QPushButton>(w.get(), "ConvertButton")->isEnabled());
        // The date field and its conversion do not touch the last valid text, which belongs to the
        // two number fields.
        QCOMPARE(w->lastValidText(), QStringLiteral("2421908"));
    }
};

// Supplies a main() with an application object, which the widgets need; the .moc include after it
// is required because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestTools)
#include "tst_tools.moc"
