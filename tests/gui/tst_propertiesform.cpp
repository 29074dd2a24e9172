/*
 * Drives the game settings dialog as a user would, through its named controls, and compares the
 * INI files before and after. The form is built before a test writes its files, so it must read
 * them when it is shown. The usual path is to prepare files, call showForm(), change something,
 * press a button, then look at the labels, the dialog's result and the bytes on disk. Errors meant
 * for the user are gathered in m_seams, so no message box halts the run. The folder recorded for
 * the editor decides where the files are sought, and several tests change that record on purpose.
 */
#include "campaign/gameproperties.h"
#include "campaign/inifile.h"
#include "settings/propertiesform.h"
#include "widgets/seams.h"
#include "gamefolder.h"
#include "testsupport.h"
#include "uitestsupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace vz;
using namespace vz::ui;
using vz::test::readFile;
using vz::test::RecordingSeams;
using vz::test::writeBytes;

namespace {
// Each scroll bar with its label, its creation caption, the prefix it shows after a change and
// its maximum; the INI key it edits.
struct BarRow
{
    // Object names, by which find() reaches the controls; renaming a control in the form means
    // renaming it here.
    const char *bar;
    const char *label;
    // The caption stands alone until the value first changes. From then on the label shows the
    // prefix followed by the number.
    const char *caption;
    const char *prefix;
    // Only the upper end is listed: the lower end is 1 for each bar, so no bar can show 0.
    int maximum;
    const char *key;
};

// Tests refer to these rows by index, so a new row belongs at the end. The order is not that of
// shown(). The texts are compared letter for letter with the form's, including the two differing
// spellings of the aim prefix.
const BarRow Bars[] = {
    {"GunnerAccuracyScrollBar", "GunnerAccuracyLabel", "Précision", "Précision : ", 800, "TailGunnerNoise"},
    {"GunnerInitialAimScrollBar", "GunnerInitialAimLabel", "Visée Initiale", "Visée intitiale : ", 3000,
     "TailGunnerBase"},
    {"GunnerAimCorrectionScrollBar", "GunnerAimCorrectionLabel", "Correction de la visée",
     "Correction de la visée : ", 800, "TailGunnerConvergence"},
    {"AAAAccuracyScrollBar", "AAAAccuracyLabel", "Précision", "Précision : ", 800, "GroundGunnerNoise"},
    {"AAAInitialAimScrollBar", "AAAInitialAimLabel", "Visée Initiale", "Visée initiale : ", 3000, "GroundGunnerBase"},
    {"AAAAimCorrectionScrollBar", "AAAAimCorrectionLabel", "Correction de la visée", "Correction de la visée : ", 800,
     "GroundGunnerConvergence"},
    {"MassBulletFactorScrollBar", "MassBulletFactorLabel", "Calibre", "Calibre : ", 3000, "BulletMassFactor"},
    {"MaximumMissionsScrollBar", "MaximumMissionsLabel", "Nombre maximum de missions",
     "Nombre maximum de missions : ", 250, "Missions"},
};

// Mixes what a hand-edited file may hold: values too high (5000) and too low (-3), a hexadecimal
// one (0x1F4 = 500), comments, blank lines and keys the dialog does not edit. Four bars have no
// key here and must fall back to their defaults.
const QByteArray HandEditedDa2Sim = "; réglages faits à la main\r\n"
                                    "[Graphics]\r\n"
                                    "Resolution=1024x768\r\n"
                                    "\r\n"
                                    "[Vornel]\r\n"
                                    "TailGunnerNoise=5000\r\n"
                                    "; la masse des balles\r\n"
                                    "BulletMassFactor=-3\r\n"
                                    "TailGunnerBase=0x1F4\r\n"
                                    "Gravity=981\r\n"
                                    "Bunny=7\r\n"
                                    "\r\n"
                                    "[Controls]\r\n"
                                    "; 1 = palonnier sur l'axe 3\r\n"
                                    "RudderIsThirdAxis=1\r\n"
                                    "Joystick=2\r\n";
} // namespace

// Qt Test calls init() and cleanup() around each test and each data row, so no row sees the files
// or the form of another. Only the seams serve the whole run.
class TestPropertiesForm : public QObject
{
    Q_OBJECT

    RecordingSeams m_seams;
    // Declared before m_form, so that the form is destroyed first and its folder outlives it.
    std::unique_ptr<test::GameFolder> m_folder;
    std::unique_ptr<TKV3DPropertiesForm> m_form;

    // Looks a control up by type and object name. An unknown name ends the whole run through
    // qFatal(), which is why callers use the result without testing it.
    template<typename T>
    T *find(const char *name)
    {
        T *child = m_form->findChild<T *>(QLatin1String(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    QScrollBar *bar(const char *name) { return find<QScrollBar>(name); }
    QString labelText(const char *name) { return find<QLabel>(name)->text(); }
    // Sends a real mouse click, so the form has to be on screen first: call showForm() before it.
    void click(const char *name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }

    // The values the ten controls show, in the core's order.
    QList<int> shown()
    {
        // The list starts with the bullet mass; then come accuracy, initial aim and correction for
        // the gunners and again for the anti-aircraft guns, the two check boxes as 0 or 1, and
        // last the missions. Expected lists in the tests follow this order.
        return {bar("MassBulletFactorScrollBar")->value(),
                bar("GunnerAccuracyScrollBar")->value(),
                bar("GunnerInitialAimScrollBar")->value(),
                bar("GunnerAimCorrectionScrollBar")->value(),
                bar("AAAAccuracyScrollBar")->value(),
                bar("AAAInitialAimScrollBar")->value(),
                bar("AAAAimCorrectionScrollBar")->value(),
                find<QCheckBox>("EasterEggCheckBox")->isChecked() ? 1 : 0,
                find<QCheckBox>("RudderThirdAxisCheckBox")->isChecked() ? 1 : 0,
                bar("MaximumMissionsScrollBar")->value()};
    }

    // Showing makes the form read the INI files, so files a test wants seen must be written before
    // this call. It can be called again after the form has closed, to load afresh.
    void showForm()
    {
        m_form->show();
        // Waits until the window is really exposed; clicks and visibility checks that follow
        // depend on it.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

private slots:
    void initTestCase()
    {
        // The expected texts are French, so the locale is fixed whatever the machine uses.
        test::pinFrenchLocale();
        setSeams(&m_seams);
    }

    // The seams object is a member of this test; taking it out here leaves no pointer to it once
    // the test object is gone.
    void cleanupTestCase() { setSeams(nullptr); }

    // The game folder is recorded before the form is made, and the error list is emptied so that
    // an earlier failure cannot show up in this test.
    void init()
    {
        m_seams.errors.clear();
        m_folder = std::make_unique<test::GameFolder>();
        m_folder->record(m_folder->game);
        m_form = std::make_unique<TKV3DPropertiesForm>(m_folder->editor);
    }

    // Destroys the form now, while its folder still exists, and not in the next init() after the
    // folder has been replaced.
    void cleanup() { m_form.reset(); }

    // Looks at the form before any showing: the bars stand at 1 and the labels carry bare
    // captions, since nothing has been read yet.
    void controlsAtCreation()
    {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Propriétés RA3D"));
        QCOMPARE(m_form->objectName(), QStringLiteral("TKV3DPropertiesForm"));
        for (const BarRow &row : Bars) {
            QScrollBar *b = bar(row.bar);
            QCOMPARE(b->orientation(), Qt::Horizontal);
            QCOMPARE(b->minimum(), 1);
            QCOMPARE(b->maximum(), row.maximum);
            QCOMPARE(b->value(), 1);
            QCOMPARE(b->width(), 180);
            QCOMPARE(labelText(row.label), QString::fromUtf8(row.caption));
        }
        QCOMPARE(find<QGroupBox>("GunnerGroupBox")->title(), QStringLiteral("Mitrailleurs"));
        QVERIFY(find<QGroupBox>("GunnerGroupBox")->font().bold());
        // Qt hands a parent's font down to its children, so a bold group title can spread to the
        // labels inside; they must stay plain.
        QVERIFY(!find<QLabel>("GunnerAccuracyLabel")->font().bold());
        QCOMPARE(find<QGroupBox>("AAAGroupBox")->title(), QStringLiteral("D.C.A."));
        QCOMPARE(find<QGroupBox>("MassBulletFactorGroupBox")->title(), QStringLiteral("Calibre de vos mitrailleuses"));
        QCOMPARE(find<QGroupBox>("MaximumMissionsGroupBox")->title(), QStringLiteral("Durée maximum des Campagnes"));
        QCOMPARE(find<QCheckBox>("EasterEggCheckBox")->text(), QStringLiteral("Gag !!!"));
        QCOMPARE(find<QCheckBox>("RudderThirdAxisCheckBox")->text(), QStringLiteral("Palonnier : axe 3"));
        // An ampersand marks the letter of the Alt shortcut and is part of the text that is
        // compared.
        const std::pair<const char *, const char *> buttons[] = {
            {"GunnerDefaultValuesButton", "&Mitrailleurs : valeurs par défaut"},
            {"AAADefaultsButton", "&D.C.A. : Valeurs par défaut"},
            {"MassBulletFactorDefaultButton", "Défaut"},
            {"MaximumMissionsDefaultButton", "Défaut"},
            {"CancelButton", "&Annuler"},
            {"OKButton", "&OK"},
        };
        for (const auto &[name, text] : buttons) {
            QPushButton *b = find<QPushButton>(name);
            QCOMPARE(b->text(), QString::fromUtf8(text));
            // A QDialog makes its push buttons auto-default unless told otherwise, and Enter would
            // then press one. enterWritesNothing() relies on this being off.
            QVERIFY2(!b->isDefault() && !b->autoDefault(), name);
        }
    }

    void firstShowingWithoutGameFiles()
    {
        showForm();
        // Values used when no file exists: mass 180; 160, 800 and 180 for the gunners and the same
        // for the anti-aircraft guns; both boxes off; 250 missions.
        QCOMPARE(shown(), (QList<int>{180, 160, 800, 180, 160, 800, 180, 0, 0, 250}));
        // Each of these values differs from the starting 1, so each bar has changed and its label
        // must show the number.
        for (const BarRow &row : Bars)
            QCOMPARE(labelText(row.label), QString::fromUtf8(row.prefix) + QString::number(bar(row.bar)->value()));
        QCOMPARE(labelText("GunnerAccuracyLabel"), QStringLiteral("Précision : 160"));
        QCOMPARE(labelText("GunnerInitialAimLabel"), QStringLiteral("Visée intitiale : 800"));
        QCOMPARE(labelText("AAAInitialAimLabel"), QStringLiteral("Visée initiale : 800"));
        QVERIFY(!find<QLabel>("NoGameFolderLabel")->isVisible());
        // The size is fixed, and every control fits inside it.
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
        // mapTo() turns a nested control's corner into form coordinates before its rectangle is
        // tested. Hidden controls, such as the notices, are passed over.
        for (QWidget *w : m_form->findChildren<QWidget *>())
            QVERIFY2(!w->isVisible() || m_form->rect().contains(QRect(w->mapTo(m_form.get(), QPoint()), w->size())),
                     qPrintable(w->objectName()));
        // Reading creates nothing.
        QVERIFY(!QFileInfo::exists(m_folder->da2Sim()));
        // Only OK may create the INI files; opening the dialog to have a look must leave the
        // folder as it was.
        QVERIFY(!QFileInfo::exists(m_folder->campaign()));
    }

    void showingHandEditedFiles()
    {
        writeBytes(m_folder->da2Sim(), HandEditedDa2Sim);
        writeBytes(m_folder->campaign(), "[Campaign]\r\nMissions=$FF\r\n");
        showForm();
        // In order: -3 is raised to 1, 5000 cut to 800, 0x1F4 read as 500. The next four have no
        // key and take 180, 160, 800 and 180. Bunny=7 ticks its box because it is not 0, and $FF,
        // which is 255, is cut to 250.
        QCOMPARE(shown(), (QList<int>{1, 800, 500, 180, 160, 800, 180, 1, 1, 250}));
        QCOMPARE(labelText("GunnerAccuracyLabel"), QStringLiteral("Précision : 800"));
        QCOMPARE(labelText("GunnerInitialAimLabel"), QStringLiteral("Visée intitiale : 500"));
        QCOMPARE(labelText("MaximumMissionsLabel"), QStringLiteral("Nombre maximum de missions : 250"));
        // Position 1 is where the bar already stood: no change, so the caption stays.
        QCOMPARE(labelText("MassBulletFactorLabel"), QStringLiteral("Calibre"));
    }

    // clang-format off
    void positionOneKeepsTheCaption_data()
    {
        // An index into Bars: 0 is the gunners' accuracy, 5 the anti-aircraft correction, 7 the
        // missions.
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("da2Sim");
        QTest::addColumn<QByteArray>("campaign");
        QTest::newRow("gunner accuracy 1") << 0 << QByteArray("[Vornel]\nTailGunnerNoise=1\n") << QByteArray();
        // Values of 0 and -1 lie below the bar's minimum, so they end at position 1 just as a
        // stored 1 does.
        QTest::newRow("anti-aircraft aim correction 0") << 5 << QByteArray("[Vornel]\nGroundGunnerConvergence=0\n")
                                                        << QByteArray();
        QTest::newRow("missions -1") << 7 << QByteArray() << QByteArray("[Campaign]\nMissions=-1\n");
    }
    // clang-format on

    void positionOneKeepsTheCaption()
    {
        QFETCH(int, row);
        QFETCH(QByteArray, da2Sim);
        QFETCH(QByteArray, campaign);
        // An empty column means that the file is not created, so its values come from the
        // defaults.
        if (!da2Sim.isEmpty())
            writeBytes(m_folder->da2Sim(), da2Sim);
        if (!campaign.isEmpty())
            writeBytes(m_folder->campaign(), campaign);
        showForm();
        const BarRow &r = Bars[row];
        QCOMPARE(bar(r.bar)->value(), 1);
        QCOMPARE(labelText(r.label), QString::fromUtf8(r.caption));
        // A later change shows the number, and coming back to 1 shows it too.
        bar(r.bar)->setValue(2);
        // A scroll bar reports only real changes. Going to 2 and back to 1 makes two of them, so
        // the label now shows 1 as a number.
        bar(r.bar)->setValue(1);
        QCOMPARE(labelText(r.label), QString::fromUtf8(r.prefix) + "1");
    }

    void userMovesAScrollBar()
    {
        showForm();
        QScrollBar *b = bar("GunnerAimCorrectionScrollBar");
        b->setFocus();
        // One key press moves the bar by a single step, from the default 180 to 181.
        QTest::keyClick(b, Qt::Key_Right);
        QCOMPARE(b->value(), 181);
        QCOMPARE(labelText("GunnerAimCorrectionLabel"), QStringLiteral("Correction de la visée : 181"));
        // End jumps to the maximum, which is 800 for this bar.
        QTest::keyClick(b, Qt::Key_End);
        QCOMPARE(labelText("GunnerAimCorrectionLabel"), QStringLiteral("Correction de la visée : 800"));
        click("OKButton");
        // Read back through IniFile, to show that OK stored the bar's last position under its own
        // key.
        QCOMPARE(IniFile(m_folder->da2Sim()).readString("Vornel", "TailGunnerConvergence"), QStringLiteral("800"));
    }

    // clang-format off
    void defaultButtons_data()
    {
        // Each row gives a button and the full list expected after it, so a button that touches a
        // neighbour's value is caught as well.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<int>>("expected");
        // Starting from values no button sets.
        QTest::newRow("gunners") << "GunnerDefaultValuesButton" << QList<int>{7, 180, 800, 160, 7, 7, 7, 1, 1, 7};
        QTest::newRow("anti-aircraft") << "AAADefaultsButton" << QList<int>{7, 7, 7, 7, 180, 800, 160, 1, 1, 7};
        QTest::newRow("bullet mass") << "MassBulletFactorDefaultButton" << QList<int>{180, 7, 7, 7, 7, 7, 7, 1, 1, 7};
        QTest::newRow("missions") << "MaximumMissionsDefaultButton" << QList<int>{7, 7, 7, 7, 7, 7, 7, 1, 1, 250};
    }
    // clang-format on

    void defaultButtons()
    {
        QFETCH(QString, button);
        QFETCH(QList<int>, expected);
        // 7 lies within the range of each bar and is no default, so a value that a button changes
        // stands out. Both boxes are on, to show that no button clears them.
        const QByteArray da2SimBefore = "[Vornel]\r\nBulletMassFactor=7\r\nTailGunnerNoise=7\r\nTailGunnerBase=7\r\n"
                                        "TailGunnerConvergence=7\r\nGroundGunnerNoise=7\r\nGroundGunnerBase=7\r\n"
                                        "GroundGunnerConvergence=7\r\nBunny=1\r\n[Controls]\r\nRudderIsThirdAxis=1\r\n";
        const QByteArray campaignBefore = "[Campaign]\r\nMissions=7\r\n";
        writeBytes(m_folder->da2Sim(), da2SimBefore);
        writeBytes(m_folder->campaign(), campaignBefore);
        showForm();
        click(qPrintable(button));
        QCOMPARE(shown(), expected);
        // Here each label shows its number, including those no button touched, because loading
        // moved the bars from 1 to 7.
        for (const BarRow &row : Bars)
            QCOMPARE(labelText(row.label), QString::fromUtf8(row.prefix) + QString::number(bar(row.bar)->value()));

        click("CancelButton");
        QVERIFY(!m_form->isVisible());
        QCOMPARE(m_form->result(), int(QDialog::Rejected));
        // Cancel must leave both files the same byte for byte, not merely equal in meaning.
        QCOMPARE(readFile(m_folder->da2Sim()), da2SimBefore);
        QCOMPARE(readFile(m_folder->campaign()), campaignBefore);

        // The next showing reads the files again.
        showForm();
        // The same form object is shown again; the values set by the button were never saved and
        // must be gone.
        QCOMPARE(shown(), (QList<int>{7, 7, 7, 7, 7, 7, 7, 1, 1, 7}));
    }

    void okWritesEveryKeyAndKeepsTheRest()
    {
        writeBytes(m_folder->da2Sim(), HandEditedDa2Sim);
        // This file ends its lines with \n alone and has a second Missions key under [Pilots].
        // Both must survive: only the key in [Campaign] is rewritten, and 0x20 becomes 32.
        writeBytes(m_folder->campaign(), "[Campaign]\nName=Verdun\nMissions=0x20\n\n[Pilots]\nMissions=3\n");
        showForm();
        // The file has the box ticked, so this click clears it and OK has to write 0.
        find<QCheckBox>("RudderThirdAxisCheckBox")->click();
        click("OKButton");
        QVERIFY(!m_form->isVisible());
        QCOMPARE(m_form->result(), int(QDialog::Accepted));
        QCOMPARE(m_seams.errors, QStringList());
        QCOMPARE(readFile(m_folder->campaign()),
                 QByteArray("[Campaign]\nName=Verdun\nMissions=32\n\n[Pilots]\nMissions=3\n"));
        // Out-of-range values go back as shown; Bunny=7 as 1.
        QCOMPARE(readFile(m_folder->da2Sim()),
                 QByteArray("; réglages faits à la main\r\n"
                            "[Graphics]\r\n"
                            "Resolution=1024x768\r\n"
                            "\r\n"
                            "[Vornel]\r\n"
                            "TailGunnerNoise=800\r\n"
                            "; la masse des balles\r\n"
                            "BulletMassFactor=1\r\n"
                            "TailGunnerBase=500\r\n"
                            "Gravity=981\r\n"
                            "Bunny=1\r\n"
                            "TailGunnerConvergence=180\r\n"
                            "GroundGunnerNoise=160\r\n"
                            "GroundGunnerBase=800\r\n"
                            "GroundGunnerConvergence=180\r\n"
                            "\r\n"
                            "[Controls]\r\n"
                            "; 1 = palonnier sur l'axe 3\r\n"
                            "RudderIsThirdAxis=0\r\n"
                            "Joystick=2\r\n"));
    }

    void okCreatesMissingFiles()
    {
        showForm();
        click("OKButton");
        // A file made from nothing gets \r\n line ends, unlike an existing one, which keeps its
        // own.
        QCOMPARE(readFile(m_folder->campaign()), QByteArray("[Campaign]\r\nMissions=250\r\n"));
        // Saving untouched defaults must read back as the very values that stand for absent files,
        // so pressing OK changes no setting.
        QCOMPARE(readGameProperties(m_folder->game), missingGameProperties());
        QCOMPARE(IniFile(m_folder->da2Sim()).readString("Controls", "RudderIsThirdAxis"), QStringLiteral("0"));
    }

    void enterWritesNothing()
    {
        showForm();
        // The key goes to the dialog itself. With no default button there is nothing for Enter to
        // press, so the form stays open.
        QTest::keyClick(m_form.get(), Qt::Key_Return);
        QVERIFY(m_form->isVisible());
        QVERIFY(!QFileInfo::exists(m_folder->campaign()));
    }

    // Escape closes the dialog although neither button is a cancel button; nothing is written.
    void escapeClosesAndWritesNothing()
    {
        const QByteArray campaignBefore = "[Campaign]\r\nMissions=7\r\n";
        writeBytes(m_folder->campaign(), campaignBefore);
        showForm();
        // Makes an unsaved change first, so that the unchanged file proves Escape drops it.
        bar("MaximumMissionsScrollBar")->setValue(100);
        QTest::keyClick(m_form.get(), Qt::Key_Escape);
        QVERIFY(!m_form->isVisible());
        QCOMPARE(m_form->result(), int(QDialog::Rejected));
        QCOMPARE(readFile(m_folder->campaign()), campaignBefore);
        QVERIFY(!QFileInfo::exists(m_folder->da2Sim()));
    }

    // The rows come from the shared test support; they supply the columns blocked and
    // campaignWritten that failedWrite() fetches.
    void failedWrite_data() { test::partialWriteRows(); }

    void failedWrite()
    {
        QFETCH(QString, blocked);
        QFETCH(bool, campaignWritten);
        // Done before the showing, so that the form opens on the folder as the block leaves it.
        test::blockForPartialWrite(*m_folder, blocked);
        showForm();
        click("MaximumMissionsDefaultButton");
        click("OKButton");
        // Exactly one message is expected, naming the file that could not be written with its full
        // path.
        QCOMPARE(m_seams.errors, QStringList{QStringLiteral("Ne peut écrire dans %1").arg(m_folder->game + blocked)});
        QVERIFY(!m_form->isVisible());
        // The dialog closes as accepted even though a write failed; the message is the only sign
        // of it.
        QCOMPARE(m_form->result(), int(QDialog::Accepted));
        // 250 is what the default button has just set, and so the number to look for where the
        // campaign file was written.
        test::checkPartialWrite(*m_folder, campaignWritten, 250);
    }

    // A recorded game folder that is no absolute existing folder is no game folder: the notice
    // shows, and OK writes nothing anywhere (not "C:\\JEU\\Campaign.ini" in the current folder).
    // clang-format off
    void unusableGameFolder_data()
    {
        QTest::addColumn<QString>("recorded");
        // Only this row is turned into a full path by the test, which makes a file of that name.
        // The others are recorded exactly as they stand.
        QTest::newRow("a file") << "fichier/";
        QTest::newRow("a Windows path") << "C:\\JEU\\";
        QTest::newRow("a relative path") << "JEU";
        QTest::newRow("a missing folder") << "/nulle/part/";
    }
    // clang-format on

    void unusableGameFolder()
    {
        QFETCH(QString, recorded);
        writeBytes(m_folder->filePath("fichier"), "x");
        // An empty folder that serves as the current one: anything written through a relative name
        // would land here and be seen.
        const QString here = m_folder->filePath("ici/");
        QDir().mkpath(here);
        m_folder->record(recorded.startsWith("fichier") ? m_folder->filePath(recorded) : recorded);
        const QString saved = QDir::currentPath();
        QDir::setCurrent(here);
        showForm();
        // With no usable folder the bars show the same defaults as with absent files.
        QCOMPARE(shown(), (QList<int>{180, 160, 800, 180, 160, 800, 180, 0, 0, 250}));
        QVERIFY(find<QLabel>("NoGameFolderLabel")->isVisible());
        click("OKButton");
        // The current folder belongs to the whole process, so it is put back before the last
        // checks.
        QDir::setCurrent(saved);
        QCOMPARE(m_seams.errors, QStringList());
        // Hidden entries and folders are listed too, so that no stray result goes unnoticed.
        QCOMPARE(QDir(here).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    void withoutGameFolder()
    {
        // Without this file in the editor's folder, no game folder is recorded at all.
        QFile::remove(m_folder->editor + "VEVoduro.ini");
        // Bare names are never looked for in the current folder.
        const QString here = m_folder->filePath("ici/");
        // A decoy in the current folder: if it were read, the accuracy would be 300 and not the
        // default 160.
        writeBytes(here + "Da2Sim.ini", "[Vornel]\r\nTailGunnerNoise=300\r\n");
        const QString saved = QDir::currentPath();
        QDir::setCurrent(here);
        showForm();
        QCOMPARE(shown(), (QList<int>{180, 160, 800, 180, 160, 800, 180, 0, 0, 250}));
        QLabel *notice = find<QLabel>("NoGameFolderLabel");
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(),
                 QStringLiteral("Aucun dossier du jeu n'est encore connu : ouvrez d'abord une campagne."));
        // The notice is hidden in the usual case, so the layout test does not cover it; its place
        // in the window is checked here.
        QVERIFY(m_form->rect().contains(QRect(notice->mapTo(m_form.get(), QPoint()), notice->size())));
        click("OKButton");
        QDir::setCurrent(saved);
        // OK still closes the dialog as accepted, without an error, although there is nowhere to
        // write.
        QCOMPARE(m_form->result(), int(QDialog::Accepted));
        QCOMPARE(m_seams.errors, QStringList());
        QCOMPARE(QDir(here).entryList(QDir::Files), QStringList{"Da2Sim.ini"});
        // The decoy must be neither read nor rewritten.
        QCOMPARE(readFile(here + "Da2Sim.ini"), QByteArray("[Vornel]\r\nTailGunnerNoise=300\r\n"));

        // Once a campaign has been opened the next showing finds the game folder.
        m_folder->record(m_folder->game);
        writeBytes(m_folder->da2Sim(), "[Vornel]\r\nTailGunnerNoise=400\r\n");
        showForm();
        // The form is the same object as before, so the pointer to the notice still holds and its
        // change of state can be seen.
        QVERIFY(!notice->isVisible());
        QCOMPARE(bar("GunnerAccuracyScrollBar")->value(), 400);
    }

    // A recorded folder with neither Data nor Da2Sim.ini is perhaps not the game's: the dialog
    // says so before OK makes the INI files there.
    // clang-format off
    void aFolderThatIsNotTheGamesIsTold_data()
    {
        // What the game folder holds, where a trailing slash means a folder; told says whether the
        // notice must appear.
        QTest::addColumn<QString>("holds");
        QTest::addColumn<bool>("told");
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("Data") << "Data/" << false;
        // Both names are recognised in any mix of case, even on a file system that tells upper and
        // lower case apart.
        QTest::newRow("data, in lower case") << "data/" << false;
        QTest::newRow("Da2Sim.ini") << "Da2Sim.ini" << false;
        QTest::newRow("DA2SIM.INI") << "DA2SIM.INI" << false;
        // A plain file called Data is no sign of the game: only a folder of that name counts.
        QTest::newRow("a file named Data") << "Data" << true;
    }
    // clang-format on

    void aFolderThatIsNotTheGamesIsTold()
    {
        QFETCH(QString, holds);
        QFETCH(bool, told);
        if (holds.endsWith('/'))
            QDir().mkpath(m_folder->game + holds);
        else if (!holds.isEmpty())
            writeBytes(m_folder->game + holds, "[Vornel]\r\n");
        showForm();
        QLabel *notice = find<QLabel>("NotGameFolderLabel");
        QCOMPARE(notice->isVisible(), told);
        // The two notices exclude each other: this folder exists and is usable, it just may not be
        // the right one.
        QVERIFY(!find<QLabel>("NoGameFolderLabel")->isVisible());
        if (told) {
            QCOMPARE(notice->text(),
                     QStringLiteral("Le dossier %1 ne ressemble pas à celui du jeu (ni Data, ni Da2Sim.ini) : OK y "
                                    "créera Da2Sim.ini et Campaign.ini.")
                         .arg(QDir::toNativeSeparators(m_folder->game)));
            QVERIFY(m_form->rect().contains(QRect(notice->mapTo(m_form.get(), QPoint()), notice->size())));
        }
        click("OKButton");
        QCOMPARE(m_seams.errors, QStringList());
        // The notice only informs. OK writes in either case, whether or not the folder looks like
        // the game's.
        QVERIFY(QFileInfo::exists(m_folder->campaign()));
    }

    // The folder is settled at the showing. A record changed while the dialog is open must not
    // send the values read from one folder into another.
    void okWritesToTheFolderOfItsShowing()
    {
        showForm();
        QDir().mkpath(m_folder->filePath("AUTRE"));
        m_folder->record(m_folder->filePath("AUTRE/"));
        click("OKButton");
        // Both halves are needed: the file must appear in the first folder, and none in the newly
        // recorded one.
        QVERIFY(QFileInfo::exists(m_folder->campaign()));
        QVERIFY(!QFileInfo::exists(m_folder->filePath("AUTRE/Campaign.ini")));
    }
};

// The generated .moc must follow the class, since Q_OBJECT stands in this .cpp and not in a
// header.
QTEST_MAIN(TestPropertiesForm)
#include "tst_propertiesform.moc"
