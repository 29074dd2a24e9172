/*
 * Drives the editor's main window through its widgets and checks the captions, lists, pictures,
 * error messages and settings file that result. One editor folder and one game tree are built once
 * in a temporary directory; the tests share them and add campaigns of their own beside the common
 * one. Error boxes, warnings, dialogs and file choices pass through one RecordingSeams object,
 * which tests clear, fill with answers and read back. The settings file is removed before each
 * test because opening a campaign writes to it. Windows are made whole by newWindow, or by
 * startEditor, which leaves most controls and the campaign until the first paint.
 */
#include "builder/campaignbuilder.h"
#include "widgets/elidedwidgets.h"
#include "campaign/inifile.h"
#include "campaign/layout.h"
#include "app/mainwindow.h"
#include "app/aboutbox.h"
#include "pictures/pictures.h"
#include "app/pilottabcontrol.h"
#include "widgets/seams.h"
#include "tools/squadronviewer.h"
#include "app/startup.h"
#include "testsupport.h"
#include "uitestsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <new>
#include <vector>

using namespace vz;
using namespace vz::ui;
using vz::test::caption;
using vz::test::find;
using vz::test::lines;
using vz::test::RecordingSeams;

namespace {
// Makes a picture of one plain colour, so that reading a single pixel back with centreOf tells
// which file the window loaded.
QImage solid(QColor color)
{
    QImage image(95, 105, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Reads the middle pixel of the picture a label shows. For a picture of 95 by 105 that is the
// pixel at 47, 52. The label must hold a pixmap: a null image has no pixel to read.
QRgb centreOf(const QLabel *label)
{
    const QImage image = label->pixmap().toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
}
} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// rows of the slot it is named after, and init runs before every row, not just once for the test.
// Anything a row leaves on disk other than the settings file is still there for the next one.
class TestMainWindow : public QObject
{
    Q_OBJECT

    RecordingSeams m_seams;
    // Holds every folder the tests write to, and deletes the whole tree when the test object goes.
    QTemporaryDir m_dir;
    // This folder and the game's are kept with their final slash, because file names are appended
    // to them directly.
    QString m_editor;
    QString m_game;
    QString m_campaign;
    // The bytes of the sample campaign and the offsets of its pilots. Tests write the bytes again
    // under other paths when only the place of the file matters, and compare the offsets with
    // those the window found.
    build::Built m_built;

    // Works for line edits only; the text of labels is read through caption.
    QString text(QWidget *w, const char *name) { return find<QLineEdit>(w, name)->text(); }

    // Gives a window already shown, since isVisible is false for the controls of a hidden one.
    // Errors and warnings are cleared before the window is made, not after, so what the
    // constructor itself reports can be checked. The queued campaign answers and the list of shown
    // dialogs are left alone: a test that depends on them sets them itself.
    std::unique_ptr<TVEVoduroAppForm> newWindow()
    {
        m_seams.errors.clear();
        m_seams.warnings.clear();
        auto w = std::make_unique<TVEVoduroAppForm>(m_editor);
        w->show();
        return w;
    }

private slots:
    // Runs once, before the tests. The locale is pinned because the expected texts are French, and
    // the seams are set before any window exists so that no message opens a real box.
    void initTestCase()
    {
        test::pinFrenchLocale();
        setSeams(&m_seams);
        m_editor = m_dir.filePath("editor/");
        // Makes the editor folder on the way to Defaults, so it exists when the tables are copied
        // into it.
        QDir().mkpath(m_editor + "Defaults");
        QVERIFY(test::copyEditorTables(QStringLiteral(VAZAVOD_DATA_DIR), m_editor));
        QVERIFY(solid(Qt::blue).save(m_editor + "Defaults/Insigna.BMP", "BMP"));

        m_game = m_dir.filePath("JEU/");
        QDir().mkpath(m_game + "Data/Shellpat");
        QDir().mkpath(m_game + "SAVES");
        // Stored in lower case: the game's files may come in any case.
        QVERIFY(solid(Qt::red).save(m_game + "Data/Shellpat/insig0a.bmp", "BMP"));
        // Each source has its own colour: green for the game's portrait, red for the game's
        // insignia, blue for the editor's default insignia. An insignia file carries its number in
        // two hexadecimal digits, so insignia 10 is found in insig0a.bmp.
        QVERIFY(solid(Qt::green).save(m_game + "Data/Shellpat/FRNACE01.BMP", "BMP"));
        m_built = build::buildCampaign(build::sampleCampaign());
        m_campaign = test::writeFile(m_dir, "JEU/SAVES/campgn01.dat", m_built.bytes);
    }

    // The seams are a member of this object, so the pointer to them is dropped before the object
    // goes.
    void cleanupTestCase() { setSeams(nullptr); }

    // Without this, the folders recorded by one test would be read at start by the next one's
    // window. It removes a file but not a folder of that name, so a test that puts a folder there
    // must take it away itself.
    void init() { QFile::remove(m_editor + "VEVoduro.ini"); }

    // Before a campaign is opened, the controls show their own names or fixed words as
    // placeholders. Tests of a failed open look for these same texts to prove that nothing was
    // filled in.
    void initialState()
    {
        auto w = newWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("Vazavod KV 3D"));
        QCOMPARE(caption(w.get(), "CampaignFileLabel"), QStringLiteral("Fichier de campagne"));
        QCOMPARE(text(w.get(), "DateEdit"), QStringLiteral("Date"));
        QVERIFY(!find<QLineEdit>(w.get(), "DateEdit")->isEnabled());
        auto *tabs = find<PilotTabControl>(w.get(), "PilotsTabControl");
        QVERIFY(!tabs->isEnabled());
        // The empty window has one tab for the player and eleven for wingmen, hence a last caption
        // of Equipier 11. Opening a campaign replaces them with one tab for each pilot listed.
        QCOMPARE(tabs->count(), 12);
        QCOMPARE(tabs->tabs().first(), QStringLiteral("Mon pilote"));
        QCOMPARE(tabs->tabs().last(), QStringLiteral("Equipier 11"));
        QCOMPARE(find<QGroupBox>(w.get(), "SquadronGroupBox")->title(), QStringLiteral("Escadrille"));
        QCOMPARE(text(w.get(), "AirfieldEdit"), QStringLiteral("Nom du terrain"));
        QCOMPARE(text(w.get(), "LastNameEdit"), QStringLiteral("Nom"));
        QCOMPARE(caption(w.get(), "KillsLabel"), QStringLiteral("???"));
        QVERIFY(find<QStatusBar>(w.get(), "StatusBar")->currentMessage().isEmpty());
        QCOMPARE(find<QToolButton>(w.get(), "OpenBtn")->toolTip(), QStringLiteral("Ouvrir une campagne"));
        QCOMPARE(find<QToolButton>(w.get(), "ExitBtn")->toolTip(), QStringLiteral("Quitter"));
        QCOMPARE(find<QToolButton>(w.get(), "PreferencesSpeedButton1")->toolTip(),
                 QStringLiteral("Propriétés de RA3D"));
        QCOMPARE(w->findChild<QAction *>("ExitItem")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
        QCOMPARE(w->findChild<QAction *>("OpenItem")->text(), QStringLiteral("&Ouvrir..."));
        QCOMPARE(w->findChild<QAction *>("Vazavoddescadrillle1")->text(), QStringLiteral("Visionneur d'escadrillle"));
        QCOMPARE(w->pos(), QPoint(0, 0));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(m_seams.errors.isEmpty());
    }

    // The About box is made the first time it is asked for, in the language of that moment, then kept.
    void aboutBoxMadeWhenFirstAsked()
    {
        auto w = newWindow();
        QVERIFY(!w->findChild<TAboutBox *>("TAboutBox"));
        // Must be called before the action is triggered. A modal box runs its own event loop and
        // holds the caller until it closes; the timer queued here fires inside that loop, when the
        // box is the active modal widget, and closes it. Queued afterwards, it would come too late
        // and the test would hang.
        auto closeWhenShown = [] {
            QTimer::singleShot(0, [] {
                if (QWidget *box = QApplication::activeModalWidget())
                    box->close();
            });
        };
        closeWhenShown();
        w->findChild<QAction *>("About1")->trigger();
        auto *box = w->findChild<TAboutBox *>("TAboutBox");
        QVERIFY(box);
        // The window is the parent, so it owns the box and deletes it with itself.
        QCOMPARE(box->parentWidget(), w.get());
        QCOMPARE(box->windowTitle(), QStringLiteral("A propos de l'Vazavod KV"));
        QVERIFY(!box->findChild<QLabel *>("ProgramIcon")->pixmap().isNull());
        closeWhenShown();
        w->findChild<QAction *>("About1")->trigger();
        // One box after two requests: the second request showed the first box again.
        QCOMPARE(w->findChildren<TAboutBox *>().size(), 1);
    }

    void openRecordsTheFolders()
    {
        auto w = newWindow();
        // Queues the path that the file choice returns in place of the user's. An empty list
        // stands for a cancelled choice.
        m_seams.campaignAnswers = {m_campaign};
        find<QToolButton>(w.get(), "OpenBtn")->click();
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        IniFile settings(m_editor + "VEVoduro.ini");
        // Folders are stored with their final slash and the file name under a key of its own. The
        // game folder is the one that holds SAVES.
        QCOMPARE(settings.readString("Directories", "Campaigns"), m_game + "SAVES/");
        QCOMPARE(settings.readString("Last Files", "Campaign"), QStringLiteral("campgn01.dat"));
        QCOMPARE(settings.readString("Directories", "RA3D"), m_game);
        QCOMPARE(w->gameFolder(), m_game);
        QCOMPARE(w->windowTitle(), QStringLiteral("campgn01.dat"));
        QCOMPARE(caption(w.get(), "CampaignFileLabel"), QDir::toNativeSeparators(m_campaign));

        // The next open starts in the folder of the last one.
        m_seams.campaignAnswers.clear();
        // This choice is cancelled; it is made only to see in which folder it starts.
        w->OpenItemClick();
        QCOMPARE(m_seams.startFolders.last(), m_game + "SAVES/");
    }

    // The settings file is replaced and synced only for a value that changes: not at each start
    // on the last campaign again.
    void reopenWritesOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("rewritten");
        // Both rows use the same file name, so in the second one only the folders differ from what
        // was stored.
        QTest::newRow("the same campaign") << "JEU/SAVES/campgn01.dat" << false;
        QTest::newRow("a campaign of another folder") << "AUTRE/SAVES/campgn01.dat" << true;
    }

    // The settings file is given a date two days old between the two opens. Any write then shows
    // as a newer date, with no need to wait for the clock to move on.
    void reopenWritesOnlyWhatChanged()
    {
        QFETCH(QString, second);
        QFETCH(bool, rewritten);
        const QString path = test::writeFile(m_dir, second, m_built.bytes);
        const QString settings = m_editor + "VEVoduro.ini";
        // The window is a temporary and is destroyed at the end of this statement, so the first
        // window no longer exists when the file is dated.
        newWindow()->openCampaign(m_campaign);
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        const QDateTime old = QDateTime::currentDateTime().addDays(-2);
        {
            // The inner block closes the file before the second window reads it. The date can be
            // set only through an open file.
            QFile file(settings);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        auto w = newWindow();
        w->openCampaign(path);
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        QCOMPARE(w->campaignPath(), path);
        QCOMPARE(QFileInfo(settings).lastModified() != old, rewritten);
        QCOMPARE(IniFile(settings).readString("Directories", "Campaigns"), QFileInfo(path).absolutePath() + "/");
    }

    void squadronPanelAndPlayerSheet()
    {
        auto w = newWindow();
        w->openCampaign(m_campaign);
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        QCOMPARE(find<QGroupBox>(w.get(), "SquadronGroupBox")->title(), QStringLiteral("Escadrille SPA 124"));
        // The airfield's code is shown as four hexadecimal digits: 00D2 is 210.
        QCOMPARE(caption(w.get(), "AirfieldLabel"), QStringLiteral("Terrain (Code 00D2 )"));
        QCOMPARE(text(w.get(), "AirfieldEdit"), QStringLiteral("Flandres- Coude Kerque Nord"));
        QCOMPARE(text(w.get(), "SquadronNationalityEdit"), QStringLiteral("Aviation Militaire Française"));
        QCOMPARE(text(w.get(), "DateEdit"), QStringLiteral("29/09/1917"));
        QVERIFY(find<QLineEdit>(w.get(), "DateEdit")->isEnabled());
        // Red is the game's own insignia; blue here would mean that the editor's default was taken
        // instead.
        QCOMPARE(centreOf(find<QLabel>(w.get(), "InsignaImage")), QColor(Qt::red).rgb());
        QVERIFY(!find<QLabel>(w.get(), "ServiceInsignaImage")->pixmap().isNull());

        auto *tabs = find<PilotTabControl>(w.get(), "PilotsTabControl");
        QVERIFY(tabs->isEnabled());
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->currentIndex(), 0);
        // A tab's caption is the short rank, a space, then the last name.
        QCOMPARE(tabs->tabs().at(1), QStringLiteral("Adj/C Garros"));

        QCOMPARE(text(w.get(), "LastNameEdit"), QStringLiteral("Lefèvre"));
        QCOMPARE(text(w.get(), "FirstNameEdit"), QStringLiteral("Étienne"));
        QCOMPARE(text(w.get(), "PilotNationalityEdit"), QStringLiteral("Français"));
        QCOMPARE(text(w.get(), "ScoreEdit"), QStringLiteral("1250"));
        QCOMPARE(caption(w.get(), "FlyingTimeLabel"), QStringLiteral("Temps de vol : 3,25 h"));
        QCOMPARE(caption(w.get(), "KillsLabel"), QStringLiteral("2"));
        QCOMPARE(lines(w.get(), "KillsListBox").first(), QStringLiteral("05/03/1917  Sopwith Camel"));
        QCOMPARE(caption(w.get(), "MedalsLabel"), QStringLiteral("3"));
        QCOMPARE(find<QGroupBox>(w.get(), "PortraitGroupBox")->title(), QStringLiteral("FRNACE01.BMP"));
        QCOMPARE(centreOf(find<QLabel>(w.get(), "Portrait")), QColor(Qt::green).rgb());
        QCOMPARE(lines(w.get(), "PromotionsListBox").size(), 3);
        QVERIFY(find<QListWidget>(w.get(), "PromotionsListBox")->isVisible());
        QVERIFY(find<QPushButton>(w.get(), "StatusChangeButton")->isVisible());
        auto *status = find<QLabel>(w.get(), "StatusImage");
        QVERIFY(status->isVisible());
        // A picture may change format when it is turned into a pixmap, and images of different
        // formats do not compare as equal here without care. The expected picture is therefore
        // converted to the format the label gives back.
        QCOMPARE(status->pixmap().toImage(),
                 pictures::statusWord(1).convertToFormat(status->pixmap().toImage().format()));
        QVERIFY(!find<QLabel>(w.get(), "MedalImages")->pixmap().isNull());
        QVERIFY(w->sheet());
        // The sheet keeps where its status is stored in the campaign: 3208 + 171 + 80 gives 3459.
        QCOMPARE(w->sheet()->status->offset, qint64(3208 + 171 + 16 * 5));
    }

    void choosingAWingman()
    {
        auto w = newWindow();
        w->openCampaign(m_campaign);
        auto *tabs = find<PilotTabControl>(w.get(), "PilotsTabControl");
        // Clicks the tab's real button, so the change goes through the same signals as a user's.
        QTest::mouseClick(tabs->tabButton(2), Qt::LeftButton);
        QCOMPARE(tabs->currentIndex(), 2);
        QCOMPARE(text(w.get(), "LastNameEdit"), QStringLiteral("Nungesser"));
        // Promotions, the status picture and the button to change status belong to the player
        // alone, and are hidden for a wingman.
        QVERIFY(!find<QListWidget>(w.get(), "PromotionsListBox")->isVisible());
        QVERIFY(!find<QLabel>(w.get(), "PromotionsLabel")->isVisible());
        QVERIFY(!find<QLabel>(w.get(), "StatusImage")->isVisible());
        QVERIFY(!find<QPushButton>(w.get(), "StatusChangeButton")->isVisible());
        // FRNACE02.BMP is nowhere: the placeholder, never the previous pilot's face.
        QCOMPARE(find<QLabel>(w.get(), "Portrait")->pixmap().toImage(),
                 pictures::portraitPlaceholder().convertToFormat(
                     find<QLabel>(w.get(), "Portrait")->pixmap().toImage().format()));
        // The sheet must point at the record of the pilot chosen. An offset left on the player
        // would show one pilot and hold the place of another.
        QCOMPARE(w->sheet()->offset, m_built.rosterOffsets.at(2));

        // Going back to the player checks that what was hidden for the wingman is shown again.
        QTest::mouseClick(tabs->tabButton(0), Qt::LeftButton);
        QVERIFY(find<QListWidget>(w.get(), "PromotionsListBox")->isVisible());
        QVERIFY(find<QPushButton>(w.get(), "StatusChangeButton")->isVisible());
    }

    void cancelChangesNothing()
    {
        auto w = newWindow();
        m_seams.campaignAnswers.clear();
        w->OpenItemClick();
        // The file was removed before the test, so finding it here would mean that the cancelled
        // choice had written something.
        QVERIFY(!QFile::exists(m_editor + "VEVoduro.ini"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Vazavod KV 3D"));
        QCOMPARE(caption(w.get(), "CampaignFileLabel"), QStringLiteral("Fichier de campagne"));
    }

    // A file that cannot be shown leaves the window on the campaign it showed, whole, and the
    // settings file as it was: the viewers and the game properties dialog keep one game folder.
    // clang-format off
    void failedLoadKeepsThePreviousCampaign_data()
    {
        QTest::addColumn<QString>("kind"); // file, missing, folder, pipe
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing" << QByteArray() << "Ne peut ouvrir le fichier ";
        // This file exists and can be read, so it passes the opening and is refused on its length,
        // with a message of its own.
        QTest::newRow("too short") << "file" << QByteArray(3300, '\0') << "Fichier de campagne trop court : ";
        QTest::newRow("a folder") << "folder" << QByteArray() << "Ne peut ouvrir le fichier ";
        QTest::newRow("a named pipe") << "pipe" << QByteArray() << "Ne peut ouvrir le fichier ";
    }
    // clang-format on

    void failedLoadKeepsThePreviousCampaign()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        auto w = newWindow();
        w->openCampaign(m_campaign);
        // Taken after the first campaign has opened, so the bytes already hold its folders.
        // Recording the folders of a file before that file has been read would change them.
        const QByteArray settingsBefore = test::readFile(m_editor + "VEVoduro.ini");
        const QString other = m_dir.filePath("OTHER/SAVES/campgn09.dat");
        // The row before may have left a folder, a file or a pipe at this path. One call removes a
        // folder, the other a file or a pipe.
        QDir(other).removeRecursively();
        QFile::remove(other);
        QDir().mkpath(m_dir.filePath("OTHER/SAVES"));
        // The row named missing matches none of the branches, so nothing is made at the path.
        if (kind == "file")
            test::writeFile(m_dir, "OTHER/SAVES/campgn09.dat", bytes);
        else if (kind == "folder")
            QDir().mkpath(other);
        else if (kind == "pipe") {
            // Skips this row only; the other kinds have already run or run next.
            if (!test::hasFifosAndDevices())
                QSKIP("No FIFOs on this system");
            QVERIFY(test::makeFifo(other));
        }
        m_seams.campaignAnswers = {other};
        QTest::mouseClick(find<QToolButton>(w.get(), "OpenBtn"), Qt::LeftButton);
        QCOMPARE(m_seams.errors.size(), 1);
        QVERIFY2(m_seams.errors.first().startsWith(message), qPrintable(m_seams.errors.first()));
        QCOMPARE(test::readFile(m_editor + "VEVoduro.ini"), settingsBefore);
        QCOMPARE(w->campaignPath(), m_campaign);
        QCOMPARE(caption(w.get(), "CampaignFileLabel"), QDir::toNativeSeparators(m_campaign));
        QCOMPARE(w->windowTitle(), QStringLiteral("campgn01.dat"));
        QCOMPARE(w->gameFolder(), m_game);
        QCOMPARE(w->roster().size(), 3);
        QCOMPARE(text(w.get(), "LastNameEdit"), QStringLiteral("Lefèvre"));
        // The squadron viewer reads the game folder of the campaign shown.
        w->findChild<QAction *>("Vazavoddescadrillle1")->trigger();
        // The refused file lay under OTHER. A viewer reading from there would show that the window
        // had taken the game folder of a campaign it did not open.
        QVERIFY(find<TSquadronEditorForm>(w.get(), "TSquadronEditorForm")->filePath().startsWith(m_game));
        QFile::remove(other);
        QDir(other).removeRecursively();
    }

    // With no earlier campaign to stay on, a failed load leaves the placeholders, the disabled
    // controls and no sheet.
    void failedFirstLoadKeepsTheInitialState()
    {
        auto w = newWindow();
        w->openCampaign(m_dir.filePath("nowhere/campgn01.dat"));
        QCOMPARE(m_seams.errors.size(), 1);
        QCOMPARE(caption(w.get(), "CampaignFileLabel"), QStringLiteral("Fichier de campagne"));
        QVERIFY(!find<PilotTabControl>(w.get(), "PilotsTabControl")->isEnabled());
        QVERIFY(!find<QLineEdit>(w.get(), "DateEdit")->isEnabled());
        QVERIFY(!w->sheet());
    }

    // However many rows the pilot tabs take, the whole sheet can be seen: at once, or by scrolling
    // the sheet when the screen cannot hold the window.
    // clang-format off
    void wholeSheetWithManyTabs_data()
    {
        QTest::addColumn<int>("pilots");
        QTest::newRow("1") << 1;
        QTest::newRow("12") << 12;
        QTest::newRow("17") << 17;
        QTest::newRow("40") << 40;
    }
    // clang-format on

    void wholeSheetWithManyTabs()
    {
        QFETCH(int, pilots);
        build::Campaign c = build::sampleCampaign();
        c.squadron.clear();
        // Counts from 1 because the player takes one of the places: 12 pilots means 11 wingmen,
        // named Wingman-01 to Wingman-11.
        for (int i = 1; i < pilots; ++i) {
            build::Pilot p;
            p.lastName = QStringLiteral("Wingman-%1").arg(i, 2, 10, QLatin1Char('0'));
            c.squadron.append(p);
        }
        const QString path = test::writeFile(m_dir, "JEU/SAVES/campgn05.dat", build::buildCampaign(c).bytes);
        auto w = newWindow();
        // The window must be on screen before the campaign opens, so that its geometry and visible
        // regions are real ones.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->openCampaign(path);
        QCOMPARE(w->roster().size(), pilots);
        auto *tabs = find<PilotTabControl>(w.get(), "PilotsTabControl");
        QScrollArea *area = tabs->pageArea();
        const QRect screen = w->screen()->availableGeometry();
        QVERIFY(w->frameGeometry().bottom() <= screen.bottom());
        if (pilots == 1) // one row of tabs: the window as it always was, nothing to scroll
            QVERIFY(!area->verticalScrollBar()->isVisible());
        QTest::qWait(20); // the window takes its new size
        // Takes the part of the control that can be seen away from its full rectangle. An empty
        // remainder means that no edge is cut off by the scroll area or by the window.
        auto whole = [](QWidget *control) { return (QRegion(control->rect()) - control->visibleRegion()).isEmpty(); };
        for (const char *name : {"StatusChangeButton", "MedalImages", "MedalsListBox", "EtatCivilGroupBox"}) {
            auto *control = find<QWidget>(w.get(), name);
            if (!whole(control)) {
                // Cut off: the user must have a scroll bar to bring it into view.
                QVERIFY2(area->verticalScrollBar()->isVisible(), name);
                // Margins of zero ask for the control itself and no more. The retry below gives
                // the scrolled area time to settle before the control is judged.
                area->ensureWidgetVisible(control, 0, 0);
            }
            QTRY_VERIFY2(whole(control), name);
        }
    }

    // A value too long for its control is shown elided, and whole in the tool tip.
    void longValuesAreElided()
    {
        const QString deep = m_dir.filePath(QStringLiteral("Une partie commencée au printemps/"
                                                           "Sauvegardes de la campagne de Champagne/"
                                                           "Encore un dossier au nom très long/SAVES/"));
        QDir().mkpath(deep);
        build::Campaign c = build::sampleCampaign();
        // The name has 42 characters; it is cut to 40 and an X is added, which makes 41. The check
        // on the title compares the first 40 only.
        c.squadronName = QStringLiteral("Escadrille de chasse n° 124 « La Fayette »").left(40) + QStringLiteral("X");
        // The two ends of the 32-bit range are the widest values a trait can take. The lowest is
        // written as a subtraction because 2147483648 alone does not fit in an int. The 7 is the
        // short value that must not be elided.
        c.player.traits = {2147483647, -2147483647 - 1, 7, 50, 100};
        const QByteArray bytes = build::buildCampaign(c).bytes;
        QFile f(deep + "campgn01.dat");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Writes out what is still buffered. The file object lives until the end of the test, so
        // without this the window could read an incomplete campaign.
        f.close();
        auto w = newWindow();
        w->openCampaign(deep + "campgn01.dat");

        auto *path = find<ElidedLabel>(w.get(), "CampaignFileLabel");
        const QString shown = QDir::toNativeSeparators(deep + "campgn01.dat");
        QCOMPARE(path->text(), shown);
        QVERIFY(!path->wordWrap());
        // The path loses its middle: both its first characters and the file name must still be
        // readable. text gives the whole value, while shownText gives what is drawn.
        QVERIFY(path->shownText().contains(QChar(0x2026)));
        QVERIFY(path->shownText().endsWith(QStringLiteral("campgn01.dat")));
        QVERIFY(path->shownText().startsWith(shown.left(4)));
        // The shortened text must also fit, measured in the label's own font.
        QVERIFY(path->fontMetrics().horizontalAdvance(path->shownText()) <= path->contentsRect().width());
        QCOMPARE(path->wholeToolTip(), shown);

        auto *squadron = find<ElidedGroupBox>(w.get(), "SquadronGroupBox");
        QVERIFY(squadron->title().startsWith(c.squadronName.left(40)));
        QVERIFY(squadron->shownTitle().endsWith(QChar(0x2026)));
        QCOMPARE(squadron->wholeToolTip(), squadron->title());

        auto *trait = find<ShownValueEdit>(w.get(), "Trait1Edit");
        QCOMPARE(trait->text(), QStringLiteral("2147483647"));
        QVERIFY(trait->shownText().endsWith(QChar(0x2026)));
        QVERIFY(trait->shownText().startsWith(QStringLiteral("2")));
        // The whole value comes first in the tool tip. A value that fits, as the score below,
        // leaves the tip with the control's own hint.
        QVERIFY(trait->wholeToolTip().startsWith(QStringLiteral("2147483647")));
        QVERIFY(find<ShownValueEdit>(w.get(), "Trait2Edit")->shownText().endsWith(QChar(0x2026)));
        // What fits is shown as it is, with the control's own hint.
        auto *small = find<ShownValueEdit>(w.get(), "Trait3Edit");
        QCOMPARE(small->shownText(), QStringLiteral("7"));
        auto *score = find<ShownValueEdit>(w.get(), "ScoreEdit");
        QCOMPARE(score->shownText(), score->text());
        QCOMPARE(score->wholeToolTip(), QStringLiteral("Cliquer pour modifier le score du pilote"));
    }

    // The command line: help and version answer, a malformed line is refused, one file opens.
    // clang-format off
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("exits");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out"); // a part of standard output
        QTest::addColumn<QString>("err"); // a part of standard error; empty: nothing there
        QTest::addColumn<QString>("campaign");
        // Read by the editor's own application, without one made for the parse (campaignAlone()).
        QTest::addColumn<bool>("alone");
        // Used for help on standard output and, after a mistake, on standard error. Help and
        // version exit with 0, a refused line with 2.
        const QString usage = QStringLiteral("Utilisation : vazavod [options] [campagne]\n");
        // In these rows alone is true for a line with no argument or with one plain file name. An
        // option, the separator or a second file makes it false.
        QTest::newRow("nothing") << QStringList{"vazavod"} << false << 0 << "" << "" << "" << true;
        QTest::newRow("a campaign") << QStringList{"vazavod", "a/campgn01.dat"} << false << 0 << "" << ""
                                    << "a/campgn01.dat" << true;
        QTest::newRow("a campaign, accents and spaces") << QStringList{"vazavod", "É t/campgn01.dat"} << false << 0 << ""
                                                        << "" << "É t/campgn01.dat" << true;
        // After the separator, a name that begins with a dash is a file and not an option.
        QTest::newRow("a campaign named like an option, after --")
            << QStringList{"vazavod", "--", "-x.dat"} << false << 0 << "" << "" << "-x.dat" << false;
        QTest::newRow("--help") << QStringList{"vazavod", "--help"} << true << 0 << usage << "" << "" << false;
        QTest::newRow("--help in French") << QStringList{"vazavod", "--help"} << true << 0
                                          << "Affiche cette aide et quitte." << "" << "" << false;
        QTest::newRow("--help names the program, not its path")
            << QStringList{"/some/where/bin/vazavod", "--help"} << true << 0 << usage << "" << "" << false;
        QTest::newRow("-h") << QStringList{"vazavod", "-h"} << true << 0 << "--version" << "" << "" << false;
        QTest::newRow("--help-all") << QStringList{"vazavod", "--help-all"} << true << 0 << "campagne" << "" << ""
                                    << false;
        // The version is joined to the text around it when compiling, so the macro must be a
        // string literal.
        QTest::newRow("--version") << QStringList{"vazavod", "--version"} << true << 0
                                   << "vazavod " VAZAVOD_VERSION "\n" << "" << "" << false;
        QTest::newRow("unknown option") << QStringList{"vazavod", "--bogus"} << true << 2 << ""
                                        << "vazavod : " << "" << false;
        QTest::newRow("unknown option: the usage follows") << QStringList{"vazavod", "--bogus"} << true << 2 << ""
                                                           << usage << "" << false;
        QTest::newRow("unknown option before a file")
            << QStringList{"vazavod", "-x", "a/campgn01.dat"} << true << 2 << "" << usage << "" << false;
        QTest::newRow("two files") << QStringList{"vazavod", "a", "b"} << true << 2 << ""
                                   << "un seul fichier de campagne à la fois." << "" << false;
    }
    // clang-format on

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, exits);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(QString, campaign);
        QFETCH(bool, alone);
        const CommandLine line = parseCommandLine(arguments);
        QCOMPARE(line.exits, exits);
        // The first vector owns the encoded arguments and the second only points into them. The
        // pointers are taken in a second loop, once the first vector has stopped growing, and the
        // first must outlive the call that reads them.
        std::vector<QByteArray> bytes;
        std::vector<const char *> argv;
        for (const QString &argument : arguments)
            bytes.push_back(argument.toLocal8Bit());
        for (const QByteArray &argument : bytes)
            argv.push_back(argument.constData());
        QCOMPARE(campaignAlone(int(argv.size()), argv.data()), alone);
        QCOMPARE(line.exitCode, code);
        // An empty expected output asks for nothing, as every text contains the empty one. An
        // empty expected error is stricter: standard error must then be empty.
        QVERIFY2(line.out.contains(out), qPrintable(line.out));
        if (err.isEmpty())
            QCOMPARE(line.err, QString());
        else
            QVERIFY2(line.err.contains(err), qPrintable(line.err));
        QCOMPARE(line.campaign, campaign);
    }

    // The real program: an option is never taken for a campaign, and nothing is recorded.
    // clang-format off
    void commandLineOfTheProgram_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("code");
        QTest::newRow("--help") << "--help" << 0;
        QTest::newRow("--version") << "--version" << 0;
        QTest::newRow("unknown option") << "--bogus" << 2;
        // The text is split at its spaces before the program starts, so this row passes three
        // arguments, while the next one passes the language as part of its option.
        QTest::newRow("--lang en --help") << "--lang en --help" << 0;
        QTest::newRow("--lang=en --bogus") << "--lang=en --bogus" << 2;
    }
    // clang-format on

    void commandLineOfTheProgram()
    {
        QFETCH(QString, option);
        QFETCH(int, code);
        const QString settings = QStringLiteral(VAZAVOD_EDITOR_FOLDER "/VEVoduro.ini");
        // The program uses the settings file of its own folder, not the temporary one, and a file
        // may already be there. Both its presence and its bytes are kept for comparison after the
        // run.
        const bool existed = QFile::exists(settings);
        const QByteArray before = existed ? test::readFile(settings) : QByteArray();
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Lets the program run on a machine without a display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(m_dir.path());
        program.start(QStringLiteral(VAZAVOD_EDITOR), option.split(QLatin1Char(' ')));
        // A program that opened a window would not end by itself, so the wait is limited to 30
        // seconds. After kill the test waits again, so that the process has ended before its
        // object is destroyed.
        if (!program.waitForFinished(30000)) {
            program.kill();
            program.waitForFinished();
            QFAIL("the editor took the option for a campaign and kept running");
        }
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), code);
        // --lang en: the help and the usage are in English.
        const bool english = option.contains(QLatin1String("en"));
        if (code == 0) {
            // Windows ends the lines of a program's output with CR LF.
            const QString out = QString::fromLocal8Bit(program.readAllStandardOutput()).replace("\r\n", "\n");
            QVERIFY(!out.isEmpty());
            // The version row has no usage to check, only output that is not empty.
            if (option.contains(QLatin1String("help")))
                QVERIFY2(out.startsWith(english ? QStringLiteral("Usage: vazavod [options] [campaign]\n")
                                                : QStringLiteral("Utilisation : vazavod [options] [campagne]\n")),
                         qPrintable(out));
            if (english)
                QVERIFY2(out.contains(QStringLiteral("Shows this help and quits.")), qPrintable(out));
        } else {
            // Qt's own message, in the language of the rest, then the usage.
            const QString err = QString::fromLocal8Bit(program.readAllStandardError());
            QVERIFY2(err.contains(english ? QStringLiteral("Unknown option") : QStringLiteral("Option inconnue")),
                     qPrintable(err));
            QVERIFY2(err.contains(english ? QStringLiteral("Usage: vazavod") : QStringLiteral("Utilisation : vazavod")),
                     qPrintable(err));
        }
        // Holds both ways: a file that was there is still there, and one that was not has not been
        // made.
        QCOMPARE(QFile::exists(settings), existed);
        if (existed)
            QCOMPARE(test::readFile(settings), before);
    }

    // A file named on the command line that is not a readable campaign file: the error box, and
    // the settings file is not touched.
    // The campaign of the command line opens once the window has painted; until then nothing can
    // be edited, and an open asked for meanwhile wins over it.
    void commandLineCampaignAfterFirstPaint_data()
    {
        QTest::addColumn<bool>("openMeanwhile");
        QTest::newRow("opened after the first paint") << false;
        QTest::newRow("another open before it") << true;
    }

    void commandLineCampaignAfterFirstPaint()
    {
        QFETCH(bool, openMeanwhile);
        // The same bytes in another game tree, so that only the path can tell which of the two
        // campaigns was opened.
        const QString other = test::writeFile(m_dir, "AUTRE/SAVES/campgn02.dat", m_built.bytes);
        m_seams.errors.clear();
        m_seams.shownDialogs.clear();
        std::unique_ptr<TVEVoduroAppForm> w(startEditor(m_campaign, m_editor));
        // The unique_ptr owns the window. Had the window also deleted itself on closing, it would
        // be deleted twice.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        // No events have run since the start, so the window cannot have painted yet. The checks up
        // to the exposure wait depend on that.
        QVERIFY(w->waitsForFirstPaint());
        QVERIFY(!w->isEnabled());
        QCOMPARE(w->campaignPath(), QString());
        // The first frame has the menus and the toolbar only; a click where the last name shows
        // and F2 reach no dialog.
        QVERIFY(!w->findChild<QLineEdit *>("LastNameEdit"));
        // Sent to the window at a position and not to the control, which does not exist yet.
        QTest::mouseClick(w.get(), Qt::LeftButton, {}, QPoint(300, 130));
        QTest::keyClick(w.get(), Qt::Key_F2);
        QCOMPARE(m_seams.shownDialogs, QStringList());
        // Opens the other campaign while the one given at the start is still waiting. The waiting
        // one must then be dropped, not opened over it.
        if (openMeanwhile)
            w->openCampaign(other);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTRY_VERIFY(!w->waitsForFirstPaint());
        // Lets work still queued after the first paint finish before the window is judged.
        QCoreApplication::processEvents();
        QVERIFY(w->isEnabled());
        QCOMPARE(w->campaignPath(), openMeanwhile ? other : m_campaign);
        QCOMPARE(caption(w.get(), "CampaignFileLabel"), QDir::toNativeSeparators(w->campaignPath()));
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        // The controls made after the first paint open their dialogs as those of a window made whole.
        QTest::mouseClick(find<QLineEdit>(w.get(), "LastNameEdit"), Qt::LeftButton);
        QTest::keyClick(find<QLineEdit>(w.get(), "ScoreEdit"), Qt::Key_F2);
        // The names are in the order the dialogs were asked for: the click on the name came first,
        // then F2 in the score.
        QCOMPARE(m_seams.shownDialogs, (QStringList{"TNameEditionForm", "TScoreForm"}));
    }

    void startLooksAsAWindowMadeWhole_data()
    {
        QTest::addColumn<bool>("withCampaign");
        QTest::newRow("on a campaign") << true;
        QTest::newRow("empty") << false;
    }

    // Once filled, the window whose controls came after its first paint shows what a window made
    // whole shows, and takes input.
    void startLooksAsAWindowMadeWhole()
    {
        QFETCH(bool, withCampaign);
        // The pixels, whatever format each window's grab comes in; each grabbed while it is the
        // active window.
        const auto shown = [](QWidget *w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        // The reference window is made, grabbed and destroyed before the other one starts, so that
        // each is the active window when its picture is taken.
        auto whole = newWindow();
        if (withCampaign)
            whole->openCampaign(m_campaign);
        QVERIFY(QTest::qWaitForWindowExposed(whole.get()));
        const QImage expected = shown(whole.get());
        QHash<QString, QRect> geometries;
        // Some controls are compared by name before the pictures are, so that a misplaced one is
        // named in the failure instead of showing only as two different images.
        for (const char *name : {"SquadronGroupBox", "PilotsTabControl", "EtatCivilGroupBox", "KillsListBox"})
            geometries.insert(name, find<QWidget>(whole.get(), name)->geometry());
        whole.reset();
        std::unique_ptr<TVEVoduroAppForm> started(startEditor(withCampaign ? m_campaign : QString(), m_editor));
        started->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(QTest::qWaitForWindowExposed(started.get()));
        QTRY_VERIFY(!started->waitsForFirstPaint());
        QVERIFY(started->isEnabled());
        // newWindow cleared the errors before the reference window was made, and nothing has
        // cleared them since, so this covers both windows.
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        for (auto it = geometries.cbegin(); it != geometries.cend(); ++it) {
            auto *control = find<QWidget>(started.get(), qPrintable(it.key()));
            QVERIFY2(control->isVisibleTo(started.get()), qPrintable(it.key()));
            QCOMPARE(control->geometry(), it.value());
        }
        QCOMPARE(shown(started.get()), expected);
    }

    void windowIconAfterFirstPaint_data()
    {
        QTest::addColumn<bool>("withCampaign");
        QTest::addColumn<bool>("minimised");
        QTest::newRow("on a campaign") << true << false;
        QTest::newRow("empty") << false << false;
        QTest::newRow("shown minimised") << true << true;
    }

    // The icon is drawn once the window has shown itself, or right away when it will not paint.
    void windowIconAfterFirstPaint()
    {
        QFETCH(bool, withCampaign);
        QFETCH(bool, minimised);
        auto w = std::make_unique<TVEVoduroAppForm>(m_editor);
        // An empty path means no campaign, yet the rest of the start is still put off until the
        // first paint.
        w->openCampaignAfterFirstPaint(withCampaign ? m_campaign : QString());
        QVERIFY(w->windowIcon().isNull());
        // A minimised window is not painted, so waiting for a paint would leave it without an
        // icon. The icon is therefore checked straight after the call, with no event loop in
        // between.
        if (minimised) {
            w->showMinimized();
            QVERIFY(!w->windowIcon().isNull());
        } else {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            QTRY_VERIFY(!w->windowIcon().isNull());
        }
        // Both pictures are brought to one format, since the trip through a pixmap may have
        // changed that of the icon.
        QCOMPARE(w->windowIcon().pixmap(64).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 pictures::appIcon(64).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // clang-format off
    void badCampaignArgument_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a named pipe") << "pipe";
    }
    // clang-format on

    void badCampaignArgument()
    {
        QFETCH(QString, kind);
        const QString path = m_dir.filePath("ARG/campgn01.dat");
        // Each row puts something else at the same path, so what the row before left is removed
        // first.
        QDir(m_dir.filePath("ARG")).removeRecursively();
        QDir().mkpath(m_dir.filePath("ARG"));
        if (kind == "folder")
            QDir().mkpath(path);
        else if (kind == "pipe") {
            if (!test::hasFifosAndDevices())
                QSKIP("No FIFOs on this system");
            QVERIFY(test::makeFifo(path));
        }
        m_seams.errors.clear();
        std::unique_ptr<TVEVoduroAppForm> w(startEditor(path, m_editor));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QTRY_VERIFY(!w->waitsForFirstPaint());
        // The whole list is compared: one message, and the same one for a missing file, a folder
        // and a pipe.
        QCOMPARE(m_seams.errors, QStringList{QStringLiteral("Ne peut ouvrir le fichier %1").arg(path)});
        // The file did not exist when the row began, so its absence shows that the refused path
        // was not recorded.
        QVERIFY(!QFile::exists(m_editor + "VEVoduro.ini"));
        QCOMPARE(caption(w.get(), "CampaignFileLabel"), QStringLiteral("Fichier de campagne"));
        QDir(m_dir.filePath("ARG")).removeRecursively();
    }

    // A campaign under a folder whose name has letters outside Windows-1252 opens: the settings
    // file records it in UTF-8, and the game folder is read back whole.
    void gameFolderInAnyScript()
    {
        QFile::remove(m_editor + "VEVoduro.ini");
        const QString game = m_dir.filePath("Пётр/");
        const QString path = test::writeFile(m_dir, "Пётр/SAVES/campgn01.dat", m_built.bytes);
        auto w = newWindow();
        w->openCampaign(path);
        QCOMPARE(m_seams.errors, QStringList());
        QCOMPARE(w->campaignPath(), path);
        QCOMPARE(w->gameFolder(), game);
        // Looks at the bytes on disk instead of reading the value back. A reader and a writer that
        // shared a wrong encoding would still agree with each other.
        QVERIFY(test::readFile(m_editor + "VEVoduro.ini").contains("RA3D=" + game.toUtf8()));
        QFile::remove(m_editor + "VEVoduro.ini");
    }

    // A settings file that is no regular file is told at start-up, at once; the window still opens.
    void settingsFileIsAFifo()
    {
        const QString settings = m_editor + "VEVoduro.ini";
        QFile::remove(settings);
        if (!test::hasFifosAndDevices())
            QSKIP("No FIFOs on this system");
        // Opening a pipe to read normally waits for someone to write to it. If the editor opened
        // it like a plain file, the next statement could hang.
        QVERIFY(test::makeFifo(settings));
        auto w = newWindow();
        // Removed before the comparisons, because a failed one leaves the test at once.
        QFile::remove(settings);
        QCOMPARE(m_seams.errors, QStringList{"Ne peut ouvrir le fichier " + settings});
        QCOMPARE(w->gameFolder(), QString());
        QVERIFY(w->isVisible());
    }

    // A FIFO picked as a campaign is refused at once; the window keeps what it showed.
    void campaignIsAFifo()
    {
        const QString fifo = m_dir.filePath("JEU/SAVES/campgn09.dat");
        QDir().mkpath(m_dir.filePath("JEU/SAVES"));
        QFile::remove(fifo);
        if (!test::hasFifosAndDevices())
            QSKIP("No FIFOs on this system");
        QVERIFY(test::makeFifo(fifo));
        auto w = newWindow();
        w->openCampaign(fifo);
        QFile::remove(fifo);
        QCOMPARE(m_seams.errors, QStringList{"Ne peut ouvrir le fichier " + fifo});
        QCOMPARE(caption(w.get(), "CampaignFileLabel"), QStringLiteral("Fichier de campagne"));
    }

    // Memory running out in a user action is told in French, and the event loop goes on.
    void outOfMemoryInAnAction()
    {
        auto w = newWindow();
        // The exception stands in for a real shortage of memory. guarded must catch it and report
        // it: an exception that escapes from a handler cannot pass through Qt's event loop.
        guarded(w.get(), [] { throw std::bad_alloc(); });
        QCOMPARE(m_seams.errors, QStringList{QStringLiteral("Mémoire insuffisante : l'opération a été abandonnée.")});
    }

    void settingsWriteFailureStopsTheOpen()
    {
        // A folder in the file's place makes the write fail even for a user whose rights would get
        // past a read-only file.
        QDir().mkpath(m_editor + "VEVoduro.ini"); // a folder where the file should be
        auto w = newWindow();
        w->openCampaign(m_campaign);
        QDir(m_editor + "VEVoduro.ini").removeRecursively();
        QCOMPARE(m_seams.errors, QStringList{QStringLiteral("Ne peut écrire dans %1VEVoduro.ini").arg(m_editor)});
        QCOMPARE(caption(w.get(), "CampaignFileLabel"), QStringLiteral("Fichier de campagne"));
        // The campaign itself could be read, so the empty roster shows that the failed write
        // stopped the open before the window took anything over. A failed load, in turn, leaves
        // the settings untouched.
        QVERIFY(w->roster().isEmpty());
    }

    // A sheet that cannot be read keeps no other pilot's counts for the dialogs to write with.
    void damagedSheetIsCleared()
    {
        build::Campaign c = build::sampleCampaign();
        // A negative number of medals makes this record unreadable, while the campaign around it
        // stays usable.
        c.squadron[2].storedMedalCount = -1;
        const QString path = test::writeFile(m_dir, "JEU/SAVES/campgn02.dat", build::buildCampaign(c).bytes);
        auto w = newWindow();
        w->openCampaign(path);
        QVERIFY(m_seams.errors.isEmpty());
        QCOMPARE(m_seams.warnings.size(), 1); // the roster walk stopped at the damaged record
        QCOMPARE(w->roster().size(), 3);
        auto *tabs = find<PilotTabControl>(w.get(), "PilotsTabControl");
        // Opening the campaign only warned. The error comes when the tab of the damaged pilot is
        // chosen and the sheet has to be read.
        QTest::mouseClick(tabs->tabButton(2), Qt::LeftButton);
        QCOMPARE(m_seams.errors.size(), 1);
        QVERIFY(m_seams.errors.first().startsWith(QStringLiteral("Fiche du pilote endommagée")));
        // With no sheet there are no offsets or counts left over from the pilot shown before, and
        // the button that would change the status is hidden.
        QVERIFY(!w->sheet());
        QCOMPARE(caption(w.get(), "KillsLabel"), QStringLiteral("???"));
        QCOMPARE(caption(w.get(), "MedalsLabel"), QStringLiteral("???"));
        QVERIFY(text(w.get(), "LastNameEdit").isEmpty());
        QVERIFY(lines(w.get(), "KillsListBox").isEmpty());
        QVERIFY(!find<QPushButton>(w.get(), "StatusChangeButton")->isVisible());
    }

    void planeTypeOutOfTheListKeepsItsLine()
    {
        build::Campaign c = build::sampleCampaign();
        c.player.victories[0].type = 77;
        const QString path = test::writeFile(m_dir, "JEU/SAVES/campgn03.dat", build::buildCampaign(c).bytes);
        auto w = newWindow();
        w->openCampaign(path);
        QCOMPARE(m_seams.errors, QStringList{QStringLiteral("Index de liste hors limites (77)")});
        // The unknown type leaves its name empty, but the line stays with its date. Without it the
        // second victory would move up to the first row, and rows would no longer match victories.
        QCOMPARE(lines(w.get(), "KillsListBox"), (QStringList{"05/03/1917  ", "15/07/1917  Albatros D.III"}));
        QVERIFY(w->sheet());
        QCOMPARE(text(w.get(), "ScoreEdit"), QStringLiteral("1250")); // the rest of the sheet is filled
    }

    // clang-format off
    void pictures_data()
    {
        QTest::addColumn<QString>("portrait");
        QTest::addColumn<qint32>("insignia");
        QTest::addColumn<QRgb>("portraitColour"); // 0: the placeholder
        QTest::addColumn<QRgb>("insigniaColour");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("found in the game") << "FRNACE01.BMP" << 10 << QColor(Qt::green).rgb() << QColor(Qt::red).rgb()
                                           << QStringList{};
        // Insignia 77 is 4D in hexadecimal and the game folder has no such file, so the editor's
        // default is shown, in blue.
        QTest::newRow("default insignia") << "FRNACE01.BMP" << 77 << QColor(Qt::green).rgb() << QColor(Qt::blue).rgb()
                                          << QStringList{};
        // This portrait exists only in the editor's Defaults folder, where the test puts it in
        // yellow.
        QTest::newRow("found in the editor's defaults") << "DEFPIL.BMP" << 10 << QColor(Qt::yellow).rgb()
                                                        << QColor(Qt::red).rgb() << QStringList{};
        // From editor/Defaults, two steps up is the temporary folder, where the test puts a yellow
        // x.bmp. A name that was followed out of its folder would show yellow instead of the
        // placeholder.
        QTest::newRow("a name that leaves the folder") << "../../x.bmp" << 10 << QRgb(0) << QColor(Qt::red).rgb()
                                                       << QStringList{};
        // Insignia 0x42 is looked for as Insig42.BMP. Both files exist but hold no picture, so
        // there is one error for each, and the insignia becomes the placeholder and not the blue
        // default.
        QTest::newRow("not a bitmap") << "BROKEN.BMP" << 0x42 << QRgb(0) << QRgb(0)
                                      << QStringList{"Image bitmap incorrecte", "Image bitmap incorrecte"};
    }
    // clang-format on

    void pictures()
    {
        QFETCH(QString, portrait);
        QFETCH(qint32, insignia);
        QFETCH(QRgb, portraitColour);
        QFETCH(QRgb, insigniaColour);
        QFETCH(QStringList, errors);
        solid(Qt::yellow).save(m_editor + "Defaults/DEFPIL.BMP", "BMP");
        solid(Qt::yellow).save(m_dir.filePath("x.bmp"), "BMP");
        test::writeFile(m_dir, "JEU/Data/Shellpat/BROKEN.BMP", "not a picture");
        test::writeFile(m_dir, "JEU/Data/Shellpat/Insig42.BMP", "not a picture");
        build::Campaign c = build::sampleCampaign();
        c.player.portrait = portrait;
        c.player.insignia = insignia;
        const QString path = test::writeFile(m_dir, "JEU/SAVES/campgn04.dat", build::buildCampaign(c).bytes);
        auto w = newWindow();
        w->openCampaign(path);
        QCOMPARE(m_seams.errors, errors);
        // A colour of 0 asks for the placeholder. It cannot be mistaken for a real colour, since
        // those in the rows are opaque and so have their alpha bits set. A failed comparison
        // leaves only this lambda, but the test is still marked as failed.
        const auto check = [&](const char *name, QRgb colour, const QImage &placeholder) {
            auto *label = find<QLabel>(w.get(), name);
            if (colour)
                QCOMPARE(centreOf(label), colour);
            else
                QCOMPARE(label->pixmap().toImage(), placeholder.convertToFormat(label->pixmap().toImage().format()));
        };
        check("Portrait", portraitColour, pictures::portraitPlaceholder());
        check("InsignaImage", insigniaColour, pictures::insigniaPlaceholder());
        QVERIFY(w->sheet()); // pictures never stop a sheet
        QCOMPARE(w->roster().size(), 3);
    }

    void altXCloses()
    {
        auto w = newWindow();
        // A shortcut answers only in an active window, so the key waits until the window is on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::keyClick(w.get(), Qt::Key_X, Qt::AltModifier);
        QVERIFY(!w->isVisible());
    }

    void startsWithoutTables()
    {
        const QString empty = m_dir.filePath("emptyeditor/");
        QDir().mkpath(empty);
        // This test makes its window directly, so it clears the errors itself.
        m_seams.errors.clear();
        TVEVoduroAppForm w(empty);
        // With all the tables absent, one message names the first of them; there is not one for
        // each table.
        QCOMPARE(m_seams.errors, QStringList{QStringLiteral("Ne peut ouvrir le fichier %1Medals.txt").arg(empty)});
        w.openCampaign(m_campaign);
        QCOMPARE(w.roster().size(), 3);
        // The short rank is empty without its table, and the space that separates it from the name
        // remains.
        QCOMPARE(w.roster().at(1).caption, QStringLiteral(" Garros"));
    }
};

// Makes the application object and runs the slots. The class is declared in a source file and not
// in a header, so the code generated for its Q_OBJECT has to be included below it.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
