/*
 * Checks how the ten game settings are read from and written to Da2Sim.ini and Campaign.ini, and
 * how the game folder is found through the editor's VEVoduro.ini. Every test works in a throwaway
 * folder that init makes afresh, so tests share no files and can run in any order. Most tests put
 * raw bytes on disk, call the function under test, then compare either the whole set of settings
 * or the exact bytes left behind. Missing, the settings read when no file exists, is the baseline
 * for both reads and writes. Writes go to Campaign.ini first and Da2Sim.ini after it, which the
 * failure tests depend on.
 */
#include "campaign/error.h"
#include "campaign/gameproperties.h"
#include "campaign/inifile.h"
#include "gamefolder.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace vz;
using vz::test::errorOf;
using vz::test::HandEditedDa2Sim;
using vz::test::inFolder;
using vz::test::Missing;
using vz::test::props;
using vz::test::readFile;
using vz::test::writeBytes;

class TestGameProperties : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::GameFolder> m_folder;

private slots:
    void initTestCase() { test::pinFrenchLocale(); }

    // Qt Test calls this before each test function and again before each data row, so a file
    // written by one row is gone by the next. Assigning the new folder destroys the previous one.
    void init() { m_folder = std::make_unique<test::GameFolder>(); }

    void tableHoldsTheGameValues()
    {
        // The accuracy and aim correction keys: missing values and default buttons cross over.
        const auto &noise = gameSettingInfo(GameSetting::TailGunnerNoise);
        // The two pairs are opposite on purpose: noise is 160 when missing with a default button
        // of 180, convergence is 180 when missing with a default button of 160. Making them agree
        // would also break the readOneValue rows that fall back to 160 and 180.
        QCOMPARE(noise.whenMissing, 160);
        QCOMPARE(noise.defaultButton, 180);
        const auto &convergence = gameSettingInfo(GameSetting::GroundGunnerConvergence);
        QCOMPARE(convergence.whenMissing, 180);
        QCOMPARE(convergence.defaultButton, 160);
        QCOMPARE(gameSettingInfo(GameSetting::RudderIsThirdAxis).section, "Controls");
        QCOMPARE(gameSettingInfo(GameSetting::Missions).file, "Campaign.ini");
        // The lookup ignores case, so "bunny" finds Bunny. Gravity does occur as a key in the
        // game's [Vornel] section, but it is not a setting of the table and gives nullopt.
        QCOMPARE(gameSettingByKey("bunny"), std::optional(GameSetting::Bunny));
        QCOMPARE(gameSettingByKey("Gravity"), std::nullopt);
    }

    void readWithoutFiles()
    {
        QCOMPARE(readGameProperties(m_folder->game), Missing);
        // Reading must leave no trace: a missing file stays missing instead of being created with
        // the fallback values.
        QVERIFY(!QFileInfo::exists(m_folder->da2Sim()));
        QVERIFY(!QFileInfo::exists(m_folder->campaign()));
    }

    // clang-format off
    void readOneValue_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("expected");

        // The setting travels through the table as an int, and readOneValue casts it back to
        // GameSetting.
        auto row = [](const char *name, const char *file, const QByteArray &content, GameSetting s, int expected) {
            QTest::newRow(name) << QString::fromLatin1(file) << content << int(s) << expected;
        };
        row("in range", "Da2Sim.ini", "[Vornel]\nTailGunnerNoise=321\n", GameSetting::TailGunnerNoise, 321);
        row("one stays one", "Da2Sim.ini", "[Vornel]\nTailGunnerNoise=1\n", GameSetting::TailGunnerNoise, 1);
        // A number that parses but lies out of range is clamped, not replaced by the missing
        // value: 5000 becomes 800 here, and 0 or -40 becomes 1 in the rows below.
        row("above maximum", "Da2Sim.ini", "[Vornel]\nTailGunnerNoise=5000\n", GameSetting::TailGunnerNoise, 800);
        row("zero gives one", "Da2Sim.ini", "[Vornel]\nBulletMassFactor=0\n", GameSetting::BulletMassFactor, 1);
        row("negative gives one", "Da2Sim.ini", "[Vornel]\nBulletMassFactor=-40\n", GameSetting::BulletMassFactor, 1);
        row("hex 0x", "Da2Sim.ini", "[Vornel]\nTailGunnerBase=0x1F4\n", GameSetting::TailGunnerBase, 500);
        row("hex 0X lower digits", "Da2Sim.ini", "[Vornel]\nTailGunnerBase=0X1f4\n", GameSetting::TailGunnerBase, 500);
        row("hex dollar", "Da2Sim.ini", "[Vornel]\nGroundGunnerBase=$1F4\n", GameSetting::GroundGunnerBase, 500);
        // Eight hex digits are taken as a 32-bit pattern, so $FFFFFFFF is -1, which the lower
        // limit then raises to 1. It counts as a valid number, so the missing value plays no part.
        row("hex all ones is -1", "Da2Sim.ini", "[Vornel]\nGroundGunnerBase=$FFFFFFFF\n", GameSetting::GroundGunnerBase, 1);
        // Text that is not a whole number as it stands counts as missing. Thus "12abc" gives 160
        // and not 12, and "1.5" gives 180 and not 1.
        row("words give missing value", "Da2Sim.ini", "[Vornel]\nTailGunnerBase=beaucoup\n", GameSetting::TailGunnerBase, 800);
        row("trailing letters", "Da2Sim.ini", "[Vornel]\nTailGunnerNoise=12abc\n", GameSetting::TailGunnerNoise, 160);
        row("decimal point", "Da2Sim.ini", "[Vornel]\nTailGunnerConvergence=1.5\n", GameSetting::TailGunnerConvergence, 180);
        row("empty value", "Da2Sim.ini", "[Vornel]\nGroundGunnerNoise=\n", GameSetting::GroundGunnerNoise, 160);
        // 99999999999 does not fit in 32 bits, so it fails to parse and gives the missing value
        // 180. It is not clamped to the maximum the way 5000 is.
        row("beyond 32 bits", "Da2Sim.ini", "[Vornel]\nGroundGunnerConvergence=99999999999\n",
            GameSetting::GroundGunnerConvergence, 180);
        row("names in any case", "Da2Sim.ini", "[VORNEL]\ngroundgunnernoise=300\n", GameSetting::GroundGunnerNoise, 300);
        row("blanks around", "Da2Sim.ini", "[ Vornel ]\n  GroundGunnerNoise  =  300  \n", GameSetting::GroundGunnerNoise, 300);
        // A check box has no lower limit of 1: any number other than zero reads as 1, zero stays
        // 0, and text that does not parse gives 0.
        row("check box seven is ticked", "Da2Sim.ini", "[Vornel]\nBunny=7\n", GameSetting::Bunny, 1);
        row("check box negative is ticked", "Da2Sim.ini", "[Vornel]\nBunny=-1\n", GameSetting::Bunny, 1);
        row("check box zero", "Da2Sim.ini", "[Vornel]\nBunny=0\n", GameSetting::Bunny, 0);
        row("check box not a number", "Da2Sim.ini", "[Vornel]\nBunny=oui\n", GameSetting::Bunny, 0);
        row("rudder in Controls", "Da2Sim.ini", "[Controls]\nRudderIsThirdAxis=1\n", GameSetting::RudderIsThirdAxis, 1);
        // A setting is looked up only in its own section and its own file. This row and the
        // similar ones below hold a well-formed key in the wrong place, which must read as
        // missing.
        row("rudder in the wrong section", "Da2Sim.ini", "[Vornel]\nRudderIsThirdAxis=1\n",
            GameSetting::RudderIsThirdAxis, 0);
        row("gunner key in Controls", "Da2Sim.ini", "[Controls]\nTailGunnerNoise=300\n", GameSetting::TailGunnerNoise, 160);
        row("first of a repeated key", "Da2Sim.ini", "[Vornel]\nTailGunnerNoise=300\nTailGunnerNoise=400\n",
            GameSetting::TailGunnerNoise, 300);
        row("missions", "Campaign.ini", "[Campaign]\nMissions=42\n", GameSetting::Missions, 42);
        // 250 is both the maximum and the missing value of Missions. Here 300 is clamped to it; in
        // the next row the key sits in the wrong file and the missing value applies.
        row("missions above maximum", "Campaign.ini", "[Campaign]\nMissions=300\n", GameSetting::Missions, 250);
        row("missions in the wrong file", "Da2Sim.ini", "[Campaign]\nMissions=42\n", GameSetting::Missions, 250);
        row("gunner key in the wrong file", "Campaign.ini", "[Vornel]\nTailGunnerNoise=300\n",
            GameSetting::TailGunnerNoise, 160);
    }
    // clang-format on

    void readOneValue()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(int, setting);
        QFETCH(int, expected);
        writeBytes(m_folder->game + file, content);
        const GameProperties read = readGameProperties(m_folder->game);
        // The expected set starts as Missing with one setting changed, and the whole set is
        // compared. A line that leaked into another setting would fail the row too.
        GameProperties want = Missing;
        want[GameSetting(setting)] = expected;
        QCOMPARE(read, want);
    }

    void gameFolderFromTheEditorSettings()
    {
        // The answer is empty while there is no settings file, and still empty when the file lacks
        // the folder entry. Only the third step records a folder, with its section and key in
        // lower case to show that case does not matter.
        QCOMPARE(gameFolderFromSettings(m_folder->editor), QString());
        writeBytes(m_folder->editor + "VEVoduro.ini", "[Last Files]\r\nCampaign=campgn01.dat\r\n");
        QCOMPARE(gameFolderFromSettings(m_folder->editor), QString());
        writeBytes(m_folder->editor + "VEVoduro.ini",
                   "[directories]\r\nCampaigns=C:\\X\\\r\nra3d=" + m_folder->game.toUtf8() + "\r\n");
        QCOMPARE(gameFolderFromSettings(m_folder->editor), m_folder->game);
    }

    void writeCreatesFilesAndSections()
    {
        // The values follow the order of the Da2Sim.ini keys below, with Missions last. Most of
        // them differ from each other, so two swapped settings would show in the bytes.
        const GameProperties p = props({3000, 1, 2, 3, 4, 5, 6, 1, 0, 17});
        writeGameProperties(m_folder->game, p);
        QCOMPARE(readFile(m_folder->campaign()), QByteArray("[Campaign]\r\nMissions=17\r\n"));
        // Keys come in the order of writing.
        QCOMPARE(readFile(m_folder->da2Sim()),
                 QByteArray("[Vornel]\r\n"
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
        // Reading back gives the same set, so no value here is clamped; 3000 therefore lies within
        // the range of BulletMassFactor.
        QCOMPARE(readGameProperties(m_folder->game), p);
    }

    void writeKeepsEverythingElse()
    {
        writeBytes(m_folder->da2Sim(), HandEditedDa2Sim);
        // This file uses LF line ends, a hex number and a second Missions in another section. The
        // write must keep the LF, turn $10 into 16 and leave the 9 alone.
        writeBytes(m_folder->campaign(), "[Campaign]\nLength=3\nMissions=$10\n[Other]\nMissions=9\n");
        const GameProperties shown = readGameProperties(m_folder->game);
        QCOMPARE(shown, props({500, 800, 800, 180, 160, 800, 180, 0, 0, 16}));
        // Writing back exactly what was read still changes text: clamped, hex and missing values
        // are stored as the plain numbers that were read.
        writeGameProperties(m_folder->game, shown);
        QCOMPARE(readFile(m_folder->campaign()),
                 QByteArray("[Campaign]\nLength=3\nMissions=16\n[Other]\nMissions=9\n"));
        // Keys already present keep their place, spelling and blanks, as in "tailgunnernoise =
        // 800". Absent keys follow the last key of [Vornel], before its blank line.
        // RudderIsThirdAxis under [Sound] does not count, so it stays at 1 and a new [Controls]
        // section holds the 0.
        QCOMPARE(readFile(m_folder->da2Sim()),
                 QByteArray("; réglages faits à la main\r\n"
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

    void failedWriteStopsTheLaterWrites_data() { test::partialWriteRows(); }

    void failedWriteStopsTheLaterWrites()
    {
        // The blocked column is a file name inside the game folder, and campaignWritten tells
        // whether Campaign.ini got its new content before the failure.
        QFETCH(QString, blocked);
        QFETCH(bool, campaignWritten);
        test::blockForPartialWrite(*m_folder, blocked);

        const QString message = errorOf([&] { writeGameProperties(m_folder->game, Missing); });
        // The message names the file that failed, not the folder. The 250 passed below is the
        // Missions value of Missing, the set being written.
        QCOMPARE(message, QStringLiteral("Ne peut écrire dans %1").arg(m_folder->game + blocked));
        test::checkPartialWrite(*m_folder, campaignWritten, 250);
    }

    // The recorded value becomes a game folder only when it names an absolute existing folder;
    // every user of it (properties, viewers, portraits) goes through this one rule.
    // clang-format off
    void gameFolderRule_data()
    {
        QTest::addColumn<QByteArray>("recorded"); // as the settings file holds it; @ stands for the test folder
        QTest::addColumn<QString>("expected");    // @ likewise

        QTest::newRow("absolute folder with separator") << QByteArray("@JEU/") << "@JEU/";
        QTest::newRow("separator added") << QByteArray("@JEU") << "@JEU/";
        // Outside Windows a path that starts with a drive letter is not absolute, so it is refused
        // like the relative folder below.
        QTest::newRow("Windows path") << QByteArray("C:\\JEU\\") << "";
        QTest::newRow("relative folder") << QByteArray("JEU/") << "";
        QTest::newRow("missing folder") << QByteArray("@ABSENT/") << "";
        QTest::newRow("a file") << QByteArray("@fichier/") << "";
        QTest::newRow("empty") << QByteArray("") << "";
        // The settings file is UTF-8; one written by an older editor in Windows-1252 still reads.
        QTest::newRow("UTF-8 folder name") << QByteArray("@\xd0\x9f\xd1\x91\xd1\x82\xd1\x80/") << "@Пётр/";
        // The literal is split because a hex escape takes every hex digit that follows, and the
        // "a" of "ais" is one. The byte E7 followed by "a" is not valid UTF-8, which makes the
        // line read as Windows-1252.
        QTest::newRow("Windows-1252 folder name") << QByteArray("@Fran\xe7" "ais/") << "@Français/";
    }
    // clang-format on

    void gameFolderRule()
    {
        QFETCH(QByteArray, recorded);
        QFETCH(QString, expected);
        const QString root = m_folder->path() + "/";
        // The folder ABSENT is deliberately not made, and "fichier" below is made as a plain file,
        // so those two rows fail for different reasons.
        for (const char *folder : {"JEU", "Пётр", "Français"})
            QDir().mkpath(root + QString::fromUtf8(folder));
        writeBytes(root + "fichier", "x");
        writeBytes(m_folder->editor + "VEVoduro.ini",
                   "[Directories]\r\nRA3D=" + recorded.replace("@", QFile::encodeName(root)) + "\r\n");
        // Rows that expect an empty answer hold no @, so the replacement leaves them empty.
        QCOMPARE(gameFolderFromSettings(m_folder->editor), QString(expected).replace("@", root));
    }

    // The settings file takes any path the system can name in UTF-8, and a line an older editor wrote
    // in Windows-1252 still reads and is left as it is; the game's files stay Windows-1252.
    void settingsFileEncoding()
    {
        writeBytes(m_folder->editor + "VEVoduro.ini",
                   "[Directories]\r\nCampaigns=C:\\Fran\xe7"
                   "ais\\\r\n");
        IniFile settings = editorSettings(m_folder->editor);
        settings.writeString("Directories", "RA3D", "/jeux/Пётр/");
        // The old line keeps its single byte E7 while the new line is written in UTF-8, so one
        // file holds both encodings and each line must be decoded by itself.
        QCOMPARE(readFile(m_folder->editor + "VEVoduro.ini"),
                 QByteArray("[Directories]\r\nCampaigns=C:\\Fran\xe7"
                            "ais\\\r\nRA3D=/jeux/\xd0\x9f\xd1\x91\xd1\x82\xd1\x80/\r\n"));
        QCOMPARE(settings.readString("Directories", "Campaigns"), QStringLiteral("C:\\Français\\"));
        QCOMPARE(settings.readString("Directories", "RA3D"), QStringLiteral("/jeux/Пётр/"));

        IniFile game(m_folder->da2Sim());
        game.writeString("Vornel", "Note", "Français");
        QCOMPARE(readFile(m_folder->da2Sim()),
                 QByteArray("[Vornel]\r\nNote=Fran\xe7"
                            "ais\r\n"));
        // Cyrillic letters have no Windows-1252 form, so the write is refused with the usual
        // message instead of storing substitutes.
        QCOMPARE(errorOf([&] { game.writeString("Vornel", "Note", "Пётр"); }),
                 "Ne peut écrire dans " + m_folder->da2Sim());
    }

    void gameFolderThatIsAFile()
    {
        writeBytes(m_folder->filePath("fichier"), "x");
        // With the trailing separator, adding a file name gives a path below a regular file, where
        // nothing can be opened or created.
        const QString folder = m_folder->filePath("fichier/");
        QCOMPARE(readGameProperties(folder), Missing);
        // Campaign.ini is named because it is written first; the failure ends the call before
        // Da2Sim.ini is tried.
        QCOMPARE(errorOf([&] { writeGameProperties(folder, Missing); }),
                 QStringLiteral("Ne peut écrire dans %1Campaign.ini").arg(folder));
    }

    void noGameFolderMeansNoFileAtAll()
    {
        // Files in the current folder are neither read nor written.
        const QString here = m_folder->filePath("ici/");
        // This file is a decoy. An empty folder name joined to "Da2Sim.ini" gives a relative path,
        // which would find this file in the current folder and return 300 instead of the missing
        // value 160.
        writeBytes(here + "Da2Sim.ini", "[Vornel]\r\nTailGunnerNoise=300\r\n");
        inFolder(here, [&] {
            QCOMPARE(readGameProperties(QString()), Missing);
            QCOMPARE(errorOf([&] { writeGameProperties(QString(), Missing); }), noGameFolder());
        });
        QVERIFY(!QFileInfo::exists(here + "Campaign.ini"));
        QCOMPARE(readFile(here + "Da2Sim.ini"), QByteArray("[Vornel]\r\nTailGunnerNoise=300\r\n"));
    }
};

// The GUI-less main creates only a QCoreApplication, so no display is needed. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestGameProperties)
#include "tst_gameproperties.moc"
