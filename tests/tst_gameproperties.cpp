/*
 * Checks how the game's settings are read from and written to Da2Sim.ini and Campaign.ini, first
 * through the library functions and then through the `properties` command. Each test gets a fresh
 * temporary tree with an editor folder, holding VEVoduro.ini, and a game folder that this settings
 * file may point to. A typical test plants raw bytes, calls the code and compares both the
 * returned values and the exact bytes left on disk. Expected values start from one shared
 * constant, the result of reading with no files, so a test spells out only what differs. The
 * command tests reuse the same constants, which holds the command and the library to the same
 * results.
 */
#include "campaign/error.h"
#include "campaign/gameproperties.h"
#include "campaign/inifile.h"
#include "cli/propertiescommand.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace vz;
using vz::test::CliResult;
using vz::test::errorOf;
using vz::test::readFile;
using vz::test::runCli;
using vz::test::writeBytes;

namespace {

// Builds a full set of values from a plain list, by position: BulletMassFactor, then Noise, Base
// and Convergence for the tail gunner, the same three for the ground gunner, Bunny,
// RudderIsThirdAxis, Missions. The copy has no bounds check, so the list must not be longer than
// the values array. Reordering the settings silently changes the meaning of each list in these
// tests.
GameProperties props(std::initializer_list<qint32> values)
{
    GameProperties p;
    std::copy(values.begin(), values.end(), p.values.begin());
    return p;
}

// What a read gives when no file supplies a value. Tests copy it and change one entry, so a wrong
// number here makes many unrelated tests fail at once.
const GameProperties Missing = props({180, 160, 800, 180, 160, 800, 180, 0, 0, 250});

// A game file with the player's own notes and keys the dialog does not know; the dialog's keys
// are placed out of order, one in another case, and one in a section of the wrong name.
const QByteArray HandEditedDa2Sim = "; réglages faits à la main\r\n"
                                    "[Graphics]\r\n"
                                    "Resolution=1024x768\r\n"
                                    "\r\n"
                                    "[Vornel]\r\n"
                                    "tailgunnernoise = 5000 \r\n"
                                    "; la masse des balles\r\n"
                                    "BulletMassFactor=0x1F4\r\n"
                                    "Gravity=981\r\n"
                                    "\r\n"
                                    "[Sound]\r\n"
                                    "Volume=7\r\n"
                                    "RudderIsThirdAxis=1\r\n";

// Turns values into the JSON the command is expected to print, one entry per row of the settings
// table. As the keys come from that table, a setting dropped from it would vanish from the
// expectation too; the separate count of ten keys in cliShowsWhatTheDialogShows covers that case.
QJsonObject toObject(const GameProperties &p)
{
    QJsonObject o;
    for (const GameSettingInfo &info : gameSettings())
        o.insert(QLatin1String(info.key), p[info.setting]);
    return o;
}

// Runs an action with the current folder set to folder, so that a bare file name would land there.
void inFolder(const QString &folder, const std::function<void()> &action)
{
    // The current folder belongs to the whole process, so it must be put back before the next
    // test. A failing QCOMPARE inside the action returns only from the lambda, and the restoring
    // line still runs; an exception leaving the action would skip it.
    const QString saved = QDir::currentPath();
    QDir::setCurrent(folder);
    action();
    QDir::setCurrent(saved);
}

} // namespace

// The test functions share only the three members below, which init() replaces before each run, so
// no test depends on files left by another.
class TestGameProperties : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Both paths end in a slash, because file names are simply appended to them: m_game +
    // "Da2Sim.ini" must land inside the folder, not beside it.
    QString m_editor;
    QString m_game;

    QString da2Sim() const { return m_game + "Da2Sim.ini"; }
    QString campaign() const { return m_game + "Campaign.ini"; }
    // Stores the text as given, without checking that it names a usable folder; some tests rely on
    // this to record a relative or missing one.
    void recordGameFolder(const QString &folder)
    {
        IniFile(m_editor + "VEVoduro.ini").writeString("Directories", "RA3D", folder);
    }

private slots:
    // Runs once, before the first test. The messages compared below are French text, so they must
    // not depend on the language of the machine.
    void initTestCase() { test::pinFrenchLocale(); }

    // Qt Test calls this before each test function and again before each data row, so every row
    // starts with two empty folders. Replacing the pointer destroys the previous QTemporaryDir,
    // which deletes its tree.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_editor = m_dir->filePath("editor/");
        m_game = m_dir->filePath("JEU/");
        QDir().mkpath(m_editor);
        QDir().mkpath(m_game);
    }

    void tableHoldsTheGameValues()
    {
        // The accuracy and aim correction keys: missing values and default buttons cross over.
        const auto &noise = gameSettingInfo(GameSetting::TailGunnerNoise);
        // The two numbers differ on purpose: a missing noise key reads as 160 while its default
        // button holds 180, and convergence has them the other way round. Making them equal would
        // look like a tidy-up but change what is shown.
        QCOMPARE(noise.whenMissing, 160);
        QCOMPARE(noise.defaultButton, 180);
        const auto &convergence = gameSettingInfo(GameSetting::GroundGunnerConvergence);
        QCOMPARE(convergence.whenMissing, 180);
        QCOMPARE(convergence.defaultButton, 160);
        QCOMPARE(gameSettingInfo(GameSetting::RudderIsThirdAxis).section, "Controls");
        QCOMPARE(gameSettingInfo(GameSetting::Missions).file, "Campaign.ini");
        // The lookup ignores case, and a key outside the table gives no setting, even one such as
        // Gravity that may well stand in the game's file.
        QCOMPARE(gameSettingByKey("bunny"), std::optional(GameSetting::Bunny));
        QCOMPARE(gameSettingByKey("Gravity"), std::nullopt);
    }

    // Reading must leave the disk as it was: absent files give the missing values and are not
    // created along the way.
    void readWithoutFiles()
    {
        QCOMPARE(readGameProperties(m_game), Missing);
        QVERIFY(!QFileInfo::exists(da2Sim()));
        QVERIFY(!QFileInfo::exists(campaign()));
    }

    // Each row holds one small file, the one setting to look at and the value it must read as.
    // Rows about a wrong place or bad text expect the missing value, such as 160 for
    // TailGunnerNoise.
    void readOneValue_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("expected");

        // The setting travels through the table as an int, matching the column type, and
        // readOneValue turns it back into a GameSetting.
        auto row = [](const char *name, const char *file, const QByteArray &content, GameSetting s, int expected) {
            QTest::newRow(name) << QString::fromLatin1(file) << content << int(s) << expected;
        };
        row("in range", "Da2Sim.ini", "[Vornel]\nTailGunnerNoise=321\n", GameSetting::TailGunnerNoise, 321);
        row("one stays one", "Da2Sim.ini", "[Vornel]\nTailGunnerNoise=1\n", GameSetting::TailGunnerNoise, 1);
        // Numbers out of range are pulled to the nearest limit instead of being dropped: 5000
        // becomes 800 here, and 0 or -40 becomes 1 in the next rows.
        row("above maximum", "Da2Sim.ini", "[Vornel]\nTailGunnerNoise=5000\n", GameSetting::TailGunnerNoise, 800);
        row("zero gives one", "Da2Sim.ini", "[Vornel]\nBulletMassFactor=0\n", GameSetting::BulletMassFactor, 1);
        row("negative gives one", "Da2Sim.ini", "[Vornel]\nBulletMassFactor=-40\n", GameSetting::BulletMassFactor, 1);
        // 0x1F4 is 256 + 240 + 4 = 500. The prefixes 0x, 0X and $ are accepted, with digits in
        // either case.
        row("hex 0x", "Da2Sim.ini", "[Vornel]\nTailGunnerBase=0x1F4\n", GameSetting::TailGunnerBase, 500);
        row("hex 0X lower digits", "Da2Sim.ini", "[Vornel]\nTailGunnerBase=0X1f4\n", GameSetting::TailGunnerBase, 500);
        row("hex dollar", "Da2Sim.ini", "[Vornel]\nGroundGunnerBase=$1F4\n", GameSetting::GroundGunnerBase, 500);
        // Hexadecimal fills a signed 32-bit number, so $FFFFFFFF is -1 and is then raised to the
        // minimum, 1. Read as unsigned it would be far above the maximum instead.
        row("hex all ones is -1", "Da2Sim.ini", "[Vornel]\nGroundGunnerBase=$FFFFFFFF\n", GameSetting::GroundGunnerBase, 1);
        row("words give missing value", "Da2Sim.ini", "[Vornel]\nTailGunnerBase=beaucoup\n", GameSetting::TailGunnerBase, 800);
        // The whole text must be a number: 12abc does not read as 12 but as the missing value,
        // 160.
        row("trailing letters", "Da2Sim.ini", "[Vornel]\nTailGunnerNoise=12abc\n", GameSetting::TailGunnerNoise, 160);
        row("decimal point", "Da2Sim.ini", "[Vornel]\nTailGunnerConvergence=1.5\n", GameSetting::TailGunnerConvergence, 180);
        row("empty value", "Da2Sim.ini", "[Vornel]\nGroundGunnerNoise=\n", GameSetting::GroundGunnerNoise, 160);
        // 99999999999 does not fit in 32 bits, whose largest signed value is 2147483647. It counts
        // as unreadable and gives the missing value, 180.
        row("beyond 32 bits", "Da2Sim.ini", "[Vornel]\nGroundGunnerConvergence=99999999999\n",
            GameSetting::GroundGunnerConvergence, 180);
        row("names in any case", "Da2Sim.ini", "[VORNEL]\ngroundgunnernoise=300\n", GameSetting::GroundGunnerNoise, 300);
        row("blanks around", "Da2Sim.ini", "[ Vornel ]\n  GroundGunnerNoise  =  300  \n", GameSetting::GroundGunnerNoise, 300);
        // A check box has no range to clamp to: whatever number is not zero means ticked and is
        // normalised to 1, so 7 and -1 read alike.
        row("check box seven is ticked", "Da2Sim.ini", "[Vornel]\nBunny=7\n", GameSetting::Bunny, 1);
        row("check box negative is ticked", "Da2Sim.ini", "[Vornel]\nBunny=-1\n", GameSetting::Bunny, 1);
        row("check box zero", "Da2Sim.ini", "[Vornel]\nBunny=0\n", GameSetting::Bunny, 0);
        row("check box not a number", "Da2Sim.ini", "[Vornel]\nBunny=oui\n", GameSetting::Bunny, 0);
        row("rudder in Controls", "Da2Sim.ini", "[Controls]\nRudderIsThirdAxis=1\n", GameSetting::RudderIsThirdAxis, 1);
        // A key counts only in its own section and its own file. The same name elsewhere is
        // ignored, so this row gives 0 although the file says 1.
        row("rudder in the wrong section", "Da2Sim.ini", "[Vornel]\nRudderIsThirdAxis=1\n",
            GameSetting::RudderIsThirdAxis, 0);
        row("gunner key in Controls", "Da2Sim.ini", "[Controls]\nTailGunnerNoise=300\n", GameSetting::TailGunnerNoise, 160);
        // When a key is repeated the first one wins, so 300 is read and 400 ignored.
        row("first of a repeated key", "Da2Sim.ini", "[Vornel]\nTailGunnerNoise=300\nTailGunnerNoise=400\n",
            GameSetting::TailGunnerNoise, 300);
        row("missions", "Campaign.ini", "[Campaign]\nMissions=42\n", GameSetting::Missions, 42);
        row("missions above maximum", "Campaign.ini", "[Campaign]\nMissions=300\n", GameSetting::Missions, 250);
        row("missions in the wrong file", "Da2Sim.ini", "[Campaign]\nMissions=42\n", GameSetting::Missions, 250);
        row("gunner key in the wrong file", "Campaign.ini", "[Vornel]\nTailGunnerNoise=300\n",
            GameSetting::TailGunnerNoise, 160);
    }

    void readOneValue()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(int, setting);
        QFETCH(int, expected);
        writeBytes(m_game + file, content);
        const GameProperties read = readGameProperties(m_game);
        // The whole set is compared, not just the one value, so a row also fails if its file
        // disturbs any of the other settings.
        GameProperties want = Missing;
        want[GameSetting(setting)] = expected;
        QCOMPARE(read, want);
    }

    // No settings file and a file without the key both give an empty folder, not an error.
    void gameFolderFromTheEditorSettings()
    {
        QCOMPARE(gameFolderFromSettings(m_editor), QString());
        writeBytes(m_editor + "VEVoduro.ini", "[Last Files]\r\nCampaign=campgn01.dat\r\n");
        QCOMPARE(gameFolderFromSettings(m_editor), QString());
        // Section and key are found in another case than the one the editor uses. The line before
        // ends in a backslash, as Windows folders do; it must not be taken as joining the next
        // line, or the ra3d key would be lost.
        writeBytes(m_editor + "VEVoduro.ini", "[directories]\r\nCampaigns=C:\\X\\\r\nra3d=" + m_game.toUtf8() + "\r\n");
        QCOMPARE(gameFolderFromSettings(m_editor), m_game);
    }

    void writeCreatesFilesAndSections()
    {
        // The gunner values 1 to 6 are all different, so two keys swapped in writing or in reading
        // show up in the comparison.
        const GameProperties p = props({3000, 1, 2, 3, 4, 5, 6, 1, 0, 17});
        writeGameProperties(m_game, p);
        QCOMPARE(readFile(campaign()), QByteArray("[Campaign]\r\nMissions=17\r\n"));
        // Keys come in the order of writing.
        QCOMPARE(readFile(da2Sim()), QByteArray("[Vornel]\r\n"
                                                "BulletMassFactor=3000\r\n"
                                                "TailGunnerNoise=1\r\n"
                                                "TailGunnerBase=2\r\n"
                                                "TailGunnerConvergence=3\r\n"
                                                "GroundGunnerNoise=4\r\n"
                                                "GroundGunnerBase=5\r\n"
                                                "GroundGunnerConvergence=6\r\n"
                                                "Bunny=1\r\n"
                                                "\r\n"
                                                "[Controls]\r\n"
                                                "RudderIsThirdAxis=0\r\n"));
        // Reading back gives the same set, 3000 included: BulletMassFactor has a higher limit than
        // TailGunnerNoise, which stops at 800.
        QCOMPARE(readGameProperties(m_game), p);
    }

    void writeKeepsEverythingElse()
    {
        writeBytes(da2Sim(), HandEditedDa2Sim);
        // This file uses bare line feeds and a second Missions key in another section. Writing
        // must keep the line ends and leave that other key at 9.
        writeBytes(campaign(), "[Campaign]\nLength=3\nMissions=$10\n[Other]\nMissions=9\n");
        const GameProperties shown = readGameProperties(m_game);
        // From the hand-edited file, 0x1F4 reads as 500 and 5000 as 800; $10 in Campaign.ini is
        // 16. The rudder key under [Sound] is in the wrong section, so it reads as 0.
        QCOMPARE(shown, props({500, 800, 800, 180, 160, 800, 180, 0, 0, 16}));
        writeGameProperties(m_game, shown);
        QCOMPARE(readFile(campaign()), QByteArray("[Campaign]\nLength=3\nMissions=16\n[Other]\nMissions=9\n"));
        // Keys already present change in place, keeping their spelling and the blanks around the
        // equals sign. Missing keys go to the end of their section, before the blank line that
        // closes it, and a missing section goes to the end of the file. The stray rudder key under
        // [Sound] stays at 1 beside the new one in [Controls].
        QCOMPARE(readFile(da2Sim()), QByteArray("; réglages faits à la main\r\n"
                                                "[Graphics]\r\n"
                                                "Resolution=1024x768\r\n"
                                                "\r\n"
                                                "[Vornel]\r\n"
                                                "tailgunnernoise = 800\r\n"
                                                "; la masse des balles\r\n"
                                                "BulletMassFactor=500\r\n"
                                                "Gravity=981\r\n"
                                                "TailGunnerBase=800\r\n"
                                                "TailGunnerConvergence=180\r\n"
                                                "GroundGunnerNoise=160\r\n"
                                                "GroundGunnerBase=800\r\n"
                                                "GroundGunnerConvergence=180\r\n"
                                                "Bunny=0\r\n"
                                                "\r\n"
                                                "[Sound]\r\n"
                                                "Volume=7\r\n"
                                                "RudderIsThirdAxis=1\r\n"
                                                "\r\n"
                                                "[Controls]\r\n"
                                                "RudderIsThirdAxis=0\r\n"));
    }

    // Campaign.ini is written before Da2Sim.ini, and the first failure ends the work. If
    // Da2Sim.ini is blocked, Campaign.ini has already changed and stays so; if Campaign.ini is
    // blocked, Da2Sim.ini is not touched.
    void failedWriteStopsTheLaterWrites_data()
    {
        QTest::addColumn<QString>("blocked"); // made a folder, which no one can write as a file
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("campaignWritten");

        QTest::newRow("Da2Sim.ini fails after Campaign.ini") << "Da2Sim.ini" << "Da2Sim.ini" << true;
        QTest::newRow("Campaign.ini fails first") << "Campaign.ini" << "Campaign.ini" << false;
    }

    void failedWriteStopsTheLaterWrites()
    {
        QFETCH(QString, blocked);
        QFETCH(QString, failing);
        QFETCH(bool, campaignWritten);
        QVERIFY(QDir().mkpath(m_game + blocked));
        const QByteArray before = "[Vornel]\r\nBulletMassFactor=7\r\n";
        // The old content can be planted only when Da2Sim.ini is not itself the blocked name,
        // since a folder then stands at that path.
        if (blocked != "Da2Sim.ini")
            writeBytes(da2Sim(), before);

        // The failure arrives as an exception, and errorOf returns its text. The text must name
        // the file that failed, with its folder.
        const QString message = errorOf([&] { writeGameProperties(m_game, Missing); });
        QCOMPARE(message, QStringLiteral("Ne peut écrire dans %1").arg(m_game + failing));
        if (campaignWritten)
            QCOMPARE(readFile(campaign()), QByteArray("[Campaign]\r\nMissions=250\r\n"));
        else
            QCOMPARE(readFile(da2Sim()), before);
    }

    // The recorded value becomes a game folder only when it names an absolute existing folder;
    // every user of it (properties, viewers, portraits) goes through this one rule.
    void gameFolderRule_data()
    {
        QTest::addColumn<QByteArray>("recorded"); // as the settings file holds it; @ stands for the test folder
        QTest::addColumn<QString>("expected");    // @ likewise

        QTest::newRow("absolute folder with separator") << QByteArray("@JEU/") << "@JEU/";
        QTest::newRow("separator added") << QByteArray("@JEU") << "@JEU/";
        // A drive letter and backslashes do not make an absolute path on the system these tests
        // expect, so a folder recorded under Windows counts as no folder.
        QTest::newRow("Windows path") << QByteArray("C:\\JEU\\") << "";
        QTest::newRow("relative folder") << QByteArray("JEU/") << "";
        QTest::newRow("missing folder") << QByteArray("@ABSENT/") << "";
        // An existing path is not enough: it has to be a folder, and the final slash in the
        // recorded text does not make it one.
        QTest::newRow("a file") << QByteArray("@fichier/") << "";
        QTest::newRow("empty") << QByteArray("") << "";
        // The settings file is UTF-8; one written by an older editor in Windows-1252 still reads.
        QTest::newRow("UTF-8 folder name") << QByteArray("@\xd0\x9f\xd1\x91\xd1\x82\xd1\x80/") << "@Пётр/";
        // The byte E7 followed by a plain letter is not valid UTF-8, which is what lets the older
        // encoding be recognised. The literal is split after \xe7 because the a that follows is a
        // hexadecimal digit and would be taken into the escape.
        QTest::newRow("Windows-1252 folder name") << QByteArray("@Fran\xe7" "ais/") << "@Français/";
    }

    void gameFolderRule()
    {
        QFETCH(QByteArray, recorded);
        QFETCH(QString, expected);
        const QString root = m_dir->path() + "/";
        // The folders must exist before the setting is read, because the rule looks at the disk.
        // ABSENT is left out for the row that needs a missing folder.
        for (const char *folder : {"JEU", "Пётр", "Français"})
            QDir().mkpath(root + QString::fromUtf8(folder));
        writeBytes(root + "fichier", "x");
        // The file is written as raw bytes so that each row controls its encoding; the test folder
        // goes in as the system encodes file names.
        writeBytes(m_editor + "VEVoduro.ini", "[Directories]\r\nRA3D=" + recorded.replace("@", QFile::encodeName(root)) + "\r\n");
        QCOMPARE(gameFolderFromSettings(m_editor), QString(expected).replace("@", root));
    }

    // The settings file takes any path the system can name, and an older Windows-1252 file becomes
    // UTF-8 as a whole when written, its other texts unchanged; the game's files stay Windows-1252.
    void settingsFileEncoding()
    {
        writeBytes(m_editor + "VEVoduro.ini", "[Directories]\r\nCampaigns=C:\\Fran\xe7" "ais\\\r\n");
        IniFile settings = editorSettings(m_editor);
        settings.writeString("Directories", "RA3D", "/jeux/Пётр/");
        // One write converts the untouched line as well: ç goes from the single byte E7 to C3 A7.
        // Leaving it would mix two encodings in one file, and neither would read it all correctly.
        QCOMPARE(readFile(m_editor + "VEVoduro.ini"),
                 QByteArray("[Directories]\r\nCampaigns=C:\\Fran\xc3\xa7" "ais\\\r\nRA3D=/jeux/\xd0\x9f\xd1\x91\xd1\x82\xd1\x80/\r\n"));
        QCOMPARE(settings.readString("Directories", "Campaigns"), QStringLiteral("C:\\Français\\"));
        QCOMPARE(settings.readString("Directories", "RA3D"), QStringLiteral("/jeux/Пётр/"));

        // An IniFile opened directly writes Windows-1252, unlike the one from editorSettings. The
        // ç is stored as one byte, while Cyrillic letters have no place in that encoding, so the
        // write is refused with an error rather than storing substitutes.
        IniFile game(da2Sim());
        game.writeString("Vornel", "Note", "Français");
        QCOMPARE(readFile(da2Sim()), QByteArray("[Vornel]\r\nNote=Fran\xe7" "ais\r\n"));
        QCOMPARE(errorOf([&] { game.writeString("Vornel", "Note", "Пётр"); }), "Ne peut écrire dans " + da2Sim());
    }

    // Nothing can be opened beneath a plain file. Reading treats that as absent files, while
    // writing fails on Campaign.ini, the first file it tries.
    void gameFolderThatIsAFile()
    {
        writeBytes(m_dir->filePath("fichier"), "x");
        const QString folder = m_dir->filePath("fichier/");
        QCOMPARE(readGameProperties(folder), Missing);
        QCOMPARE(errorOf([&] { writeGameProperties(folder, Missing); }),
                 QStringLiteral("Ne peut écrire dans %1Campaign.ini").arg(folder));
    }

    void noGameFolderMeansNoFileAtAll()
    {
        // Files in the current folder are neither read nor written.
        const QString here = m_dir->filePath("ici/");
        writeBytes(here + "Da2Sim.ini", "[Vornel]\r\nTailGunnerNoise=300\r\n");
        inFolder(here, [&] {
            // An empty folder joined to a file name would give the bare name Da2Sim.ini, which the
            // system looks up in the current folder. The planted 300 would then show up instead of
            // 160.
            QCOMPARE(readGameProperties(QString()), Missing);
            QCOMPARE(errorOf([&] { writeGameProperties(QString(), Missing); }), noGameFolder());
        });
        QVERIFY(!QFileInfo::exists(here + "Campaign.ini"));
        QCOMPARE(readFile(here + "Da2Sim.ini"), QByteArray("[Vornel]\r\nTailGunnerNoise=300\r\n"));
    }

    // The headless face.

    void cliShowsWhatTheDialogShows_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("fromSettings");
        QTest::addColumn<QByteArray>("da2Sim");
        QTest::addColumn<QJsonObject>("expected");

        // In the arguments a leading @ stands for the game folder without its final slash, so "@/"
        // and "@" test both spellings of the option.
        QTest::newRow("no game files") << QStringList{} << true << QByteArray() << toObject(Missing);
        QTest::newRow("hand-edited, clamped and hexadecimal")
            << QStringList{} << true << HandEditedDa2Sim << toObject(props({500, 800, 800, 180, 160, 800, 180, 0, 0, 250}));
        QTest::newRow("--game-folder with separator") << QStringList{"--game-folder", "@/"} << false
                                                      << QByteArray("[Vornel]\nBunny=7\n")
                                                      << toObject(props({180, 160, 800, 180, 160, 800, 180, 1, 0, 250}));
        QTest::newRow("--game-folder without separator") << QStringList{"--game-folder", "@"} << false
                                                         << QByteArray("[Controls]\nRudderIsThirdAxis=2\n")
                                                         << toObject(props({180, 160, 800, 180, 160, 800, 180, 0, 1, 250}));
    }

    void cliShowsWhatTheDialogShows()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, fromSettings);
        QFETCH(QByteArray, da2Sim);
        QFETCH(QJsonObject, expected);
        if (fromSettings)
            recordGameFolder(m_game);
        else
            recordGameFolder(m_dir->filePath("ailleurs/")); // the option wins over the settings file
        // The fetched variable hides the member function of the same name, hence the this->
        // wherever the path is wanted.
        if (!da2Sim.isEmpty())
            writeBytes(this->da2Sim(), da2Sim);
        const QString folder = QDir(m_game).absolutePath();
        args.replaceInStrings(QRegularExpression("^@"), folder);
        const CliResult r = runCli(QStringList{"properties"} + args, m_editor);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.json(), expected);
        // Guards the count itself, since the expected object is built from the same table as the
        // settings.
        QCOMPARE(r.json().keys().size(), 10);
        // Showing the values must not write: an absent file stays absent and a present one keeps
        // its bytes, even when its values were clamped for display.
        if (da2Sim.isEmpty())
            QVERIFY(!QFileInfo::exists(this->da2Sim()));
        else
            QCOMPARE(readFile(this->da2Sim()), da2Sim);
    }

    // A hand-edited game folder that is not usable: nothing is written anywhere, with the notice.
    void cliUnusableGameFolder_data()
    {
        QTest::addColumn<QString>("recorded");
        QTest::newRow("Windows path") << "C:\\JEU\\";
        QTest::newRow("relative folder") << "demo";
    }

    void cliUnusableGameFolder()
    {
        QFETCH(QString, recorded);
        recordGameFolder(recorded);
        // The command runs from an empty folder because that is where a wrong path would land:
        // "demo" would resolve below it, and on Unix "C:\JEU\Campaign.ini" is just an odd file
        // name there. Hidden entries are listed too, so a leftover would also be seen.
        const QString here = m_dir->filePath("ici/");
        QDir().mkpath(here);
        CliResult r;
        inFolder(here, [&] { r = runCli({"properties", "--set", "Missions=9"}, m_editor); });
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err.trimmed(), noGameFolder());
        QCOMPARE(QDir(here).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
    }

    void cliGameFolderWithoutSeparator()
    {
        recordGameFolder(QDir(m_game).absolutePath()); // no final separator
        const CliResult r = runCli({"properties", "--set", "Missions=9"}, m_editor);
        QCOMPARE(r.code, 0);
        QCOMPARE(IniFile(campaign()).readString("Campaign", "Missions"), QStringLiteral("9"));
        // Joining the folder and the file name without a separator would create JEUCampaign.ini
        // beside the game folder.
        QVERIFY(!QFileInfo::exists(m_dir->filePath("JEUCampaign.ini")));
    }

    void cliSetWritesAsOkDoes()
    {
        recordGameFolder(m_game);
        writeBytes(da2Sim(), HandEditedDa2Sim);
        // Values given on the command line follow the same limits as those read from a file: 0x1F4
        // becomes 500, 400 becomes 250, 7 ticks the box and -3 becomes 1. The key bunny is
        // accepted in lower case.
        const CliResult r = runCli({"properties", "--set", "TailGunnerBase=0x1F4", "--set", "Missions=400", "--set",
                                 "bunny=7", "--set", "GroundGunnerNoise=-3"},
                                m_editor);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err, QString());
        // The settings not named on the command line come from the existing file, such as 500 and
        // 800 in the first two places, and not from the missing values.
        const GameProperties written = props({500, 800, 500, 180, 1, 800, 180, 1, 0, 250});
        // The command prints what was stored after clamping, not what was asked for.
        QCOMPARE(r.json(), toObject(written));
        QCOMPARE(readGameProperties(m_game), written);
        QCOMPARE(readFile(campaign()), QByteArray("[Campaign]\r\nMissions=250\r\n"));
        const QByteArray after = readFile(da2Sim());
        // The same bytes as the dialog's OK leaves: unrelated lines kept, every key written.
        QVERIFY(after.startsWith("; réglages faits à la main\r\n[Graphics]\r\nResolution=1024x768\r\n\r\n[Vornel]\r\n"
                                 "tailgunnernoise = 800\r\n; la masse des balles\r\nBulletMassFactor=500\r\n"
                                 "Gravity=981\r\nTailGunnerBase=500\r\n"));
        QVERIFY(after.contains("[Sound]\r\nVolume=7\r\nRudderIsThirdAxis=1\r\n"));
        QVERIFY(after.endsWith("[Controls]\r\nRudderIsThirdAxis=0\r\n"));
        QVERIFY(after.contains("Bunny=1\r\n"));
    }

    // Code 1 means a well-formed command with an unknown key or a bad value; code 2 means the
    // command line itself is wrong. Unlike a file, where bad text quietly reads as the missing
    // value, the command refuses it.
    void cliRefusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("firstLine");

        // A valid setting comes before the bad one to show that all are checked before anything is
        // written: Missions must not become 10.
        QTest::newRow("unknown key") << QStringList{"--set", "Missions=10", "--set", "Gravity=9"} << 1
                                     << QStringLiteral("Paramètre inconnu : Gravity");
        QTest::newRow("not an integer") << QStringList{"--set", "Missions=10", "--set", "Bunny=oui"} << 1
                                        << QStringLiteral("'oui' n'est pas une valeur entière correcte");
        QTest::newRow("decimal point") << QStringList{"--set", "TailGunnerBase=1.5"} << 1
                                       << QStringLiteral("'1.5' n'est pas une valeur entière correcte");
        QTest::newRow("empty value") << QStringList{"--set", "TailGunnerBase="} << 1
                                     << QStringLiteral("'' n'est pas une valeur entière correcte");
        QTest::newRow("no equals sign") << QStringList{"--set", "Bunny"} << 2
                                        << QStringLiteral("L'option --set attend CLÉ=VALEUR : Bunny");
        QTest::newRow("--set without value") << QStringList{"--set"} << 2
                                             << QStringLiteral("L'option --set attend une valeur.");
        QTest::newRow("unknown option") << QStringList{"--force"} << 2 << QStringLiteral("Option inconnue : --force");
        QTest::newRow("stray argument") << QStringList{"Da2Sim.ini"} << 2
                                        << QStringLiteral("Nombre d'arguments incorrect.");
    }

    void cliRefusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, firstLine);
        recordGameFolder(m_game);
        writeBytes(campaign(), "[Campaign]\nMissions=5\n");
        const CliResult r = runCli(QStringList{"properties"} + args, m_editor);
        QCOMPARE(r.code, code);
        QCOMPARE(r.out, QString());
        // Only the first line is compared, because with code 2 a usage text naming the command
        // comes along in the error output.
        QCOMPARE(r.err.section('\n', 0, 0), firstLine);
        if (code == 2)
            QVERIFY(r.err.contains("vazavod-cli properties"));
        QCOMPARE(readFile(campaign()), QByteArray("[Campaign]\nMissions=5\n"));
        QVERIFY(!QFileInfo::exists(da2Sim()));
    }

    void cliWithoutGameFolder()
    {
        const QString here = m_dir->filePath("ici/");
        writeBytes(here + "Campaign.ini", "[Campaign]\nMissions=5\n");
        // Without a game folder, showing still succeeds: the missing values go to the output and
        // the notice to the error output. Setting a value has nowhere to go, so it fails with code
        // 1 and prints no values. The Missions=5 in the current folder must not appear in either
        // case.
        inFolder(here, [&] {
            CliResult r = runCli({"properties"}, m_editor);
            QCOMPARE(r.code, 0);
            QCOMPARE(r.json(), toObject(Missing));
            QCOMPARE(r.err.trimmed(), noGameFolder());

            r = runCli({"properties", "--set", "Missions=10"}, m_editor);
            QCOMPARE(r.code, 1);
            QCOMPARE(r.out, QString());
            QCOMPARE(r.err.trimmed(), noGameFolder());
        });
        QCOMPARE(QDir(here).entryList(QDir::Files), QStringList{"Campaign.ini"});
        QCOMPARE(readFile(here + "Campaign.ini"), QByteArray("[Campaign]\nMissions=5\n"));
    }

    void cliFailedWrite_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<bool>("campaignWritten");
        QTest::newRow("Da2Sim.ini is a folder") << "Da2Sim.ini" << true;
        QTest::newRow("Campaign.ini is a folder") << "Campaign.ini" << false;
    }

    void cliFailedWrite()
    {
        QFETCH(QString, blocked);
        QFETCH(bool, campaignWritten);
        recordGameFolder(m_game);
        QVERIFY(QDir().mkpath(m_game + blocked));
        // Only Missions is changed, yet both files are written, so a blocked Da2Sim.ini fails the
        // command after Campaign.ini already holds 10. That change is not rolled back, and no
        // values are printed.
        const CliResult r = runCli({"properties", "--set", "Missions=10"}, m_editor);
        QCOMPARE(r.code, 1);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err.trimmed(), QStringLiteral("Ne peut écrire dans %1").arg(m_game + blocked));
        if (campaignWritten)
            QCOMPARE(readFile(campaign()), QByteArray("[Campaign]\r\nMissions=10\r\n"));
        else
            QVERIFY(!QFileInfo::exists(da2Sim()));
    }
};

// The tests need only a core application, so they run without a display.
QTEST_GUILESS_MAIN(TestGameProperties)
#include "tst_gameproperties.moc"
