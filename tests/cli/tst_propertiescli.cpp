/*
 * Runs the `properties` command against a throwaway game folder and compares its exit code, both
 * output streams and the bytes left on disk with what is expected. Without `--set` the command
 * prints the settings as JSON and writes nothing; with it, it writes Campaign.ini and Da2Sim.ini
 * and prints the resulting values. A test first records a game folder in the settings, or leaves
 * that out on purpose, then lays the INI files and only then starts the command. Refused runs must
 * leave standard output empty and existing files unchanged.
 */
#include "campaign/gameproperties.h"
#include "campaign/inifile.h"
#include "gamefolder.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace vz;
using vz::test::CliResult;
using vz::test::HandEditedDa2Sim;
using vz::test::inFolder;
using vz::test::Missing;
using vz::test::props;
using vz::test::readFile;
using vz::test::runCli;
using vz::test::writeBytes;

namespace {

// Turns a set of properties into the JSON the command should print, with the INI key as name and
// the value as an integer. Names come from gameSettings(), so a test does not spell them out; the
// price is that a setting missing from that table would be missing here too.
QJsonObject toObject(const GameProperties &p)
{
    QJsonObject o;
    for (const GameSettingInfo &info : gameSettings())
        o.insert(QLatin1String(info.key), p[info.setting]);
    return o;
}

} // namespace

// vazavod-cli properties: what the properties dialog shows and writes, headless.
class TestPropertiesCli : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::GameFolder> m_folder;

private slots:
    void initTestCase() { test::pinFrenchLocale(); }

    // Runs before each data row as well as each plain test, so files written by one row are never
    // seen by the next.
    void init() { m_folder = std::make_unique<test::GameFolder>(); }

    // clang-format off
    void cliShowsWhatTheDialogShows_data()
    {
        // A leading "@" stands for the game folder, whose path is known only once the test runs.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("fromSettings");
        // Empty means that Da2Sim.ini is not created at all, which is not the same as an empty
        // file.
        QTest::addColumn<QByteArray>("da2Sim");
        QTest::addColumn<QJsonObject>("expected");

        QTest::newRow("no game files") << QStringList{} << true << QByteArray() << toObject(Missing);
        QTest::newRow("hand-edited, clamped and hexadecimal")
            << QStringList{} << true << HandEditedDa2Sim << toObject(props({500, 800, 800, 180, 160, 800, 180, 0, 0, 250}));
        // Bunny is a switch: 7 in the file must be shown as 1, the eighth value, while absent keys
        // show their defaults.
        QTest::newRow("--game-folder with separator") << QStringList{"--game-folder", "@/"} << false
                                                      << QByteArray("[Vornel]\nBunny=7\n")
                                                      << toObject(props({180, 160, 800, 180, 160, 800, 180, 1, 0, 250}));
        // The same folder without its final separator must be found too. RudderIsThirdAxis=2 is
        // shown as 1, the ninth value.
        QTest::newRow("--game-folder without separator") << QStringList{"--game-folder", "@"} << false
                                                         << QByteArray("[Controls]\nRudderIsThirdAxis=2\n")
                                                         << toObject(props({180, 160, 800, 180, 160, 800, 180, 0, 1, 250}));
    }
    // clang-format on

    void cliShowsWhatTheDialogShows()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, fromSettings);
        QFETCH(QByteArray, da2Sim);
        QFETCH(QJsonObject, expected);
        if (fromSettings)
            m_folder->record(m_folder->game);
        else
            m_folder->record(m_folder->filePath("ailleurs/")); // the option wins over the settings file
        if (!da2Sim.isEmpty())
            writeBytes(m_folder->da2Sim(), da2Sim);
        // absolutePath() gives no trailing separator, so the row alone decides whether the
        // argument ends in one: "@/" does, "@" does not.
        const QString folder = QDir(m_folder->game).absolutePath();
        // The pattern is anchored, so only an "@" that begins an argument is replaced, and
        // "--game-folder" itself passes through unchanged.
        args.replaceInStrings(QRegularExpression("^@"), folder);
        const CliResult r = runCli(QStringList{"properties"} + args, m_folder->editor);
        QCOMPARE(r.code, 0);
        // Missing game files are not worth a notice: the defaults are shown with error output
        // empty.
        QCOMPARE(r.err, QString());
        QCOMPARE(r.json(), expected);
        // The expected object is built from gameSettings(), so a setting dropped from that table
        // could vanish from both sides of the comparison above. The fixed count catches that.
        QCOMPARE(r.json().keys().size(), 10);
        // Showing is read-only: an absent file must not appear, and a hand-edited one must keep
        // its bytes even where the values shown were clamped.
        if (da2Sim.isEmpty())
            QVERIFY(!QFileInfo::exists(m_folder->da2Sim()));
        else
            QCOMPARE(readFile(m_folder->da2Sim()), da2Sim);
    }

    // A hand-edited game folder that is not usable: nothing is written anywhere, with the notice.
    // clang-format off
    void cliUnusableGameFolder_data()
    {
        // The folder exactly as a user could have typed it in the settings file, not resolved
        // first.
        QTest::addColumn<QString>("recorded");
        QTest::newRow("Windows path") << "C:\\JEU\\";
        QTest::newRow("relative folder") << "demo";
    }
    // clang-format on

    void cliUnusableGameFolder()
    {
        QFETCH(QString, recorded);
        m_folder->record(recorded);
        // An empty working folder for the command: if the recorded name were taken as relative to
        // the current folder, whatever got written would show up here.
        const QString here = m_folder->filePath("ici/");
        QDir().mkpath(here);
        CliResult r;
        inFolder(here, [&] { r = runCli({"properties", "--set", "Missions=9"}, m_folder->editor); });
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err.trimmed(), noGameFolder());
        // Hidden entries and folders count too, so neither a stray "demo" folder nor a temporary
        // file goes unnoticed.
        QCOMPARE(QDir(here).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        // Files only, because the folder made above for the run is itself an entry at this level.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList());
    }

    // Joining folder and file name without adding the separator would write JEUCampaign.ini beside
    // the game folder instead of Campaign.ini inside it. Both sides are checked: the value is in
    // the right file and the wrong one does not exist.
    void cliGameFolderWithoutSeparator()
    {
        m_folder->record(QDir(m_folder->game).absolutePath()); // no final separator
        const CliResult r = runCli({"properties", "--set", "Missions=9"}, m_folder->editor);
        QCOMPARE(r.code, 0);
        QCOMPARE(IniFile(m_folder->campaign()).readString("Campaign", "Missions"), QStringLiteral("9"));
        QVERIFY(!QFileInfo::exists(m_folder->filePath("JEUCampaign.ini")));
    }

    // Several `--set` options are applied in one run over a hand-edited file. Values are
    // normalised, not refused, when they are integers out of range: 0x1F4 is read as 500,
    // Missions=400 is lowered to 250, bunny=7 becomes 1 and GroundGunnerNoise=-3 is raised to 1.
    // The key "bunny" also shows that case does not matter.
    void cliSetWritesAsOkDoes()
    {
        m_folder->record(m_folder->game);
        writeBytes(m_folder->da2Sim(), HandEditedDa2Sim);
        const CliResult r = runCli({"properties", "--set", "TailGunnerBase=0x1F4", "--set", "Missions=400", "--set",
                                    "bunny=7", "--set", "GroundGunnerNoise=-3"},
                                   m_folder->editor);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err, QString());
        // Against the values shown for the same file without options, the third goes from 800 to
        // 500, the fifth from 160 to 1 and the eighth from 0 to 1; the others stay.
        const GameProperties written = props({500, 800, 500, 180, 1, 800, 180, 1, 0, 250});
        QCOMPARE(r.json(), toObject(written));
        // Read back from disk, so that the printed JSON cannot merely echo what was asked.
        QCOMPARE(readGameProperties(m_folder->game), written);
        // Campaign.ini did not exist before: it is created with its section, CRLF line ends and
        // the clamped value.
        QCOMPARE(readFile(m_folder->campaign()), QByteArray("[Campaign]\r\nMissions=250\r\n"));
        const QByteArray after = readFile(m_folder->da2Sim());
        // The same bytes as the dialog's OK leaves: unrelated lines kept, every key written.
        QVERIFY(after.startsWith("; réglages faits à la main\r\n[Graphics]\r\nResolution=1024x768\r\n\r\n[Vornel]\r\n"
                                 "tailgunnernoise = 800\r\n; la masse des balles\r\nBulletMassFactor=500\r\n"
                                 "Gravity=981\r\nTailGunnerBase=500\r\n"));
        // The same key name under another section is not the setting. It keeps its 1 here, while
        // the real one is written as 0 under [Controls].
        QVERIFY(after.contains("[Sound]\r\nVolume=7\r\nRudderIsThirdAxis=1\r\n"));
        QVERIFY(after.endsWith("[Controls]\r\nRudderIsThirdAxis=0\r\n"));
        QVERIFY(after.contains("Bunny=1\r\n"));
    }

    // clang-format off
    void cliRefusals_data()
    {
        QTest::addColumn<QStringList>("args");
        // 1 is for a request that was understood but refused, such as an unknown key or a bad
        // value; 2 is for a command line of the wrong form.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("firstLine");

        // A valid Missions=10 comes before the bad option, so the row also proves that nothing is
        // applied until all options have been accepted.
        QTest::newRow("unknown key") << QStringList{"--set", "Missions=10", "--set", "Gravity=9"} << 1
                                     << QStringLiteral("Paramètre inconnu : Gravity");
        QTest::newRow("not an integer") << QStringList{"--set", "Missions=10", "--set", "Bunny=oui"} << 1
                                        << QStringLiteral("'oui' n'est pas une valeur entière correcte");
        QTest::newRow("decimal point") << QStringList{"--set", "TailGunnerBase=1.5"} << 1
                                       << QStringLiteral("'1.5' n'est pas une valeur entière correcte");
        // An empty value is refused like any other text that is no integer; it neither counts as 0
        // nor removes the key.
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
    // clang-format on

    void cliRefusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, firstLine);
        m_folder->record(m_folder->game);
        // Short LF line ends and a value other than 10: a rewrite by a refused run would show in
        // the bytes.
        writeBytes(m_folder->campaign(), "[Campaign]\nMissions=5\n");
        const CliResult r = runCli(QStringList{"properties"} + args, m_folder->editor);
        QCOMPARE(r.code, code);
        QCOMPARE(r.out, QString());
        // Only the first line is compared, since a command line of the wrong form is followed by
        // the usage text.
        QCOMPARE(r.err.section('\n', 0, 0), firstLine);
        if (code == 2)
            QVERIFY(r.err.contains("vazavod-cli properties"));
        QCOMPARE(readFile(m_folder->campaign()), QByteArray("[Campaign]\nMissions=5\n"));
        QVERIFY(!QFileInfo::exists(m_folder->da2Sim()));
    }

    // No folder is recorded here. If an empty folder name were joined to "Campaign.ini", the file
    // in the working folder would be taken for the game's: showing would give its Missions=5, and
    // `--set` would overwrite it. Showing still succeeds, with the notice beside the values, but
    // writing is refused with code 1.
    void cliWithoutGameFolder()
    {
        const QString here = m_folder->filePath("ici/");
        writeBytes(here + "Campaign.ini", "[Campaign]\nMissions=5\n");
        inFolder(here, [&] {
            CliResult r = runCli({"properties"}, m_folder->editor);
            QCOMPARE(r.code, 0);
            QCOMPARE(r.json(), toObject(Missing));
            QCOMPARE(r.err.trimmed(), noGameFolder());

            r = runCli({"properties", "--set", "Missions=10"}, m_folder->editor);
            QCOMPARE(r.code, 1);
            QCOMPARE(r.out, QString());
            QCOMPARE(r.err.trimmed(), noGameFolder());
        });
        // Da2Sim.ini must not have been created here either.
        QCOMPARE(QDir(here).entryList(QDir::Files), QStringList{"Campaign.ini"});
        QCOMPARE(readFile(here + "Campaign.ini"), QByteArray("[Campaign]\nMissions=5\n"));
    }

    void cliFailedWrite_data() { test::partialWriteRows(); }

    // Two files are written, so one can fail after the other has succeeded. Each row says which
    // file is blocked and whether Campaign.ini was already written by then; the error must name
    // the blocked file, and no JSON may suggest success.
    void cliFailedWrite()
    {
        QFETCH(QString, blocked);
        QFETCH(bool, campaignWritten);
        m_folder->record(m_folder->game);
        test::blockForPartialWrite(*m_folder, blocked);
        const CliResult r = runCli({"properties", "--set", "Missions=10"}, m_folder->editor);
        QCOMPARE(r.code, 1);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err.trimmed(), QStringLiteral("Ne peut écrire dans %1").arg(m_folder->game + blocked));
        // The 10 is the Missions value asked for above, expected on disk only where the row says
        // Campaign.ini was written.
        test::checkPartialWrite(*m_folder, campaignWritten, 10);
    }
};

// The guiless main creates a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestPropertiesCli)
#include "tst_propertiescli.moc"
