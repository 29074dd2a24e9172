/*
 * Makes a demo game folder once, reads it back with the editor's own readers and compares the
 * result with the campaign descriptions it was made from. The tests that only read share that
 * folder, and the last comparison of whole folders takes it as its reference, so no test may write
 * to it. Tests that spoil a folder make one of their own. The command line is tried on the
 * separate program, started in an empty folder, while the check of ranks, dates and victories
 * works on the descriptions alone.
 */
#include "campaign/bytes.h"
#include "builder/campaignbuilder.h"
#include "builder/demo.h"
#include "campaign/error.h"
#include "campaign/filelist.h"
#include "campaign/gamedate.h"
#include "campaign/inifile.h"
#include "campaign/layout.h"
#include "campaign/rosterdiscovery.h"
#include "campaign/squadronfile.h"
#include "campaign/squadronpanel.h"
#include "campaign/tables.h"
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace vz;
namespace L = vz::layout;

namespace {

// Every file under root, by relative path.
QMap<QString, QByteArray> folderContents(const QString &root)
{
    // The map sorts by path, so two folders compare equal whatever order the disk lists them in.
    // Empty folders leave no trace here.
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), test::readFile(path));
    }
    return files;
}

// The portrait prefix that the chooser's filters expect for a wingman of this nationality.
QString wingmanPrefix(qint32 nationality)
{
    // The position is the nationality code: 0 gives GERACE, 3 gives AMRACE.
    static const QStringList prefixes{QStringLiteral("GERACE"), QStringLiteral("FRNACE"), QStringLiteral("BRTACE"),
                                      QStringLiteral("AMRACE")};
    // A code outside 0 to 3 gives an empty prefix instead of stopping the program.
    return prefixes.value(nationality);
}

} // namespace

class TestDemo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void commandLine_data();
    void commandLine();

    void campaignFiles_data();
    void campaignFiles();
    void pilotsMatchTheirWar_data();
    void pilotsMatchTheirWar();
    void campaignsDiffer();

    void portraitsOfShownPilots();
    void insignias();

    void gameDataTables();

    void gameSettings_data();
    void gameSettings();
    void windowsLineEnds_data();
    void windowsLineEnds();
    void readme();

    void sameBytesEveryRun();
    void unwritableFolder();

private:
    // Only joins the path; nothing is created or checked.
    QString saves(const QString &name) const { return m_dir.filePath(QStringLiteral("SAVES/") + name); }
    QString shellpat() const { return m_dir.filePath(QStringLiteral("Data/Shellpat")); }

    // Lives as long as the test object and is deleted with it.
    QTemporaryDir m_dir;
};

void TestDemo::initTestCase()
{
    test::pinFrenchLocale();
    // A failure here makes Qt Test skip all the other tests, which could not work without the
    // folder.
    QVERIFY(m_dir.isValid());
    demo::makeDemoGameFolder(m_dir.path());
}

// The demo maker reads its line as the other programs do: an option is never taken for the
// folder to make.
// clang-format off
void TestDemo::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Utilisation : vazavod-makedemo [options] dossier" << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "Utilisation : vazavod-makedemo" << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "vazavod-makedemo " << "";
    // A wrong line ends with code 2 and explains itself on the error output, while help and
    // version end with 0 on the standard output.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "" << "Option inconnue";
    QTest::newRow("no folder") << QStringList{} << 2 << "" << "le dossier à créer manque.";
    // Relative names on purpose: had the program made either folder, it would lie in the working
    // folder, which is checked at the end.
    QTest::newRow("two folders") << QStringList{"a", "b"} << 2 << "" << "un seul dossier à la fois.";
}
// clang-format on

void TestDemo::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir work;
    QProcess program;
    // No screen is needed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The test run may itself have chosen a platform such as offscreen. Without this the program
    // would inherit it, and a need for a screen would go unnoticed.
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(work.path());
    program.start(QStringLiteral(VAZAVOD_MAKEDEMO), arguments);
    // Also false when the program could not be started at all.
    QVERIFY(program.waitForFinished(60000));
    // The exit code means something only after a normal exit, so this comes first.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), code);
    // Windows ends the lines of a program's output with CR LF.
    const QString shownOut = QString::fromLocal8Bit(program.readAllStandardOutput()).replace("\r\n", "\n");
    const QString shownErr = QString::fromLocal8Bit(program.readAllStandardError()).replace("\r\n", "\n");
    // An empty expected text means that this output is not checked, not that it must be empty.
    if (!out.isEmpty())
        QVERIFY2(shownOut.startsWith(out), qPrintable(shownOut));
    if (!err.isEmpty()) {
        QVERIFY2(shownErr.contains(err), qPrintable(shownErr));
        QVERIFY2(shownErr.contains("Utilisation : vazavod-makedemo"), qPrintable(shownErr));
    }
    // Nothing made in the folder it ran in.
    QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// clang-format off
void TestDemo::campaignFiles_data()
{
    // The row holds only an index, and the test asks for the list again, so demoCampaigns() has to
    // give the same order at each call.
    QTest::addColumn<int>("index");
    const auto campaigns = demo::demoCampaigns();
    for (int i = 0; i < campaigns.size(); ++i)
        QTest::newRow(qPrintable(campaigns[i].fileName)) << i;
}
// clang-format on

void TestDemo::campaignFiles()
{
    QFETCH(int, index);
    const demo::DemoCampaign demo = demo::demoCampaigns().at(index);
    // Built afresh from the description, as the reference for the bytes on disk and for the
    // offsets of the pilots' records.
    const build::Built built = build::buildCampaign(demo.campaign);
    const QString path = saves(demo.fileName);

    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    const Bytes bytes = readFileBytes(path);
    // Sizes first: a file too short or too long is then reported by two numbers.
    QCOMPARE(bytes.size(), qint64(built.bytes.size()));
    QCOMPARE(bytes.data(), built.bytes);

    // A squadron of a dozen, or the full one of forty that the squadron window is shown with.
    QVERIFY2((built.rosterOffsets.size() >= 10 && built.rosterOffsets.size() <= 14) || built.rosterOffsets.size() == 40,
             qPrintable(QString::number(built.rosterOffsets.size())));
    // The roster includes the player, hence the minus one. With 12 pilots shown, the file needs
    // more than 11 records.
    QVERIFY2(built.recordOffsets.size() > built.rosterOffsets.size() - 1, "no hidden record");

    // The editor must find exactly the records the demo meant to show.
    const Roster roster = discoverRoster(bytes);
    // The order counts too, since the names below are matched by position.
    QCOMPARE(roster.offsets, built.rosterOffsets);
    QVERIFY2(roster.problems.isEmpty(), qPrintable(roster.problems.join(QLatin1Char('\n'))));

    // Accented names survive the Windows-1252 round trip.
    QCOMPARE(ReadString(bytes, L::SquadronName, L::SquadronNameLimit), demo.campaign.squadronName);
    // The expected roster is the player, then the wingmen whose tag is above the limit, in the
    // order of the description. The others are the hidden records.
    QVector<build::Pilot> shown{demo.campaign.player};
    for (const build::Pilot &p : demo.campaign.squadron) {
        if (p.tag > L::ShownTagAbove)
            shown.append(p);
    }
    // Has to hold before the loop, which uses one index for both lists.
    QCOMPARE(shown.size(), roster.offsets.size());
    for (int i = 0; i < shown.size(); ++i) {
        // The name fields are counted from the start of the pilot's record, unlike the squadron's
        // name, which has a fixed place in the file.
        const qint64 p = roster.offsets[i];
        QCOMPARE(ReadString(bytes, p + L::LastName, L::LastNameWidth), shown[i].lastName);
        QCOMPARE(ReadString(bytes, p + L::FirstName, L::FirstNameWidth), shown[i].firstName);
    }

    // The squadron panel shows an airfield name, whether the code is stored or taken from the fallback.
    qint32 airfield = bytes.int32At(L::AirfieldCode);
    // -1 means that no code is stored, and the fallback field is read instead.
    if (airfield == -1)
        airfield = bytes.int32At(L::FallbackAirfieldCode);
    QVERIFY2(tables::airfieldRow(airfield).has_value(), qPrintable(QString::number(airfield)));
}

// clang-format off
void TestDemo::pilotsMatchTheirWar_data()
{
    QTest::addColumn<int>("index");
    const auto campaigns = demo::demoCampaigns();
    for (int i = 0; i < campaigns.size(); ++i)
        QTest::newRow(qPrintable(campaigns[i].fileName)) << i;
}
// clang-format on

// Victories over the other side's planes, dated inside the pilot's service and the war;
// medals from the editor's table; the player's rank and status as the game sets them.
void TestDemo::pilotsMatchTheirWar()
{
    QFETCH(int, index);
    const build::Campaign c = demo::demoCampaigns().at(index).campaign;
    const QDate today = dateFromDayNumber(c.currentDate);
    QVERIFY(today >= QDate(1917, 9, 1) && today <= QDate(1918, 11, 11));

    // Hidden wingmen are included: the rules below hold for the whole description, not only for
    // the pilots shown.
    QVector<build::Pilot> pilots{c.player};
    pilots += c.squadron;
    for (const build::Pilot &p : pilots) {
        const QString who = p.lastName;
        const QDate enlisted = dateFromDayNumber(p.enlistment);
        // An invalid date has the year 0 and so fails here as well.
        QVERIFY2(enlisted.year() >= 1915 && enlisted <= today, qPrintable(who));
        QVERIFY2(!p.lastName.contains(QLatin1Char('*')) && !p.firstName.contains(QLatin1Char('*')), qPrintable(who));
        QByteArray encoded;
        QVERIFY2(encodeText(p.lastName + p.firstName, &encoded), qPrintable(who));
        // Measured after encoding, because the record's widths are in bytes.
        QVERIFY2(encoded.size() <= L::LastNameWidth + L::FirstNameWidth, qPrintable(who));

        // Starting from the enlistment lets one comparison check both the service and the order.
        // Two victories on the same day are allowed.
        QDate previous = enlisted;
        for (const build::Entry &v : p.victories) {
            const QDate when(v.date.year, v.date.month, v.date.day);
            QVERIFY2(when.isValid() && when >= previous && when <= today, qPrintable(who));
            QVERIFY2(when.year() >= 1916 && when.year() <= 1918, qPrintable(who));
            previous = when;
            // The player's nationality decides for the whole squadron. With a German player, type
            // 20 passes and type 5 fails; with any other it is the reverse. The probable type is
            // accepted on both sides.
            const bool german = c.player.nationality == 0;
            const bool enemyPlane = german ? (v.type >= 19 && v.type <= 42) : (v.type >= 0 && v.type <= 18);
            QVERIFY2(enemyPlane || v.type == L::ProbablePlaneType,
                     qPrintable(who + QStringLiteral(": ") + tables::planeTypeName(v.type).value_or(QString())));
        }
        // Medals are a series of their own, so the first may be older than the last victory.
        previous = enlisted;
        for (const build::Entry &m : p.medals) {
            const QDate when(m.date.year, m.date.month, m.date.day);
            QVERIFY2(when.isValid() && when >= previous && when <= today, qPrintable(who));
            previous = when;
            QVERIFY2(m.type >= 0 && m.type <= 14, qPrintable(who));
        }
    }

    // The rank is held twice, in the player's record and in the campaign, and the two must agree.
    QCOMPARE(qint32(c.player.rank), c.currentRank);
    QCOMPARE(qint32(c.player.status), c.player.nationality == 0 ? 0 : 1);
    // One dated step per nonzero promotion slot, then the current rank's; ranks and dates rising.
    int dated = 1;
    // Below every rank, so that a player without promotions may still hold rank 0.
    qint32 lastRank = -1;
    for (const qint32 r : c.promotions) {
        // Zero marks an unused slot, which has no date. With promotions 1, 2, 0 and current rank
        // 3, dated ends at 3: the first three dates must be positive and rising, and the third not
        // later than the current date.
        if (r == 0)
            continue;
        QVERIFY(r > lastRank);
        lastRank = r;
        ++dated;
    }
    QVERIFY(c.currentRank > lastRank);
    for (int i = 0; i < dated; ++i) {
        QVERIFY(c.promotionDates[i] > 0);
        if (i > 0)
            QVERIFY(c.promotionDates[i] > c.promotionDates[i - 1]);
    }
    // The dates rise, so checking the last one covers them all.
    QVERIFY(c.promotionDates[dated - 1] <= c.currentDate);
}

void TestDemo::campaignsDiffer()
{
    QList<qint32> services;
    QSet<qint32> insignias;
    int fallbacks = 0;
    int crippledOrWorse = 0;
    for (const demo::DemoCampaign &demo : demo::demoCampaigns()) {
        const Bytes bytes = readFileBytes(saves(demo.fileName));
        services.append(bytes.int32At(L::Service));
        insignias.insert(bytes.int32At(L::SquadronInsignia));
        fallbacks += bytes.int32At(L::AirfieldCode) == -1 ? 1 : 0;
        // Counted from the descriptions, so hidden wingmen count as well.
        for (const build::Pilot &p : demo.campaign.squadron)
            crippledOrWorse += p.status >= 5 && p.status <= 10 ? 1 : 0;
    }
    // A list, so the order of the campaigns is checked along with their services.
    QCOMPARE(services, (QList<qint32>{1, 2, 0, 3}));
    // A set drops duplicates: four entries mean that no two campaigns share an insignia.
    QCOMPARE(insignias.size(), 4);
    QCOMPARE(fallbacks, 1);
    QVERIFY(crippledOrWorse >= 3);
}

// Every shown pilot's portrait is in Data/Shellpat, named after the chooser's filters, except the one
// left out on purpose and the one stored in lower case, which only a case-insensitive lookup finds.
void TestDemo::portraitsOfShownPilots()
{
    const QStringList onDisk = QDir(shellpat()).entryList(QDir::Files);
    // A second index in upper case, to tell a portrait stored in another case from one that is
    // absent.
    QSet<QString> upperOnDisk;
    for (const QString &name : onDisk)
        upperOnDisk.insert(name.toUpper());

    QStringList missing;
    QStringList foundIgnoringCase;
    // Six letters and two digits, as in USRACE07.BMP. Only upper case passes, which is why the
    // saved name can be looked up in the upper-case index as it stands.
    const QRegularExpression shortName(QStringLiteral("^[A-Z]{6}[0-9]{2}\\.BMP$"));
    for (const demo::DemoCampaign &demo : demo::demoCampaigns()) {
        const Bytes bytes = readFileBytes(saves(demo.fileName));
        const Roster roster = discoverRoster(bytes);
        for (const qint64 p : roster.offsets) {
            const QString name = ReadString(bytes, p + L::Portrait, L::PortraitWidth);
            QVERIFY2(shortName.match(name).hasMatch(), qPrintable(name));
            // The player is recognised by the place of the record and has a prefix of his own,
            // whatever his nationality.
            const QString prefix =
                p == L::PlayerPilot ? QStringLiteral("USRACE") : wingmanPrefix(bytes.int32At(p + L::Nationality));
            QVERIFY2(name.startsWith(prefix), qPrintable(name));
            // The name is compared with the folder's listing and no file is opened, so the result
            // is the same on a disk that ignores case.
            if (onDisk.contains(name))
                continue;
            if (upperOnDisk.contains(name))
                foundIgnoringCase.append(name);
            else
                missing.append(name);
        }
    }
    // Both lists hold exactly one name. A second pilot with the same portrait would add it again
    // and fail.
    QCOMPARE(missing, QStringList{demo::missingPortrait()});
    QCOMPARE(foundIgnoringCase, QStringList{demo::lowerCasePortrait()});
    QVERIFY(onDisk.contains(demo::lowerCasePortrait().toLower()));

    // Goes through the whole folder, insignias included, so any file put there has to be a bitmap
    // of this size.
    for (const QString &name : onDisk) {
        const QString path = QDir(shellpat()).filePath(name);
        QCOMPARE(QImageReader(path).format(), QByteArray("bmp"));
        QCOMPARE(QImage(path).size(), QSize(95, 105));
    }
}

void TestDemo::insignias()
{
    for (const demo::DemoCampaign &demo : demo::demoCampaigns()) {
        const Bytes bytes = readFileBytes(saves(demo.fileName));
        // The file name comes from the insignia code in the saved campaign, so this ties the save
        // to the pictures.
        const QString name = QStringLiteral("Insig%1.BMP").arg(hexCode(bytes.int32At(L::SquadronInsignia), 2));
        const QString path = QDir(shellpat()).filePath(name);
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(name));
        QCOMPARE(QImage(path).size(), QSize(95, 105));
    }
}

// The squadron table and the bitmap list read back whole: every record and every name shows without error.
void TestDemo::gameDataTables()
{
    const SquadronList squadrons = readSquadronNames(m_dir.filePath(QStringLiteral("Data/Squadron.dat")));
    const QStringList names = squadrons.names();
    QCOMPARE(names.size(), 190);
    QVERIFY2(squadrons.problems.isEmpty(), qPrintable(squadronProblemTexts(squadrons).join(QLatin1Char('\n'))));
    // The same number after removing duplicates shows that each name occurs once.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 190);
    // The list gives the offsets; the records themselves are decoded again from the raw bytes.
    const Bytes bytes = readFileBytes(squadrons.path);
    for (const qint64 offset : squadrons.offsets) {
        const SquadronRecord r = squadronRecord(bytes, offset);
        QVERIFY2(squadronRecordError(r).isEmpty() && !r.type.isEmpty() && !r.nationality.isEmpty()
                     && !r.quality.isEmpty(),
                 qPrintable(r.name));
        QVERIFY2(!r.airfields.isEmpty() && !r.planes.isEmpty(), qPrintable(r.name));
        QVERIFY2(!squadronAirfieldLines(r).join(QString()).contains(QStringLiteral("?")), qPrintable(r.name));
    }

    const FileList files = readFilelist(m_dir.filePath(QStringLiteral("Data/Filelist.dat")));
    QVERIFY(files.count >= 200 && files.count < 1000);
    // The number announced by the file has to match the codes really read.
    QCOMPARE(files.codes.size(), files.count);
    QVERIFY(filelistProblems(files).isEmpty());
    QSet<QString> kinds;
    for (const QString &name : files.names()) {
        // Decoding needs the squadron names read above to find whose bitmap it is.
        const BitmapDecoding d = decodeBitmapName(name, names);
        QVERIFY2(d.failure == BitmapDecoding::Failure::None,
                 qPrintable(name + QStringLiteral(": ") + bitmapDecodingError(d)));
        // The owner is read only after the check above has ruled out a failure. An ace is
        // recognised by the start of the text, a squadron by its name in the table, and what
        // remains counts as default.
        kinds.insert(d.owner->startsWith(QStringLiteral("As n°")) ? QStringLiteral("ace")
                         : names.contains(*d.owner)               ? QStringLiteral("squadron")
                                                                  : QStringLiteral("default"));
    }
    // All three kinds must occur, so that each way of decoding has been tried.
    QCOMPARE(kinds.size(), 3);
}

// clang-format off
void TestDemo::gameSettings_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");

    const QString sim = QStringLiteral("Da2Sim.ini");
    const QString vornel = QStringLiteral("Vornel");
    QTest::newRow("bullet mass") << sim << vornel << "BulletMassFactor" << 180;
    QTest::newRow("gunner accuracy") << sim << vornel << "TailGunnerNoise" << 160;
    QTest::newRow("gunner initial aim") << sim << vornel << "TailGunnerBase" << 800;
    QTest::newRow("gunner aim correction") << sim << vornel << "TailGunnerConvergence" << 180;
    QTest::newRow("anti-aircraft accuracy") << sim << vornel << "GroundGunnerNoise" << 160;
    QTest::newRow("anti-aircraft initial aim") << sim << vornel << "GroundGunnerBase" << 800;
    QTest::newRow("anti-aircraft aim correction") << sim << vornel << "GroundGunnerConvergence" << 180;
    // Zero is a real setting here. Were zero also the value for a missing key, this row would pass
    // without the key.
    QTest::newRow("easter egg off") << sim << vornel << "Bunny" << 0;
    QTest::newRow("rudder not on third axis") << sim << "Controls" << "RudderIsThirdAxis" << 0;
    QTest::newRow("missions") << "Campaign.ini" << "Campaign" << "Missions" << 250;
}
// clang-format on

// Read as the game properties dialog reads them; a missing key would give -12345.
void TestDemo::gameSettings()
{
    QFETCH(QString, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(int, value);
    const IniFile ini(m_dir.filePath(file));
    QCOMPARE(ini.readInteger(section, key, -12345), value);
}

// clang-format off
void TestDemo::windowsLineEnds_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("Da2Sim.ini") << "Da2Sim.ini";
    QTest::newRow("Campaign.ini") << "Campaign.ini";
}
// clang-format on

void TestDemo::windowsLineEnds()
{
    QFETCH(QString, file);
    const QByteArray bytes = test::readFile(m_dir.filePath(file));
    // With the two counts below, this leaves no lone CR or LF and a complete last line. For
    // example, "a\r\nb\n" has two LF but one pair, and fails.
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
}

void TestDemo::readme()
{
    const QString text = QString::fromUtf8(test::readFile(m_dir.filePath(QStringLiteral("LISEZMOI.txt"))));
    QVERIFY(text.contains(QStringLiteral("Vazavod")));
    // The accent also checks the encoding: bytes that were not UTF-8 would not give this word.
    QVERIFY(text.contains(QStringLiteral("démonstration")));
    QVERIFY(text.contains(QStringLiteral("fictives")));
}

// A fresh folder and a folder written over an older, tampered run hold the same bytes.
void TestDemo::sameBytesEveryRun()
{
    // Stands for the first run, as long as no earlier test has changed the shared folder.
    const QMap<QString, QByteArray> first = folderContents(m_dir.path());
    // Keeps two nearly empty folders from passing as equal.
    QVERIFY(first.size() > 30);

    QTemporaryDir fresh;
    QVERIFY(fresh.isValid());
    demo::makeDemoGameFolder(fresh.path());
    // The names are compared before the contents, so that a file too many or too few is told apart
    // from a changed one.
    QCOMPARE(folderContents(fresh.path()).keys(), first.keys());
    QVERIFY(folderContents(fresh.path()) == first);

    QTemporaryDir again;
    QVERIFY(again.isValid());
    demo::makeDemoGameFolder(again.path());
    // The folder must not hold this portrait, so the second run has to delete the file and not
    // merely write its own over it.
    test::writeFile(again, QStringLiteral("Data/Shellpat/") + demo::missingPortrait(), "stale");
    // Written under the upper-case name. Where case counts, it is a second file beside the
    // lower-case one and has to go; elsewhere it damages that file, whose name and bytes must come
    // back.
    test::writeFile(again, QStringLiteral("Data/Shellpat/") + demo::lowerCasePortrait(), "stale");
    // An existing campaign has to be replaced whole, whatever it contains.
    test::writeFile(again, QStringLiteral("SAVES/campgn01.dat"), "damaged");
    demo::makeDemoGameFolder(again.path());
    QCOMPARE(folderContents(again.path()).keys(), first.keys());
    QVERIFY(folderContents(again.path()) == first);
}

void TestDemo::unwritableFolder()
{
    // A file in the way stops the folder from being made whatever rights the account has; a
    // read-only folder would not stop an administrator.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A file where the game folder's SAVES folder should be.
    test::writeFile(dir, QStringLiteral("SAVES"), "not a folder");
    // The failure must arrive as the program's own Error; another kind of exception, or none,
    // fails the test.
    QVERIFY_THROWS_EXCEPTION(Error, demo::makeDemoGameFolder(dir.path()));
}

QTEST_MAIN(TestDemo)
#include "tst_demo.moc"
