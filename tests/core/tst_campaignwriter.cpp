/*
 * Exercises the functions that change a campaign file on disk, checking the result byte by byte. A
 * typical test builds a campaign in memory, writes it to a temporary folder, takes a ShownPilot
 * with pilotInFile, calls one write function, then compares the file with its earlier bytes both
 * inside and outside the changed field. Refusals are checked through the error text from errorOf
 * and through a file that stays the same. The later tests cover the stamp: it is taken from the
 * bytes as read, travels in ShownPilot, and must stop a write once the file or record differs.
 */
#include "campaign/bytes.h"
#include "builder/campaignbuilder.h"
#include "campaign/campaignwriter.h"
#include "campaign/contenthash.h"
#include "campaign/error.h"
#include "campaign/layout.h"
#include "campaign/rosterdiscovery.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace vz;
using namespace vz::edit;
using build::Campaign;
using vz::test::errorOf;

namespace {
// Fixes both list lengths, because the offsets of the score and the status depend on them. The
// index i goes into each entry, so neighbouring entries differ and a comparison notices when the
// wrong one was cut or moved.
Campaign withCounts(int victories, int medals)
{
    Campaign c = build::sampleCampaign();
    c.player.victories.clear();
    c.player.medals.clear();
    for (int i = 0; i < victories; ++i)
        c.player.victories.append({{1, 1 + i, 1917}, i});
    for (int i = 0; i < medals; ++i)
        c.player.medals.append({{2, 1 + i, 1917}, i});
    return c;
}
} // namespace

// Qt Test runs a slot once for each row of the matching slot ending in _data. The expected offsets
// count from the record start, with K victories and M medals: last name 32, first name 58,
// enlistment date 83, portrait 87, victory count 135, victories from 139 at 16 bytes each, medal
// count 139 + 16K, score 155 + 16(K + M), status 171 + 16(K + M). The record is 172 + 16(K + M)
// bytes long.
class TestCampaignWriter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Incremented before use, so the first file is campgn1.dat and no test or row meets a file
    // that an earlier one changed.
    int m_files = 0;

    // A fresh campaign file and the pilot as its sheet shows it.
    QString fileOf(const Campaign &c)
    {
        return test::writeFile(m_dir, QStringLiteral("campgn%1.dat").arg(++m_files), build::buildCampaign(c).bytes);
    }

private slots:
    // Qt Test calls this once before the first test, so the locale is in place before a
    // RegionalFormat is built.
    void initTestCase() { test::pinFrenchLocale(); }

    // clang-format off
    void rename_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QByteArray>("lastBytes");
        QTest::addColumn<QByteArray>("firstBytes");
        // Stars fill each field to its full width: 6 letters and 19 stars make 25 bytes, 4 letters
        // and 16 stars make 20. The expected bytes are Windows-1252, where ë is the single byte
        // EB, so padding counts stored bytes and not UTF-8 ones.
        QTest::newRow("short names are padded") << "Durand" << "Noël" << QByteArray("Durand") + QByteArray(19, '*')
                                                << QByteArray("No\xebl") + QByteArray(16, '*');
        // A name of exactly 25 characters is still accepted and leaves no room for a star, while
        // an empty first name becomes 20 stars.
        QTest::newRow("25 characters, no star") << QString(25, 'A') << "" << QByteArray(25, 'A') << QByteArray(20, '*');
        QTest::newRow("Windows-1252 letters") << "Œuvré" << "Zoë" << QByteArray("\x8cuvr\xe9") + QByteArray(20, '*')
                                              << QByteArray("Zo\xeb") + QByteArray(17, '*');
        QTest::newRow("a star is written as typed") << "Ab*c" << "x" << QByteArray("Ab*c") + QByteArray(21, '*')
                                                    << QByteArray("x") + QByteArray(19, '*');
    }
    // clang-format on

    void rename()
    {
        QFETCH(QString, last);
        QFETCH(QString, first);
        QFETCH(QByteArray, lastBytes);
        QFETCH(QByteArray, firstBytes);
        Campaign c = build::sampleCampaign();
        QByteArray before = build::buildCampaign(c).bytes;
        // The marker must be set before the file is written. A rename that treated bytes 32 to 77
        // as one block would overwrite it.
        before[3208 + 57] = 'Q'; // the byte between the names is never written
        const QString path = test::writeFile(m_dir, "rename.dat", before);
        renamePilot(path, pilotInFile(path, 3208), last, first);
        const QByteArray after = test::readFile(path);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.mid(3208 + 32, 25), lastBytes);
        QCOMPARE(after.at(3208 + 57), 'Q');
        QCOMPARE(after.mid(3208 + 58, 20), firstBytes);
        // These two comparisons cover everything outside bytes 32 to 77 of the record. With the 25
        // + 1 + 20 bytes checked above, the whole file is accounted for.
        QCOMPARE(after.left(3208 + 32), before.left(3208 + 32));
        QCOMPARE(after.mid(3208 + 78), before.mid(3208 + 78));
    }

    // clang-format off
    void renameRefusals_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("message");
        QTest::newRow("last name too long") << QString(26, 'A') << "x" << "Le nom « AAAAAAAAAAAAAAAAAAAAAAAAAA » dépasse 25";
        // The last name is valid here, so the unchanged file also shows that the first name is
        // checked before the last name is written.
        QTest::newRow("first name too long") << "x" << QString(21, 'B') << "Le prénom « BBBBBBBBBBBBBBBBBBBBB » dépasse 20";
        // Ł has no code in Windows-1252. The name is refused as a whole rather than stored with a
        // substitute letter.
        QTest::newRow("not storable") << "Łukasz" << "x" << "Le nom « Łukasz » contient un caractère";
        QTest::newRow("not storable, first name") << "x" << "日本" << "Le prénom « 日本 » contient";
    }
    // clang-format on

    void renameRefusals()
    {
        QFETCH(QString, last);
        QFETCH(QString, first);
        QFETCH(QString, message);
        const QString path = fileOf(build::sampleCampaign());
        const QByteArray before = test::readFile(path);
        const QString got = errorOf([&] { renamePilot(path, pilotInFile(path, 3208), last, first); });
        // The rows hold just the start of the message, enough to tell which name was refused and
        // for which reason.
        QVERIFY2(got.startsWith(message), qPrintable(got));
        QCOMPARE(test::readFile(path), before);
    }

    // clang-format off
    void score_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("victories");
        QTest::addColumn<int>("medals");
        QTest::addColumn<float>("stored");
        // The typed number counts hundredths: 1234 is stored as 12.34. The product is computed as
        // a double and then rounded once to float.
        QTest::newRow("1234") << "1234" << 0 << 0 << float(1234 * 0.01);
        QTest::newRow("0") << "0" << 1 << 1 << 0.0f;
        QTest::newRow("-500") << "-500" << 2 << 0 << -5.0f;
        QTest::newRow("K=3 M=2") << "700" << 3 << 2 << 7.0f;
        QTest::newRow("leading blanks and sign") << "  +25" << 0 << 0 << 0.25f;
    }
    // clang-format on

    void score()
    {
        QFETCH(QString, typed);
        QFETCH(int, victories);
        QFETCH(int, medals);
        QFETCH(float, stored);
        const QString path = fileOf(withCounts(victories, medals));
        const QByteArray before = test::readFile(path);
        setScore(path, pilotInFile(path, 3208), typed);
        const QByteArray after = test::readFile(path);
        // The score lies behind both lists, so each entry moves it by 16 bytes. With 3 victories
        // and 2 medals it is at 155 + 16 * 5 = 235, the figure checked separately at the end.
        const qint64 at = 3208 + 155 + 16 * (victories + medals);
        QCOMPARE(build::floatAt(after, at), stored);
        QCOMPARE(after.left(at) + after.mid(at + 4), before.left(at) + before.mid(at + 4));
        // Negative zero compares equal to 0.0f but has its sign bit set, so the four bytes are
        // checked as well.
        if (stored == 0.0f)
            QCOMPARE(after.mid(at, 4), QByteArray(4, '\0'));
        if (victories == 3 && medals == 2)
            QCOMPARE(at, qint64(3208 + 235));
    }

    // clang-format off
    void scoreCheck_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("passesWhileTyping");
        QTest::addColumn<bool>("convertsAtOk");
        // The check while typing is looser than the conversion at OK. An empty field must pass, or
        // the user could not clear it to type another number, yet it has no value to store.
        QTest::newRow("empty") << "" << true << false;
        QTest::newRow("digits") << "1250" << true << true;
        QTest::newRow("minus alone") << "-" << false << false;
        QTest::newRow("letter") << "12a" << false << false;
        // Passes while typing but is refused by scoreValue, so a text that got through the first
        // check still needs the second.
        QTest::newRow("hexadecimal") << "$1F" << true << false;
        // One more than the largest signed 32-bit integer, 2147483647. The next row is the
        // smallest one and is accepted.
        QTest::newRow("too large") << "2147483648" << false << false;
        QTest::newRow("smallest") << "-2147483648" << true << true;
        // Blanks are accepted in front of a number, as the score rows show, but not after it.
        QTest::newRow("trailing blank") << "12 " << false << false;
        QTest::newRow("decimal separator") << "12,5" << false << false;
    }
    // clang-format on

    void scoreCheck()
    {
        QFETCH(QString, typed);
        QFETCH(bool, passesWhileTyping);
        QFETCH(bool, convertsAtOk);
        QCOMPARE(scoreTextPasses(typed), passesWhileTyping);
        // errorOf gives an empty string when nothing was thrown, so an empty result means that the
        // text converted.
        const QString got = errorOf([&] { scoreValue(typed); });
        QCOMPARE(got.isEmpty(), convertsAtOk);
        if (!convertsAtOk)
            QCOMPARE(got, QStringLiteral("'%1' n'est pas une valeur flottante correcte").arg(typed));
    }

    // clang-format off
    void dates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("reference");
        QTest::addColumn<qint32>("day"); // 0: refused
        // With 1917 as reference, the two-digit years 18 and 17 give 1918 and 1917. The two
        // accepted dates are 679 days apart, 365 + 314, and so are their stored numbers: 2421908 -
        // 2421229.
        QTest::newRow("armistice") << "11/11/18" << 1917 << 2421908;
        QTest::newRow("blank first digit") << " 1/01/17" << 1917 << 2421229;
        QTest::newRow("no such day") << "31/02/17" << 1917 << 0;
        // One missing digit may be blank, as in the row with the blank first digit, but a day with
        // no digit at all is refused.
        QTest::newRow("incomplete") << "  /01/17" << 1917 << 0;
    }
    // clang-format on

    void dates()
    {
        QFETCH(QString, typed);
        QFETCH(int, reference);
        QFETCH(qint32, day);
        const QString path = fileOf(build::sampleCampaign());
        const QByteArray before = test::readFile(path);
        const RegionalFormat format;
        // The same text goes through both date writes, which must agree on what they accept and on
        // the message. The campaign's current date is at 3200, ahead of the first record, and the
        // enlistment date is inside the record.
        const QString current = errorOf([&] { setCurrentDate(path, typed, reference, format); });
        const QString enlistment =
            errorOf([&] { setEnlistmentDate(path, pilotInFile(path, 3208), typed, reference, format); });
        const QByteArray after = test::readFile(path);
        if (day == 0) {
            QCOMPARE(current, QStringLiteral("'%1' n'est pas une date et heure correcte").arg(typed));
            QCOMPARE(enlistment, current);
            QCOMPARE(after, before);
            return;
        }
        QVERIFY(current.isEmpty() && enlistment.isEmpty());
        QCOMPARE(build::int32At(after, 3200), day);
        QCOMPARE(build::int32At(after, 3208 + 83), day);
        QCOMPARE(after.size(), before.size());
    }

    // clang-format off
    void status_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("nationality");
        QTest::addColumn<int>("code");
        // Item 0 is the one whose code depends on nationality: 0 for the German, 1 for the French
        // and American rows. The other tested items give item + 4, so 1 becomes 5 and 6 becomes
        // 10.
        QTest::newRow("active German") << 0 << "Allemand" << 0;
        QTest::newRow("active French") << 0 << "Français" << 1;
        QTest::newRow("active American") << 0 << "Américain" << 1;
        QTest::newRow("crippled") << 1 << "Allemand" << 5;
        QTest::newRow("shot") << 6 << "Britannique" << 10;
    }
    // clang-format on

    void status()
    {
        QFETCH(int, item);
        QFETCH(QString, nationality);
        QFETCH(int, code);
        QCOMPARE(int(statusCodeForItem(item, nationality)), code);
        const QString path = fileOf(withCounts(2, 3));
        const QByteArray before = test::readFile(path);
        setStatus(path, pilotInFile(path, 3208), statusCodeForItem(item, nationality));
        const QByteArray after = test::readFile(path);
        // The status is the last byte of the record: with 5 entries it is at 171 + 80 = 251 in a
        // record of 252 bytes.
        const qint64 at = 3208 + 171 + 16 * 5;
        QCOMPARE(int(quint8(after.at(at))), code);
        QCOMPARE(after.left(at) + after.mid(at + 1), before.left(at) + before.mid(at + 1));
    }

    void statusItems()
    {
        // Going from code to item accepts any of these codes: the result is code - 4, held between
        // 0 and 6. Thus 3 gives 0, 7 gives 3 and 200 gives 6. Codes 0 to 4 share item 0, so the
        // way back cannot recover the exact code.
        const QVector<QPair<int, int>> cases{{0, 0}, {3, 0}, {4, 0}, {5, 1}, {7, 3}, {10, 6}, {11, 6}, {200, 6}};
        for (const auto &[code, item] : cases)
            QCOMPARE(statusItemForCode(code), item);
        // Items end at 6, so 7 is the first index out of range. Unlike an unknown code, it is an
        // error and is not clamped.
        QCOMPARE(errorOf([] { statusCodeForItem(7, QString()); }), QStringLiteral("Index de liste hors limites (7)"));
    }

    void probable()
    {
        const QString path = fileOf(withCounts(3, 1));
        const QByteArray before = test::readFile(path);
        makeVictoryProbable(path, pilotInFile(path, 3208), 1);
        const QByteArray after = test::readFile(path);
        // The changed field is the last four bytes of a 16-byte entry: 139 + 16 * 1 + 12 for
        // victory 1, which is 151 + 16.
        const qint64 at = 3208 + 151 + 16;
        // The length is given because a QByteArray made from a plain literal would stop at the
        // first null byte.
        QCOMPARE(after.mid(at, 4), QByteArray("\x2b\0\0\0", 4));
        QCOMPARE(after.left(at) + after.mid(at + 4), before.left(at) + before.mid(at + 4));
        QCOMPARE(errorOf([&] { makeVictoryProbable(path, pilotInFile(path, 3208), 3); }),
                 QStringLiteral("Index de liste hors limites (3)"));
    }

    // clang-format off
    void erase_data()
    {
        QTest::addColumn<int>("victories");
        QTest::addColumn<int>("erased");
        QTest::newRow("first of three") << 3 << 0;
        QTest::newRow("last of three") << 3 << 2;
        QTest::newRow("the only one") << 1 << 0;
    }
    // clang-format on

    void erase()
    {
        QFETCH(int, victories);
        QFETCH(int, erased);
        const QString path = fileOf(withCounts(victories, 2));
        const QByteArray before = test::readFile(path);
        eraseVictory(path, pilotInFile(path, 3208), erased);
        const QByteArray after = test::readFile(path);
        // Start of the erased entry, where the cut is made. Everything after it must move back by
        // 16 bytes up to the end of the file, while the victory count at 135 drops by one.
        const qint64 entry = 3208 + 139 + 16 * erased;
        QCOMPARE(after.size(), before.size() - 16);
        QCOMPARE(build::int32At(after, 3208 + 135), victories - 1);
        QCOMPARE(after.mid(entry), before.mid(entry + 16));
        QCOMPARE(after.left(3208 + 135), before.left(3208 + 135));
        // The entries in front of the cut. This range is empty when the first victory is erased,
        // and 32 bytes long when the last of three is.
        QCOMPARE(after.mid(3208 + 139, entry - 3208 - 139), before.mid(3208 + 139, entry - 3208 - 139));
        // The medal count still follows the last victory entry.
        QCOMPARE(build::int32At(after, 3208 + 139 + 16 * (victories - 1)), 2);
        // A leftover file beside the campaign, named for example campgn1.dat.tmp, would be caught
        // here.
        QVERIFY(QDir(m_dir.path()).entryList(QDir::Files).filter(QStringLiteral(".dat.")).isEmpty());
    }

    void eraseMovesTheLaterRecords()
    {
        const build::Built built = build::buildCampaign(build::sampleCampaign());
        const QString path = test::writeFile(m_dir, "erase-wingman.dat", built.bytes);
        // Erasing in the second record shows both sides of the cut: the first two offsets must
        // stay, and the third must move back by 16. Roster discovery must then still find the
        // three records without reporting a problem.
        const qint64 wingman = built.rosterOffsets.at(1);
        eraseVictory(path, pilotInFile(path, wingman), 1);
        const Roster roster = discoverRoster(readFileBytes(path));
        QCOMPARE(roster.offsets, (QVector<qint64>{3208, wingman, built.rosterOffsets.at(2) - 16}));
        QVERIFY(roster.problems.isEmpty());
        QCOMPARE(pilotInFile(path, wingman).victories, 2);
    }

    // A sheet shown before the file changed on disk must not place a write.
    void staleSheetIsRefused()
    {
        const QString path = fileOf(withCounts(2, 1));
        // Taken before the erase on purpose, so it keeps a count of 2 victories. With these counts
        // setScore would aim at 155 + 16 * 3 = 203 instead of 155 + 16 * 2 = 187.
        const ShownPilot shown = pilotInFile(path, 3208);
        eraseVictory(path, shown, 0); // the file now holds one victory
        const QByteArray before = test::readFile(path);
        // The name and portrait fields lie ahead of both lists and would not be misplaced by a
        // wrong count, but those writes must be refused too. The std::function type lets lambdas
        // of different types share one list.
        for (const auto &write : std::initializer_list<std::function<void()>>{
                 [&] { setScore(path, shown, QStringLiteral("100")); },
                 [&] { setStatus(path, shown, 5); },
                 [&] { makeVictoryProbable(path, shown, 0); },
                 [&] { eraseVictory(path, shown, 0); },
                 [&] { renamePilot(path, shown, QStringLiteral("A"), QStringLiteral("B")); },
                 [&] { setPortrait(path, shown, QStringLiteral("X.BMP")); },
             }) {
            const QString got = errorOf(write);
            QVERIFY2(got.contains(QStringLiteral("a changé sur le disque")), qPrintable(got));
            QCOMPARE(test::readFile(path), before);
        }
    }

    // The game saved the campaign since the window read it: nothing is written.
    // clang-format off
    void externalChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("longer file") << "append";
        // The modification time alone is enough for a refusal, even when no byte differs.
        QTest::newRow("same bytes, touched") << "touch";
        QTest::newRow("a byte of the record") << "record";
        QTest::newRow("nothing") << "";
    }
    // clang-format on

    void externalChange()
    {
        QFETCH(QString, change);
        const QString path = fileOf(withCounts(2, 1));
        const Bytes read = readFileBytes(path);
        ShownPilot shown = pilotInFile(path, 3208);
        // The stamp covers the whole record, 172 + 16 * 3 = 220 bytes for 2 victories and 1 medal.
        // It is taken from the bytes read before the change below.
        shown.stamp = stampOf(read, 3208, 172 + 16 * 3);
        QByteArray now = read.data();
        if (change == QLatin1String("append"))
            now.append('x');
        if (change == QLatin1String("record"))
            now[3208 + 20] = char(now.at(3208 + 20) + 1);
        if (!change.isEmpty()) {
            test::writeBytes(path, now);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The time is set explicitly, five seconds on, because two writes in quick succession
            // could otherwise end up with the same time.
            QVERIFY(file.setFileTime(read.modified().addSecs(5), QFileDevice::FileModificationTime));
        }
        const QString dateGot =
            errorOf([&] { setCurrentDate(path, QStringLiteral("11/11/18"), 1918, RegionalFormat(), shown.stamp); });
        if (change.isEmpty()) {
            QVERIFY2(dateGot.isEmpty(), qPrintable(dateGot));
            // After a write of our own, the window reads the file again and takes a fresh stamp.
            shown.stamp = stampOf(readFileBytes(path), 3208, 172 + 16 * 3);
            QCOMPARE(errorOf([&] { setScore(path, shown, QStringLiteral("100")); }), QString());
            return;
        }
        const QString got = errorOf([&] { setScore(path, shown, QStringLiteral("100")); });
        QVERIFY2(got.contains(QStringLiteral("a changé sur le disque depuis sa lecture")), qPrintable(got));
        QCOMPARE(dateGot, got);
        QCOMPARE(test::readFile(path), now);
        // errorOf gives just the text, so the exception type is checked here by catching it
        // directly.
        try {
            setStatus(path, shown, 5);
            QFAIL("no error");
        } catch (const ChangedOnDisk &) {
        }
    }

    // The game rewrote the record in place, within the same millisecond: same size, same time,
    // same counts. Only the record's bytes tell, wherever the change lies.
    // clang-format off
    void recordChangedInPlace_data()
    {
        QTest::addColumn<int>("victories");
        QTest::addColumn<qint64>("at"); // in the record
        QTest::addColumn<QString>("write");
        QTest::newRow("erase, a name") << 3 << qint64(20) << "erase";
        QTest::newRow("erase, the erased entry") << 3 << qint64(139 + 4) << "erase";
        QTest::newRow("erase, a victory after the cut") << 3 << qint64(139 + 16 + 8) << "erase";
        QTest::newRow("erase, the record's last byte") << 3 << qint64(172 + 16 * 5 - 1) << "erase";
        // With 70000 victories and 2 medals the record is 172 + 16 * 70002 = 1120204 bytes long.
        // Offset 1100000 lies beyond the first 1048576 bytes and still inside the victory list, so
        // a digest limited to the first megabyte would miss the change.
        QTest::newRow("erase, past the first megabyte") << 70000 << qint64(1100000) << "erase";
        QTest::newRow("score, a victory") << 3 << qint64(139 + 16 + 8) << "score";
        QTest::newRow("score, past the first megabyte") << 70000 << qint64(1100000) << "score";
        // The byte belongs to the first medal, which starts at 139 + 16 * 3 + 4 = 191. The write
        // touches a victory, but a change anywhere in the record must stop it.
        QTest::newRow("probable, a medal") << 3 << qint64(139 + 16 * 3 + 4 + 8) << "probable";
        // The command line's stamp, whose digest the roster discovery's reads gave (watched): a
        // change after those reads, even before the stamp is taken, is one since the read.
        QTest::newRow("watched, erase, a name") << 3 << qint64(20) << "watched erase";
        QTest::newRow("watched, erase, the record's last byte") << 3 << qint64(172 + 16 * 5 - 1) << "watched erase";
        QTest::newRow("watched, erase, past the first megabyte") << 70000 << qint64(1100000) << "watched erase";
        QTest::newRow("watched, changed before the stamp, a name") << 3 << qint64(20) << "early erase";
        QTest::newRow("watched, changed before the stamp, past the first megabyte")
            << 70000 << qint64(1100000) << "early erase";
    }
    // clang-format on

    void recordChangedInPlace()
    {
        QFETCH(int, victories);
        QFETCH(qint64, at);
        QFETCH(QString, write);
        const QString path = fileOf(withCounts(victories, 2));
        const QDateTime modified = readFileBytes(path).modified();
        const qint64 recordLength = 172 + 16 * (victories + 2);
        // Flips one bit of one byte, so the value is sure to differ while the size stays the same.
        // peek leaves the position alone, so putChar overwrites the byte just read. The file is
        // closed before its old time is restored, because a buffered write flushed later would set
        // a new time.
        const auto change = [&] {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(3208 + at));
            const char was = file.peek(1).at(0);
            QVERIFY(file.putChar(char(was ^ 0x40)));
            file.close();
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        };
        ShownPilot shown = pilotInFile(path, 3208);
        const Bytes read = readFileBytes(path);
        // The leading blank in the searched text keeps the plain "erase" rows out of this branch.
        if (write.endsWith(QLatin1String(" erase"))) {
            const bool early = write.startsWith(QLatin1String("early"));
            // The watch must exist before discoverRoster runs, since its digest comes from the
            // reads made during discovery. Finding more than one record confirms that discovery
            // got past the first one.
            StampWatch watch(read, 3208);
            QVERIFY(discoverRoster(read).offsets.size() > 1);
            // An early change falls between discovery and stampOf. The stamp must still describe
            // the bytes that discovery read, otherwise it would match the changed record and let
            // the write through.
            if (early)
                change();
            shown.stamp = watch.stampOf(3208, recordLength);
            if (!early)
                change();
            write = QStringLiteral("erase");
        } else {
            shown.stamp = stampOf(read, 3208, recordLength);
            change();
        }
        // This and the time check below rule out the other grounds for refusal: the counts and the
        // time are as before, so the record's content is what has to give the change away.
        QCOMPARE(pilotInFile(path, 3208).victories, victories);
        const Bytes changed = readFileBytes(path);
        QCOMPARE(changed.modified(), modified);
        const QByteArray before = test::readFile(path);
        // eraseVictory receives bytes read after the change, so it has to compare them with the
        // stamp. The other two writes open the file by its path.
        const QString got = errorOf([&] {
            if (write == QLatin1String("erase"))
                eraseVictory(changed, shown, 0);
            else if (write == QLatin1String("score"))
                setScore(path, shown, QStringLiteral("100"));
            else
                makeVictoryProbable(path, shown, 1);
        });
        QVERIFY2(got.contains(QStringLiteral("a changé sur le disque depuis sa lecture")), qPrintable(got));
        QCOMPARE(test::readFile(path), before);
    }

    // The same record untouched: the stamp lets every write through, the long record included.
    void recordUnchangedPasses_data()
    {
        QTest::addColumn<int>("victories");
        QTest::addColumn<bool>("watched");
        QTest::newRow("three victories") << 3 << false;
        QTest::newRow("a record past a megabyte") << 70000 << false;
        QTest::newRow("watched, three victories") << 3 << true;
        QTest::newRow("watched, a record past a megabyte") << 70000 << true;
    }

    void recordUnchangedPasses()
    {
        QFETCH(int, victories);
        QFETCH(bool, watched);
        const QString path = fileOf(withCounts(victories, 2));
        ShownPilot shown = pilotInFile(path, 3208);
        const qint64 recordLength = 172 + 16 * (victories + 2);
        const Bytes read = readFileBytes(path);
        if (watched) {
            StampWatch watch(read, 3208);
            // The result is not needed; the call is made for its reads, which feed the watch.
            discoverRoster(read);
            shown.stamp = watch.stampOf(3208, recordLength);
        } else {
            shown.stamp = stampOf(read, 3208, recordLength);
        }
        // Both ways of taking the stamp must give the digest of the plain record bytes, or a
        // watched stamp would refuse a record that nobody changed.
        QCOMPARE(shown.stamp.recordHash, hashOf(read, 3208, recordLength));
        const QByteArray before = test::readFile(path);
        eraseVictory(readFileBytes(path), shown, 1);
        const QByteArray after = test::readFile(path);
        QCOMPARE(after.size(), before.size() - 16);
        QCOMPARE(after.left(3208 + 135), before.left(3208 + 135));
        // Victory 1 was erased, so what followed it at 139 + 32 is now at 139 + 16.
        QCOMPARE(after.mid(3208 + 139 + 16), before.mid(3208 + 139 + 32));
    }

    void missingFile()
    {
        const QString path = m_dir.filePath("gone.dat");
        // Built by hand, because there is no file for pilotInFile to read.
        const ShownPilot pilot{3208, 0, 0, {}};
        QCOMPARE(errorOf([&] { setScore(path, pilot, QStringLiteral("5")); }),
                 QStringLiteral("Ne peut ouvrir le fichier %1").arg(path));
        QCOMPARE(errorOf([&] { setCurrentDate(path, QStringLiteral("11/11/18"), 1918, RegionalFormat()); }),
                 QStringLiteral("Ne peut ouvrir le fichier %1").arg(path));
        // Opening a file for writing can create it, so a failed write must not leave an empty
        // campaign behind.
        QVERIFY(!QFile::exists(path));
    }

    // clang-format off
    void portrait_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("12 characters") << "/x/Data/Shellpat/GERACE01.BMP" << QByteArray("GERACE01.BMP");
        // The field is 12 bytes wide and shorter names are filled with nulls. The explicit length
        // keeps those nulls in the expected value.
        QTest::newRow("11 characters") << "FRNACE1.BMP" << QByteArray("FRNACE1.BMP\0", 12);
        QTest::newRow("8 characters") << "/tmp/ACE1.BMP" << QByteArray("ACE1.BMP\0\0\0\0", 12);
        // The folder is dropped first, then the name is cut at 12 characters. Here that loses the
        // extension and leaves a blank at the end.
        QTest::newRow("long name cut") << "/a/b/Portrait of the ace.bmp" << QByteArray("Portrait of ");
        // Backslashes separate folders too, whatever system the test runs on.
        QTest::newRow("backslash folder") << "C:\\JEU\\Data\\Shellpat\\USRACE02.BMP" << QByteArray("USRACE02.BMP");
    }
    // clang-format on

    void portrait()
    {
        QFETCH(QString, chosen);
        QFETCH(QByteArray, field);
        const QString path = fileOf(build::sampleCampaign());
        const QByteArray before = test::readFile(path);
        setPortrait(path, pilotInFile(path, 3208), chosen);
        const QByteArray after = test::readFile(path);
        QCOMPARE(after.mid(3208 + 87, 12), field);
        QCOMPARE(after.left(3208 + 87) + after.mid(3208 + 99), before.left(3208 + 87) + before.mid(3208 + 99));
        // Reading the field back must give the name without its filling, including a name that
        // takes all 12 bytes and has no null behind it.
        QCOMPARE(ReadString(Bytes(after, path), 3208 + 87, 12), QString::fromLatin1(field).remove(QChar(0)));
    }

    void portraitNotStorable()
    {
        const QString path = fileOf(build::sampleCampaign());
        const QByteArray before = test::readFile(path);
        const QString got = errorOf([&] { setPortrait(path, pilotInFile(path, 3208), QStringLiteral("/x/Łódź.bmp")); });
        // The message quotes the file name without its folder.
        QVERIFY2(got.startsWith(QStringLiteral("Le nom du portrait « Łódź.bmp »")), qPrintable(got));
        QCOMPARE(test::readFile(path), before);
    }

    // Names the game could not open as a file are refused, nothing written.
    // clang-format off
    void portraitNameRefused_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("parent folder") << "..";
        QTest::newRow("parent folder after a path") << "/x/y/..";
        QTest::newRow("this folder") << ".";
        QTest::newRow("all separators") << "///";
        // Nothing remains after the last separator, so there is no name to store.
        QTest::newRow("ends in a separator") << "C:\\JEU\\";
        QTest::newRow("drive only") << "C:";
        QTest::newRow("newline") << "ACE\n1.BMP";
        QTest::newRow("tab") << "ACE\t1.BMP";
        QTest::newRow("control character 1") << QStringLiteral("ACE\x01.BMP");
        QTest::newRow("delete character") << QStringLiteral("ACE\x7F.BMP");
        // The control character is the 12th, the last one that the cut would keep.
        QTest::newRow("control character within the first 12") << QStringLiteral("GERACE01.BM\x02 long");
    }
    // clang-format on

    void portraitNameRefused()
    {
        QFETCH(QString, chosen);
        const QString path = fileOf(build::sampleCampaign());
        const QByteArray before = test::readFile(path);
        const QString got = errorOf([&] { setPortrait(path, pilotInFile(path, 3208), chosen); });
        QVERIFY2(got.contains(QStringLiteral("ne peut pas servir de nom de fichier de portrait : rien n'a été écrit.")),
                 qPrintable(got));
        // The refused name may itself contain control characters, so the message must not repeat
        // them raw.
        QVERIFY2(!got.contains(QChar('\n')) && !got.contains(QChar(1)), qPrintable(got));
        QCOMPARE(test::readFile(path), before);
    }

    // clang-format off
    void killPreviews_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("preview");
        const QString line = QStringLiteral("15/07/1917  Spad XIII");
        QTest::newRow("confirmed") << line << 0 << line;
        QTest::newRow("probable") << line << 1 << "15/07/1917 Probable";
        QTest::newRow("doubtful shows its own word") << line << 2 << "15/07/1917 Douteuse (effacée)";
        // The tested rows fit one rule: up to 24 characters are removed after the first 11, then
        // the word is added. Here that takes out " Handley Page O/400 and " and leaves "more",
        // with the word joined to it. In the Spad XIII line the whole name goes.
        QTest::newRow("a long plane name") << "15/07/1917  Handley Page O/400 and more" << 1 << "15/07/1917 more" "Probable";
        // A text shorter than 11 characters loses nothing and just gets the word added.
        QTest::newRow("short text") << "abc" << 1 << "abcProbable";
    }
    // clang-format on

    void killPreviews()
    {
        QFETCH(QString, line);
        QFETCH(int, choice);
        QFETCH(QString, preview);
        QCOMPARE(killPreview(line, KillChoice(choice)), preview);
        // Choosing again gives the same preview.
        QCOMPARE(killPreview(line, KillChoice(choice)), preview);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCampaignWriter)
#include "tst_campaignwriter.moc"
