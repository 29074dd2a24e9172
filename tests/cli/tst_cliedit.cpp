/*
 * Runs the campaign edit commands through runCli on generated files and compares the result byte
 * for byte. A test builds its campaign in memory, writes it under one temporary folder, slips the
 * path in after the command name, then checks the exit code, the error text and the file.
 * Successful edits are checked against a copy of the original bytes patched by hand at known
 * offsets, so a stray change elsewhere fails too. Refused commands must leave the file as it was.
 * The folder lives as long as the test object, so a test rewrites or removes the files it uses
 * before relying on them.
 */
#include "builder/campaignbuilder.h"
#include "campaign/platform.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace vz;
using vz::test::CliResult;
using vz::test::runCli;

// Lets a test table column hold this function type, since column values go through Qt's meta-type
// system. The type is spelled out because the Expect alias comes later, in an unnamed namespace,
// while the macro has to stand at global scope. The comma is inside parentheses, so the macro
// still sees a single argument.
Q_DECLARE_METATYPE(std::function<void(QByteArray &, const build::Built &)>)

namespace {
using Expect = std::function<void(QByteArray &, const build::Built &)>;

// The commands edit the file alone; they need no editor folder.
const QString NoEditorFolder = QStringLiteral("/nonexistent/");

// Overwrites bytes in place: the length replaced equals the length written, so the size and all
// later offsets stay the same as long as the range lies inside the array.
void putBytes(QByteArray &b, qint64 at, const QByteArray &bytes)
{
    b.replace(at, bytes.size(), bytes);
}
} // namespace

class TestCliEdit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // The refusals below are compared with French wording, so the locale has to be fixed before
    // any command runs.
    void initTestCase() { test::pinFrenchLocale(); }

    // Each command changes exactly the bytes the dialog would, nothing else.
    // clang-format off
    void edits_data()
    {
        // A row pairs a command with a function that patches the original bytes into the expected
        // ones. It also gets the Built result, because the wingmen's record offsets are taken from
        // the builder, while the player's record is addressed directly at 3208.
        QTest::addColumn<QStringList>("args"); // the campaign path goes first
        QTest::addColumn<Expect>("expect");
        QTest::newRow("rename wingman") << QStringList{"rename", "2", "Fonck", "René"}
                                        << Expect([](QByteArray &b, const build::Built &built) {
                                               // Both name fields are expected to be filled to
                                               // their full width with asterisks: 5 + 20 = 25 bytes
                                               // for the last name, 4 + 16 = 20 for the first. The
                                               // é counts as one byte, 0xE9. These widths are the
                                               // limits that the "too long" rows of refusals_data
                                               // exceed by one.
                                               const qint64 p = built.rosterOffsets[2];
                                               putBytes(b, p + 32, QByteArray("Fonck") + QByteArray(20, '*'));
                                               putBytes(b, p + 58, QByteArray("Ren\xe9") + QByteArray(16, '*'));
                                           });
        // The command takes the score a hundred times larger than the stored float, so -500
        // becomes -5.0. The field comes after the victory list, whose entries take 16 bytes, hence
        // the 16 * 5 in the offset: 3208 + 155 + 80 = 3443.
        QTest::newRow("score of the player") << QStringList{"set-score", "0", "-500"}
                                             << Expect([](QByteArray &b, const build::Built &) {
                                                    build::putFloat(b, 3208 + 155 + 16 * 5, -5.0f);
                                                });
        // The date is stored as a day count one below the Julian day number: 11 November 1918 is
        // day 2421909 and 2421908 is written. The two-digit year 18 must be read as 1918.
        QTest::newRow("current date") << QStringList{"set-current-date", "11/11/18"}
                                      << Expect([](QByteArray &b, const build::Built &) { build::putInt32(b, 3200, 2421908); });
        // Same day count as the current date, but inside the wingman's record: 15 July 1917 gives
        // 2421424, which is 484 days before the value in the row above.
        QTest::newRow("enlistment of a wingman, year near the stored one")
            << QStringList{"set-enlistment", "1", "15/07/17"}
            << Expect([](QByteArray &b, const build::Built &built) {
                   build::putInt32(b, built.rosterOffsets[1] + 83, 2421424);
               });
        // The argument is a position in the status list, not the stored value: item 6 is written
        // as 10, and item 0 in the next row as 1. A single byte changes, at 3208 + 171 + 80 =
        // 3459.
        QTest::newRow("status shot") << QStringList{"set-status", "6"}
                                     << Expect([](QByteArray &b, const build::Built &) { b[3208 + 171 + 16 * 5] = 10; });
        QTest::newRow("status active, French") << QStringList{"set-status", "0"}
                                               << Expect([](QByteArray &b, const build::Built &) { b[3208 + 171 + 16 * 5] = 1; });
        // Victory entries start at offset 139 of the record, and the changed value is the last
        // four bytes of an entry, at 139 + 12 = 151. Victory 2 is the third entry, so 2 * 16 = 32
        // is added.
        QTest::newRow("victory probable") << QStringList{"victory", "1", "2", "probable"}
                                          << Expect([](QByteArray &b, const build::Built &built) {
                                                 build::putInt32(b, built.rosterOffsets[1] + 151 + 32, 43);
                                             });
        // The command must still succeed with code 0 here, yet leave the file identical.
        QTest::newRow("victory confirmed: nothing") << QStringList{"victory", "1", "0", "confirm"}
                                                    << Expect([](QByteArray &, const build::Built &) {});
        // Erasing shortens the file: the count goes from 3 to 2 and the first 16-byte entry is cut
        // out, so everything behind it moves forward by 16 bytes.
        QTest::newRow("victory erased") << QStringList{"victory", "1", "0", "erase"}
                                        << Expect([](QByteArray &b, const build::Built &built) {
                                               const qint64 p = built.rosterOffsets[1];
                                               build::putInt32(b, p + 135, 2);
                                               b.remove(p + 139, 16);
                                           });
        // The folder part of the path is dropped and just the file name is stored. Bytes after
        // these twelve must not change.
        QTest::newRow("portrait from a path") << QStringList{"set-portrait", "0", "/somewhere/else/BRTACE11.BMP"}
                                              << Expect([](QByteArray &b, const build::Built &) {
                                                     putBytes(b, 3208 + 87, QByteArray("BRTACE11.BMP"));
                                                 });
    }
    // clang-format on

    void edits()
    {
        QFETCH(QStringList, args);
        QFETCH(Expect, expect);
        // Built afresh for each row, so that one edit never shows in the next row's expected
        // bytes.
        const build::Built built = build::buildCampaign(build::sampleCampaign());
        const QString path = test::writeFile(m_dir, "SAVES/campgn01.dat", built.bytes);
        args.insert(1, path);
        const CliResult r = runCli(args, NoEditorFolder);
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QByteArray expected = built.bytes;
        expect(expected, built);
        QCOMPARE(test::readFile(path), expected);
        // No other file is left beside the campaign.
        QCOMPARE(QDir(m_dir.filePath("SAVES")).entryList(QDir::Files | QDir::Hidden), QStringList{"campgn01.dat"});
    }

    // clang-format off
    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        // Code 1 goes with a value or file that is refused, code 2 with a command that is called
        // wrongly, such as an unknown choice or a missing argument.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // The sample roster has tabs 0 to 2, so 3 is the first one outside it.
        QTest::newRow("tab out of the roster") << QStringList{"rename", "3", "A", "B"} << 1 << "Index de liste hors limites (3)";
        QTest::newRow("negative tab") << QStringList{"set-score", "-1", "5"} << 1 << "Index de liste hors limites (-1)";
        QTest::newRow("tab not a number") << QStringList{"set-score", "x", "5"} << 1
                                          << "'x' n'est pas une valeur entière correcte";
        QTest::newRow("last name too long") << QStringList{"rename", "0", QString(26, 'A'), "B"} << 1 << "Le nom « ";
        QTest::newRow("first name too long") << QStringList{"rename", "0", "A", QString(21, 'B')} << 1 << "Le prénom « ";
        QTest::newRow("score with letters") << QStringList{"set-score", "0", "12a"} << 1
                                            << "'12a' n'est pas une valeur flottante correcte";
        QTest::newRow("score in hexadecimal") << QStringList{"set-score", "0", "$10"} << 1
                                              << "'$10' n'est pas une valeur flottante correcte";
        QTest::newRow("empty score") << QStringList{"set-score", "0", ""} << 1 << "'' n'est pas une valeur flottante correcte";
        QTest::newRow("no such date") << QStringList{"set-current-date", "31/02/17"} << 1
                                      << "'31/02/17' n'est pas une date et heure correcte";
        QTest::newRow("status item 7") << QStringList{"set-status", "7"} << 1 << "Index de liste hors limites (7)";
        // The number in the message is the victory index, not the tab: tab 2 exists, but has no
        // victory 0 to erase.
        QTest::newRow("victory out of range") << QStringList{"victory", "2", "0", "erase"} << 1
                                              << "Index de liste hors limites (0)";
        QTest::newRow("unknown choice") << QStringList{"victory", "1", "0", "maybe"} << 2 << "Choix inconnu : maybe";
        QTest::newRow("portrait not storable") << QStringList{"set-portrait", "0", "Łódź.bmp"} << 1 << "Le nom du portrait";
        QTest::newRow("portrait '..'") << QStringList{"set-portrait", "0", ".."} << 1 << "« .. » ne peut pas servir";
        QTest::newRow("missing argument") << QStringList{"rename", "0", "A"} << 2 << "Nombre d'arguments incorrect.";
    }
    // clang-format on

    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        const build::Built built = build::buildCampaign(build::sampleCampaign());
        const QString path = test::writeFile(m_dir, "SAVES/campgn02.dat", built.bytes);
        args.insert(1, path);
        const CliResult r = runCli(args, NoEditorFolder);
        QCOMPARE(r.code, code);
        // Compares the start only, as several rows give just the opening words of their message.
        QVERIFY2(r.err.startsWith(message), qPrintable(r.err));
        QCOMPARE(test::readFile(path), built.bytes);
    }

    // Striking out a victory of a campaign with another name: refused unless asked, since the
    // other name keeps the old file.
    // clang-format off
    void hardLinkedCampaign_data()
    {
        QTest::addColumn<bool>("split");
        QTest::newRow("refused") << false;
        QTest::newRow("--split-links") << true;
    }
    // clang-format on

    void hardLinkedCampaign()
    {
        QFETCH(bool, split);
        const build::Built built = build::buildCampaign(build::sampleCampaign());
        // Both names go first, since the previous row leaves them behind and the link has to be
        // made under a free name.
        QFile::remove(m_dir.filePath("LINKS/campgn01.dat"));
        QFile::remove(m_dir.filePath("LINKS/other.dat"));
        const QString path = test::writeFile(m_dir, "LINKS/campgn01.dat", built.bytes);
        const QString other = m_dir.filePath("LINKS/other.dat");
        QCOMPARE(vz::platform::linkNoReplace(path, other), vz::platform::Rename::Done);

        QStringList args{"victory", path, "1", "0", "erase"};
        if (split)
            args.insert(1, "--split-links");
        const CliResult r = runCli(args, NoEditorFolder);

        QCOMPARE(r.code, split ? 0 : 1);
        if (!split) {
            QVERIFY2(r.err.startsWith(QStringLiteral("Le fichier %1 porte 2 noms").arg(path)), qPrintable(r.err));
            QVERIFY2(r.err.contains("--split-links"), qPrintable(r.err));
        }
        // With the split, the edited name loses one 16-byte victory entry while the other name
        // keeps the old bytes, which shows that the two no longer share a file.
        QCOMPARE(test::readFile(path).size(), built.bytes.size() - (split ? 16 : 0));
        QCOMPARE(test::readFile(other), built.bytes);
    }

    // Not a campaign file at all: told at once, never waited on or read without end.
    // clang-format off
    void notARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("/dev/zero") << "zero";
        QTest::newRow("link to /dev/urandom") << "urandom";
    }
    // clang-format on

    void notARegularFile()
    {
        QFETCH(QString, kind);
        if (!test::hasFifosAndDevices())
            QSKIP("no FIFOs or /dev here");
        const QString path = m_dir.filePath("campgn-" + kind + ".dat");
        QFile::remove(path);
        if (kind == "fifo")
            QVERIFY(test::makeFifo(path));
        else
            QVERIFY(QFile::link(kind == "zero" ? "/dev/zero" : "/dev/urandom", path));
        // Covers a command that reads, an edit that keeps the file size and an edit that changes
        // it. Opening a FIFO without a writer can block, and the two devices never reach an end,
        // so a command that simply read the path would hang here instead of failing.
        for (const QStringList &args : {QStringList{"show", path}, QStringList{"set-score", path, "0", "1"},
                                        QStringList{"victory", path, "1", "0", "erase"}}) {
            const CliResult r = runCli(args, NoEditorFolder);
            QCOMPARE(r.code, 1);
            // Only the last line of the error output is compared, so other lines may come before
            // it.
            QCOMPARE(r.err.trimmed().split('\n').last(), QStringLiteral("Ne peut ouvrir le fichier %1").arg(path));
        }
    }

    void missingCampaign()
    {
        const QString path = m_dir.filePath("none.dat");
        for (const QStringList &args :
             {QStringList{"set-current-date", path, "11/11/18"}, QStringList{"set-score", path, "0", "1"},
              QStringList{"set-status", path, "1"}}) {
            const CliResult r = runCli(args, NoEditorFolder);
            QCOMPARE(r.code, 1);
            QCOMPARE(r.err.trimmed(), QStringLiteral("Ne peut ouvrir le fichier %1").arg(path));
            // A failed edit must not create the file it could not open.
            QVERIFY(!QFile::exists(path));
        }
    }

    // A file that every edit refuses as no campaign is refused by the current date too, in the
    // same words, and left as it was.
    // clang-format off
    void notACampaignIsRefusedByEveryEdit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Cut at 3300, the file ends inside the player's record, which starts at 3208. The other
        // two rows are longer, 5700 and 6000 bytes, so they reach past that point and hold
        // unsuitable content instead.
        QTest::newRow("too short for a campaign") << build::buildCampaign(build::sampleCampaign()).bytes.left(3300);
        QTest::newRow("a text file") << QByteArray("[Vornel]\r\nBunny=1\r\n").repeated(300);
        QTest::newRow("a binary") << QByteArray(6000, '\xff');
    }
    // clang-format on

    void notACampaignIsRefusedByEveryEdit()
    {
        QFETCH(QByteArray, bytes);
        const QString path = test::writeFile(m_dir, "SAVES/notes.dat", bytes);
        const CliResult score = runCli({"set-score", path, "0", "1400"}, NoEditorFolder);
        const CliResult date = runCli({"set-current-date", path, "11/11/18"}, NoEditorFolder);
        QCOMPARE(score.code, 1);
        QCOMPARE(date.code, 1);
        // Both commands get the same path, so even the file name in the two messages must agree.
        QCOMPARE(date.err, score.err);
        QCOMPARE(test::readFile(path), bytes);
    }

    // A tab that a damaged roster hides is no typing error: the file is told damaged, and where.
    // clang-format off
    void damagedRosterIsTold_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("where");
        QTest::newRow("negative pilot count") << "count" << "à partir de la position ";
        QTest::newRow("no record marker") << "marker" << "après la fiche de votre pilote (position 3208)";
    }
    // clang-format on

    void damagedRosterIsTold()
    {
        QFETCH(QString, damage);
        QFETCH(QString, where);
        build::Campaign c = build::sampleCampaign();
        if (damage == "count") {
            // Only the stored count is wrong; the squadron's pilots are still in the campaign
            // given to the builder.
            c.storedPilotCount = -5;
        } else {
            // Markers are taken off the player and all the squadron, and the damage is then
            // reported right after the player's record at 3208.
            c.player.marker = false;
            for (build::Pilot &p : c.squadron)
                p.marker = false;
        }
        const QByteArray bytes = build::buildCampaign(c).bytes;
        const QString path = test::writeFile(m_dir, "SAVES/campgn05.dat", bytes);
        // Tab 1 is valid in an undamaged sample, so the refusal has to blame the file and not the
        // index typed.
        const CliResult r = runCli({"set-score", path, "1", "1400"}, NoEditorFolder);
        QCOMPARE(r.code, 1);
        QVERIFY2(
            r.err.startsWith(
                QStringLiteral("La campagne %1 est endommagée dans les fiches de l'escadrille, %2").arg(path, where)),
            qPrintable(r.err));
        QVERIFY2(r.err.contains("l'onglet 1 n'y est pas lu"), qPrintable(r.err));
        QVERIFY2(r.err.contains("Rien n'a été écrit."), qPrintable(r.err));
        QCOMPARE(test::readFile(path), bytes);
    }
};

// Runs the tests on a core application, without a display. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCliEdit)
#include "tst_cliedit.moc"
