/*
 * Tests vz::TTextData, which loads lines made of a hexadecimal key, a TAB and a text, and finds
 * the text by numeric code. Small hand-made inputs are loaded both from a file in a temporary
 * folder and straight from memory, and the two ways must give the same lookups and counts. Further
 * tests cover reloading, failed loads and a large file. The last two read the data files under
 * VAZAVOD_DATA_DIR, one through the class and one as raw bytes. Each test builds its own tables,
 * so only the setup in initTestCase() is shared.
 */
#include "campaign/error.h"
#include "testsupport.h"
#include "campaign/texttable.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using vz::test::writeFile;

namespace {

// The file is written into the caller's folder and goes away with it, while the returned table
// lives on. An exception from LoadFromFile() is not caught here and reaches the calling test.
vz::TTextData loaded(const QTemporaryDir &dir, const QByteArray &content)
{
    vz::TTextData table;
    table.LoadFromFile(writeFile(dir, "table.txt", content));
    return table;
}

QString dataFile(const QString &name)
{
    // VAZAVOD_DATA_DIR must expand to a string literal, because QStringLiteral builds its UTF-16
    // data at compile time.
    return QStringLiteral(VAZAVOD_DATA_DIR) + QLatin1Char('/') + name;
}

} // namespace

class TestTextTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void keyFromCode_data();
    void keyFromCode();
    void lookup_data();
    void lookup();
    void countAfterLoad_data();
    void countAfterLoad();
    void reloadReplacesContent();
    void unreadableFileKeepsContent_data();
    void unreadableFileKeepsContent();
    void newTableStaysEmptyOnFailure();
    void largeFileLoads();

    void shippedTablesHaveTheirTexts();
    void shippedFilesAreWindowsTextWithCrLf_data();
    void shippedFilesAreWindowsTextWithCrLf();
};

// QtTest runs this slot once, before the first test function.
void TestTextTable::initTestCase()
{
    vz::test::pinFrenchLocale();
}

// clang-format off
void TestTextTable::keyFromCode_data()
{
    // A key is the code in upper-case hexadecimal, padded to at least four digits but never cut.
    // 259 is 1 * 256 + 3 and gives 0103, while 65536 takes five digits. A negative code is read as
    // unsigned 32 bits, so -1 becomes eight Fs.
    QTest::addColumn<qint32>("code");
    // QtTest turns a string literal streamed into a row into a QString, decoding it as UTF-8, so
    // the plain literals below fit this column.
    QTest::addColumn<QString>("key");

    QTest::newRow("zero") << 0 << "0000";
    QTest::newRow("rank 1/3") << 259 << "0103";
    QTest::newRow("letters in upper case") << 2571 << "0A0B";
    QTest::newRow("largest four-digit code") << 65535 << "FFFF";
    QTest::newRow("65536 needs five digits") << 65536 << "10000";
    QTest::newRow("minus one is two's complement") << -1 << "FFFFFFFF";
    QTest::newRow("smallest code") << std::numeric_limits<qint32>::min() << "80000000";
    QTest::newRow("largest code") << std::numeric_limits<qint32>::max() << "7FFFFFFF";
}
// clang-format on

void TestTextTable::keyFromCode()
{
    QFETCH(qint32, code);
    QFETCH(QString, key);
    QCOMPARE(vz::TTextData::keyFor(code), key);
}

// clang-format off
void TestTextTable::lookup_data()
{
    // Raw file bytes in Windows-1252, whereas the expected texts are UTF-8 literals: the single
    // byte \xe9 has to come back as é.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint32>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("blanks around the text are dropped") << QByteArray("0103\t   Sergent  \r\n") << 259 << "Sergent";
    // The first TAB ends the key. The second belongs to the text and is trimmed along with the
    // control characters around it.
    QTest::newRow("control characters around the text are dropped")
        << QByteArray("0103\t\x01\t Sergent\x1f\x0b\r\n") << 259 << "Sergent";
    QTest::newRow("blanks and TABs inside the text stay") << QByteArray("0001\tTu\xe9  au\tcombat\r\n") << 1
                                                          << "Tué  au\tcombat";
    QTest::newRow("lower-case key found") << QByteArray("0a0b\tlower\r\n") << 2571 << "lower";
    QTest::newRow("mixed-case key found") << QByteArray("0A0b\tmixed\r\n") << 2571 << "mixed";
    QTest::newRow("first of several lines") << QByteArray("0000\ta\r\n0001\tb\r\n0002\tc\r\n") << 0 << "a";
    QTest::newRow("last of several lines") << QByteArray("0000\ta\r\n0001\tb\r\n0002\tc\r\n") << 2 << "c";
    QTest::newRow("codes out of order") << QByteArray("0002\tb\r\n0000\ta\r\n0001\tc\r\n") << 0 << "a";
    QTest::newRow("codes out of order, the last") << QByteArray("0002\tb\r\n0000\ta\r\n0001\tc\r\n") << 2 << "b";
    QTest::newRow("later duplicate wins") << QByteArray("0001\told\r\n0001\tnew\r\n") << 1 << "new";
    QTest::newRow("later duplicate in other case wins") << QByteArray("000a\told\r\n000A\tnew\r\n") << 10 << "new";
    // An entry with no text left after trimming deletes its key, so a table never reports a code
    // as present but blank.
    QTest::newRow("later empty text removes") << QByteArray("0001\told\r\n0001\t\r\n") << 1 << QString();
    QTest::newRow("later blank text removes") << QByteArray("0001\told\r\n0001\t \t \r\n") << 1 << QString();
    QTest::newRow("removal in other case") << QByteArray("000b\told\r\n000B\t\r\n") << 11 << QString();
    QTest::newRow("removed then added again") << QByteArray("0001\ta\r\n0001\t\r\n0001\tc\r\n") << 1 << "c";
    QTest::newRow("removal leaves other keys") << QByteArray("0001\ta\r\n0002\tb\r\n0001\t\r\n") << 2 << "b";
    // Only the text is trimmed, not the key: "0001 " with its blank stays a different key from
    // 0001.
    QTest::newRow("blank between key and TAB never found") << QByteArray("0001 \ttext\r\n") << 1 << QString();
    QTest::newRow("blank before key never found") << QByteArray(" 0001\ttext\r\n") << 1 << QString();
    // Keys are compared as text, not as numbers. Code 259 asks for 0103, and 103 is not padded to
    // match.
    QTest::newRow("three-digit key never found") << QByteArray("103\ttext\r\n") << 259 << QString();
    QTest::newRow("empty file") << QByteArray() << 0 << QString();
    QTest::newRow("lines without TAB") << QByteArray("0000 Actif\r\n0000\r\n\r\n") << 0 << QString();
    QTest::newRow("line without key") << QByteArray("\tActif\r\n") << 0 << QString();
    // 65536 asks for the key 10000. Keeping only the low 16 bits would wrongly find 0000, and
    // comparing only four digits would find 1000.
    QTest::newRow("65536 misses a four-digit table") << QByteArray("0000\tzero\r\n1000\tthousand\r\n") << 65536
                                                     << QString();
    QTest::newRow("65536 finds a five-digit key") << QByteArray("0000\tzero\r\n10000\tbig\r\n") << 65536 << "big";
    // -1 asks for FFFFFFFF, so a four-digit FFFF, which belongs to 65535, must not answer.
    QTest::newRow("minus one misses FFFF") << QByteArray("FFFF\tlast\r\n") << -1 << QString();
    QTest::newRow("minus one finds FFFFFFFF") << QByteArray("ffffffff\tminus one\r\n") << -1 << "minus one";
    QTest::newRow("CR-only line ends") << QByteArray("0000\ta\r0001\tb\r0002\tc") << 1 << "b";
    QTest::newRow("LF-only line ends") << QByteArray("0000\ta\n0001\tb\n0002\tc\n") << 1 << "b";
    // The CR after the LF closes an empty line of its own, which names no code and so leaves 0001
    // untouched.
    QTest::newRow("LF CR is two line ends") << QByteArray("0000\ta\n\r0001\tb\n\r") << 1 << "b";
    QTest::newRow("no final line end") << QByteArray("0000\ta\r\n0001\tlast") << 1 << "last";
    // The explicit length is needed because a QByteArray made from a bare char pointer would stop
    // at the NUL, and the bytes after it would never reach the loader.
    QTest::newRow("NUL cuts its line") << QByteArray("0001\tab\0cd\r\n", 11) << 1 << "ab";
    // Here the NUL stands at the start of a line, and loading stops there: 0002 is not read, while
    // the next row shows that 0001 stays.
    QTest::newRow("NUL ends the file") << QByteArray("0001\ta\r\n\0\r\n0002\tb\r\n", 18) << 2 << QString();
    QTest::newRow("NUL ends the file, earlier lines kept")
        << QByteArray("0001\ta\r\n\0\r\n0002\tb\r\n", 18) << 1 << "a";
    // The text is empty once the NUL cuts it, so this counts as a removal and the x behind it is
    // ignored.
    QTest::newRow("NUL right after the TAB removes") << QByteArray("0001\ta\r\n0001\t\0x", 15) << 1 << QString();
    QTest::newRow("Windows-1252 accents") << QByteArray("0005\tEstropi\xe9\r\n") << 5 << "Estropié";
    QTest::newRow("Windows-1252 upper range") << QByteArray("0001\t\x80 \x9c\x8a \xc9\r\n") << 1 << "€ œŠ É";
}
// clang-format on

void TestTextTable::lookup()
{
    QFETCH(QByteArray, file);
    QFETCH(qint32, code);
    QFETCH(QString, text);

    QTemporaryDir dir;
    QCOMPARE(loaded(dir, file).LookupCode(code), text);
    // The bytes in memory read as the file does.
    vz::TTextData fromBytes;
    fromBytes.LoadFromBytes(file);
    QCOMPARE(fromBytes.LookupCode(code), text);
    QCOMPARE(fromBytes.textOf(code).toString(), text);
    // QCOMPARE treats a null and an empty QString as equal, so the comparisons above cannot tell
    // them apart. A code without text must give a null string.
    QCOMPARE(fromBytes.LookupCode(code).isNull(), text.isEmpty());
}

// clang-format off
void TestTextTable::countAfterLoad_data()
{
    // Keys that are not codes cannot be reached by LookupCode(), so count() is what shows how they
    // are folded, replaced and removed.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("count");

    QTest::newRow("empty file") << QByteArray() << 0;
    QTest::newRow("three keys") << QByteArray("0000\ta\r\n0001\tb\r\n0002\tc\r\n") << 3;
    QTest::newRow("duplicates count once") << QByteArray("0000\ta\r\n0000\tb\r\n000a\tc\r\n000A\td\r\n") << 2;
    QTest::newRow("removed entries are gone") << QByteArray("0000\ta\r\n0001\tb\r\n0000\t\r\n") << 1;
    QTest::newRow("removing a missing key does nothing") << QByteArray("0000\ta\r\n0009\t\r\n") << 1;
    // A line without a TAB is stored under an empty key, so "two" replaces "one". With 0001 that
    // makes 2 entries.
    QTest::newRow("lines without TAB share the empty key") << QByteArray("one\r\ntwo\r\n0001\ta\r\n") << 2;
    // An empty line has neither key nor text, so it deletes the keyless entry that "one" had made,
    // and only 0001 is left.
    QTest::newRow("an empty line removes the keyless entry") << QByteArray("one\r\n\r\n0001\ta\r\n") << 1;
    // Keys that name no code are compared as Qt folds their Windows-1252 characters.
    QTest::newRow("other keys in either case count once") << QByteArray("Nom\ta\r\nNOM\tb\r\nnom\tc\r\n") << 1;
    QTest::newRow("other key removed in other case") << QByteArray("Nom\ta\r\nNOM\t\r\n") << 0;
    QTest::newRow("other key removed then added again") << QByteArray("x\ta\r\nX\t\r\nx\tb\r\n") << 1;
    QTest::newRow("accents fold to their small letters") << QByteArray("\xc9t\xe9\ta\r\n\xe9T\xc9\tb\r\n") << 1;
    // These pairs have no fixed distance: \x8c and \x9c are 0x10 apart, \x9f and \xff 0x60. Adding
    // 0x20, as for ASCII letters, would miss them.
    QTest::newRow("the upper range folds too") << QByteArray("\x8c\x8a\x8e\x9f\ta\r\n\x9c\x9a\x9e\xff\tb\r\n") << 1;
    QTest::newRow("accents are other letters") << QByteArray("e\ta\r\n\xe9\tb\r\nE\tc\r\n") << 2;
    QTest::newRow("micro sign is no m") << QByteArray("\xb5\ta\r\nm\tb\r\nM\tc\r\n") << 2;
    QTest::newRow("longer key is another") << QByteArray("ab\ta\r\nabc\tb\r\nAB\tc\r\n") << 2;
    // The first two keys differ only in case and count once. 0000a has its digits in other places
    // and is a second key.
    QTest::newRow("a key like a code but longer") << QByteArray("000A0\ta\r\n000a0\tb\r\n0000a\tc\r\n") << 2;
    QTest::newRow("other keys with codes") << QByteArray("0001\ta\r\nx\tb\r\n0001\tc\r\nX\t\r\n") << 1;
    // More keys than the first table of keys holds: it grows and finds the earlier ones again.
    QByteArray many;
    for (int i = 0; i < 100; ++i)
        many += "key" + QByteArray::number(i) + "\tt\r\n";
    // Removes key0, key2 and so on up to key98 by their upper-case spelling, which leaves the 50
    // odd ones.
    for (int i = 0; i < 100; i += 2)
        many += "KEY" + QByteArray::number(i) + "\t\r\n";
    QTest::newRow("a hundred other keys, half removed") << many << 50;
}
// clang-format on

void TestTextTable::countAfterLoad()
{
    QFETCH(QByteArray, file);
    QFETCH(int, count);

    QTemporaryDir dir;
    QCOMPARE(loaded(dir, file).count(), count);
    vz::TTextData fromBytes;
    fromBytes.LoadFromBytes(file);
    QCOMPARE(fromBytes.count(), count);
}

// A second load starts from nothing rather than merging: code 1, present only in the first file,
// must be gone.
void TestTextTable::reloadReplacesContent()
{
    QTemporaryDir dir;
    vz::TTextData table;
    table.LoadFromFile(writeFile(dir, "a.txt", "0000\tfirst\r\n0001\tonly in a\r\n"));
    table.LoadFromFile(writeFile(dir, "b.txt", "0000\tsecond\r\n"));

    QCOMPARE(table.LookupCode(0), "second");
    QCOMPARE(table.LookupCode(1), QString());
    QCOMPARE(table.count(), 1);
}

// clang-format off
void TestTextTable::unreadableFileKeepsContent_data()
{
    QTest::addColumn<QString>("relative");

    QTest::newRow("missing file") << "Medals.txt";
    QTest::newRow("missing folder") << "nowhere/Medals.txt";
    // This path exists, since the test creates the folder first, but it cannot be read as a file.
    QTest::newRow("a folder") << "folder";
}
// clang-format on

void TestTextTable::unreadableFileKeepsContent()
{
    QFETCH(QString, relative);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    vz::TTextData table;
    table.LoadFromFile(writeFile(dir, "good.txt", "000C\tMedal of Honor\r\n"));
    const QString path = dir.filePath(relative);

    try {
        table.LoadFromFile(path);
        // Reached only if the load did not throw; without it, a silent failure would pass the
        // test.
        QFAIL("no error for an unreadable file");
    } catch (const vz::Error &error) {
        // The message carries the path exactly as it was handed to LoadFromFile().
        QCOMPARE(error.message(), "Ne peut ouvrir le fichier " + path);
    }
    // The old entry must survive, so a load may not clear the table before it has the new content.
    QCOMPARE(table.LookupCode(12), "Medal of Honor");
    QCOMPARE(table.count(), 1);
}

void TestTextTable::newTableStaysEmptyOnFailure()
{
    QTemporaryDir dir;
    vz::TTextData table;
    QVERIFY_THROWS_EXCEPTION(vz::Error, table.LoadFromFile(dir.filePath("Ranks.txt")));
    QCOMPARE(table.count(), 0);
    QCOMPARE(table.LookupCode(0), QString());
}

void TestTextTable::largeFileLoads()
{
    // Many lines, most of them repeating a key: loading must stay linear in the file's size.
    QByteArray content;
    // 300000 lines over 70000 keys make four full rounds and 20000 lines more, so each key comes
    // up four or five times and the last one wins.
    const int lines = 300000;
    // A line takes at most 15 bytes: five for the key, seven for the text, one for the TAB and two
    // for the line end. The buffer therefore never has to grow.
    content.reserve(lines * 16);
    // arg() writes lower-case digits, and keys from 65536 up get five of them, so the lookups
    // below also cover mixed case and mixed key lengths.
    for (int i = 0; i < lines; ++i)
        content += QStringLiteral("%1\tt%2\r\n").arg(i % 70000, 4, 16, QLatin1Char('0')).arg(i).toLatin1();

    QTemporaryDir dir;
    const vz::TTextData table = loaded(dir, content);

    QCOMPARE(table.count(), 70000);
    // Key 0 comes up last at 4 * 70000 = 280000. Key 69999 is not reached in the fifth round, so
    // its last line is 3 * 70000 + 69999 = 279999.
    QCOMPARE(table.LookupCode(0), "t280000");
    QCOMPARE(table.LookupCode(0xFFFF), "t275535");
    QCOMPARE(table.LookupCode(69999), "t279999");
}

void TestTextTable::shippedTablesHaveTheirTexts()
{
    vz::TTextData status;
    status.LoadFromFile(dataFile("Status.txt"));
    for (int code = 0; code <= 4; ++code)
        QCOMPARE(status.LookupCode(code), "Actif");
    QCOMPARE(status.LookupCode(5), "Estropié");
    QCOMPARE(status.LookupCode(6), "Tué au combat");
    QCOMPARE(status.LookupCode(7), "Amputé");
    QCOMPARE(status.LookupCode(8), "Prisonnier de guerre");
    QCOMPARE(status.LookupCode(9), "Emprisonné");
    QCOMPARE(status.LookupCode(10), "Fusillé");

    vz::TTextData medals;
    medals.LoadFromFile(dataFile("Medals.txt"));
    // Together with the loop below, this shows that the file holds codes 0 to 14 and nothing else.
    QCOMPARE(medals.count(), 15);
    for (int code = 0; code <= 14; ++code)
        QVERIFY2(!medals.LookupCode(code).isEmpty(), qPrintable(QString::number(code)));
    QCOMPARE(medals.LookupCode(3), "Pour le Mérite");

    // Every rank has its short form, for each of the four nationalities.
    vz::TTextData ranks;
    ranks.LoadFromFile(dataFile("Ranks.txt"));
    vz::TTextData shortRanks;
    shortRanks.LoadFromFile(dataFile("Short Ranks.txt"));
    // The loops look only at codes 0 to 1023; equal counts also catch an extra entry beyond them
    // in one of the files.
    QCOMPARE(shortRanks.count(), ranks.count());
    for (int nationality = 0; nationality <= 3; ++nationality) {
        int known = 0;
        for (int rank = 0; rank <= 255; ++rank) {
            // The high byte is the nationality and the low byte the rank: nationality 1 with rank
            // 6 is 262, or 0x0106.
            const qint32 code = nationality * 256 + rank;
            // Compares only whether a text is there, so a rank missing from either file fails,
            // whichever of the two it is.
            QCOMPARE(ranks.LookupCode(code).isEmpty(), shortRanks.LookupCode(code).isEmpty());
            known += ranks.LookupCode(code).isEmpty() ? 0 : 1;
        }
        QVERIFY2(known >= 5, qPrintable(QString::number(nationality)));
        QVERIFY(!ranks.LookupCode(nationality * 256).isEmpty());
    }
    QCOMPARE(ranks.LookupCode(0x0005), "Oberleutnant");
    QCOMPARE(shortRanks.LookupCode(0x0106), "Cne");
}

// clang-format off
void TestTextTable::shippedFilesAreWindowsTextWithCrLf_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("medals") << "Medals.txt";
    QTest::newRow("ranks") << "Ranks.txt";
    QTest::newRow("short ranks") << "Short Ranks.txt";
    QTest::newRow("status") << "Status.txt";
}
// clang-format on

void TestTextTable::shippedFilesAreWindowsTextWithCrLf()
{
    QFETCH(QString, name);

    const QByteArray raw = vz::test::readFile(dataFile(name));
    // An empty file would have no lines to check, so it is ruled out first.
    QVERIFY(!raw.isEmpty());
    QVERIFY(raw.endsWith("\r\n"));
    // Windows-1252, not UTF-8: an accented letter is one byte, never a C3 lead byte.
    QVERIFY(!raw.contains('\xc3'));
    // The second form is for a text of one character, as the first needs a separate first and last
    // one. Only upper-case digits pass, which is stricter than the loader, since that takes either
    // case.
    const QRegularExpression entry(QStringLiteral("^[0-9A-F]{4}\t\\S.*\\S$|^[0-9A-F]{4}\t\\S$"));
    QList<QByteArray> lines = raw.split('\n');
    // The file ends in LF, so split() leaves one empty piece at the end. It is taken off because
    // it is no line and has no CR.
    QVERIFY(lines.takeLast().isEmpty());
    for (const QByteArray &line : lines) {
        QVERIFY2(line.endsWith('\r'), line.constData());
        const QByteArray text = line.chopped(1);
        // Only the CR of the line end has been cut, so any other CR, which the loader would take
        // as a line end, shows up here.
        QVERIFY2(!text.contains('\r'), text.constData());
        // fromLatin1() gives one character per byte, which is enough here because the pattern
        // looks only at key digits, the TAB and blanks.
        QVERIFY2(entry.match(QString::fromLatin1(text)).hasMatch(), text.constData());
    }
}

QTEST_GUILESS_MAIN(TestTextTable)
#include "tst_texttable.moc"
