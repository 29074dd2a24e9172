/*
 * Checks the INI reader and writer on real files in temporary folders and on byte arrays held in
 * memory. A read decodes the bytes and returns the first matching key of the first matching
 * section; a write replaces or inserts one line and leaves the others as they were. Game files are
 * Windows-1252, while the editor's own file is UTF-8 that may also hold Windows-1252 lines or be
 * UTF-16 throughout. The later tests require snapshots and in-memory writes to give the same bytes
 * and errors as the file operations. A refused write must leave the old file whole and no stray
 * file beside it.
 */
#include "campaign/error.h"
#include "campaign/inifile.h"
#include "campaign/readfile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QStringEncoder>
#include <QTest>

#include <limits>
#include <optional>

using vz::test::entriesOf;
using vz::test::errorOf;
using vz::test::FileSizeCap;
using vz::test::readFile;
using vz::test::writeFile;

namespace {

// A file of the editor's own kind, with the oddities that hand editing leaves behind.
const QByteArray Awkward("; Vazavod\r\n"
                         "\r\n"
                         "[Directories]\r\n"
                         "Campaigns = C:\\JEU\\ABCDEFGH\\\r\n"
                         "# hand-written note\r\n"
                         "RA3D\t=\tC:\\JEU\\   \r\n"
                         "\r\n"
                         "\r\n"
                         "[Last Files]\r\n"
                         "Campaign=campgn02.dat\r\n"
                         "Pilote=Fran\xe7ois\r\n");

// Encodes without a byte order mark; callers that want one put it in front themselves. The
// conversion to QByteArray happens at the return, while the encoder it relies on still exists.
QByteArray utf16(const QString &text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding);
    return encoder.encode(text);
}

// The largest file size the reader accepts, in bytes. The cap rows fill up to it after
// "[A]\r\nk=1\r\n", which is 10 bytes long, hence the IniCap - 10 there.
const qsizetype IniCap = qsizetype(vz::caps::IniFile);

// Opens a file the way the editor opens its own settings. Without the second argument an IniFile
// is a game file in Windows-1252, which is what the tests before editorFileText use.
vz::IniFile editorFile(const QString &path)
{
    return vz::IniFile(path, vz::IniFile::Encoding::Utf8);
}

} // namespace

// Qt Test pairs slots by name: a slot ending in _data fills the table, and the slot without that
// ending runs once for each row. A new test needs its slot declared here, or it will not run.
class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void parseInteger_data();
    void parseInteger();

    void readString_data();
    void readString();
    void readMissingFile();
    void readInteger_data();
    void readInteger();

    void writeString_data();
    void writeString();
    void writeCreatesMissingFile();
    void writeThenReadSeesEachValue();
    void unwritableValueIsRefused_data();
    void unwritableValueIsRefused();
    void writeToUnreachableFolder_data();
    void writeToUnreachableFolder();
    void failedWriteKeepsFile();
    void writeInReadOnlyFolder();
    void largeFileReadsAndWrites();

    void editorFileText_data();
    void editorFileText();
    void editorFileValues_data();
    void editorFileValues();
    void editorFileHandTypedValues_data();
    void editorFileHandTypedValues();
    void editorFileInBrokenUtf16();
    void editorFileUtf16WithoutMark_data();
    void editorFileUtf16WithoutMark();

    void writeInMemory_data();
    void writeInMemory();
    void writeFromSnapshot_data();
    void writeFromSnapshot();
    void readInMemory_data();
    void readInMemory();
};

void TestIniFile::initTestCase()
{
    vz::test::pinFrenchLocale();
}

// clang-format off
void TestIniFile::parseInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // For rows marked invalid the value is only a filler, since parseInteger does not compare it.
    QTest::addColumn<qint32>("value");

    const qint32 min = std::numeric_limits<qint32>::min();
    const qint32 max = std::numeric_limits<qint32>::max();

    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("decimal") << "180" << true << 180;
    QTest::newRow("plus sign") << "+250" << true << 250;
    QTest::newRow("minus sign") << "-42" << true << -42;
    QTest::newRow("minus zero") << "-0" << true << 0;
    QTest::newRow("leading zeros") << "0800" << true << 800;
    QTest::newRow("blanks around") << " \t 160 \t" << true << 160;
    // These four rows stand on both sides of the 32-bit limits. A decimal number one step too far
    // is refused, neither wrapped round nor clamped.
    QTest::newRow("largest") << "2147483647" << true << max;
    QTest::newRow("smallest") << "-2147483648" << true << min;
    QTest::newRow("one past largest") << "2147483648" << false << 0;
    QTest::newRow("one past smallest") << "-2147483649" << false << 0;
    QTest::newRow("far too large") << "99999999999999999999999" << false << 0;
    // 1F4 is 1*256 + 15*16 + 4 = 500. Both prefixes, 0x and $, are accepted, and digits may be in
    // either case.
    QTest::newRow("0x hex") << "0x1F4" << true << 500;
    QTest::newRow("0X hex, lower-case digits") << "0X1f4" << true << 500;
    QTest::newRow("dollar hex") << "$1F4" << true << 500;
    QTest::newRow("hex with blanks around") << "  $ff " << true << 255;
    // Ten digits follow the prefix, yet the value is only 255: the limit is on the value, not on
    // the number of digits.
    QTest::newRow("hex with leading zeros") << "0x00000000FF" << true << 255;
    // Hex is a 32-bit pattern, not a magnitude, so values with the top bit set are negative:
    // FFFFFFFF is -1 and 80000000 is -2147483648. The same amount in decimal, 2147483648, is
    // refused above.
    QTest::newRow("hex FFFFFFFF is minus one") << "0xFFFFFFFF" << true << -1;
    QTest::newRow("hex 80000000 is the smallest") << "$80000000" << true << min;
    QTest::newRow("hex 7FFFFFFF is the largest") << "$7FFFFFFF" << true << max;
    // 0x100000000 needs 33 bits. Dropping the top bit would turn it into 0, so it has to be
    // refused.
    QTest::newRow("hex past 32 bits") << "0x100000000" << false << 0;
    // A sign belongs to decimal numbers only, as a hex pattern already carries its own.
    QTest::newRow("signed hex") << "-0x10" << false << 0;
    QTest::newRow("signed dollar hex") << "-$10" << false << 0;
    QTest::newRow("plus dollar hex") << "+$10" << false << 0;
    QTest::newRow("prefix without digits") << "0x" << false << 0;
    QTest::newRow("dollar without digits") << "$" << false << 0;
    QTest::newRow("hex digit past F") << "0x1G" << false << 0;
    QTest::newRow("hex digits without prefix") << "1F4" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("two signs") << "--1" << false << 0;
    QTest::newRow("word") << "abc" << false << 0;
    QTest::newRow("trailing letters") << "12abc" << false << 0;
    QTest::newRow("blank inside") << "1 2" << false << 0;
    QTest::newRow("blank after sign") << "- 1" << false << 0;
    QTest::newRow("decimal point") << "1.5" << false << 0;
    QTest::newRow("decimal comma") << "1,5" << false << 0;
    QTest::newRow("exponent") << "1e3" << false << 0;
    // Unicode has digits besides 0 to 9, and QChar::isDigit accepts them. The parser must not, so
    // a test on the plain characters cannot be swapped for that call.
    QTest::newRow("full-width digits") << QString::fromUtf8("１２") << false << 0;
    QTest::newRow("Arabic-Indic digit") << QString::fromUtf8("٣") << false << 0;
}
// clang-format on

void TestIniFile::parseInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint32, value);

    const std::optional<qint32> parsed = vz::parseIniInteger(text);
    QCOMPARE(parsed.has_value(), valid);
    // Reading through an empty optional would be undefined, so the value is compared only when one
    // is expected.
    if (valid)
        QCOMPARE(*parsed, value);
}

// clang-format off
void TestIniFile::readString_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    // "DEFAULT" is the fallback that readString passes, so it stands for a key that was not found.
    // An empty expected value means the key was found with nothing after its '='.
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << Awkward << "Last Files" << "Campaign" << "campgn02.dat";
    QTest::newRow("blanks around '=' dropped") << Awkward << "Directories" << "Campaigns" << "C:\\JEU\\ABCDEFGH\\";
    QTest::newRow("TABs and trailing blanks dropped") << Awkward << "Directories" << "RA3D" << "C:\\JEU\\";
    QTest::newRow("names in other case") << Awkward << "DIRECTORIES" << "ra3d" << "C:\\JEU\\";
    QTest::newRow("Windows-1252 value") << Awkward << "Last Files" << "Pilote" << "François";
    QTest::newRow("missing section") << Awkward << "Vornel" << "Campaign" << "DEFAULT";
    QTest::newRow("missing key") << Awkward << "Directories" << "Campaign" << "DEFAULT";
    // The search stops at the end of the named section: RA3D exists in the file, but under
    // [Directories].
    QTest::newRow("key of another section") << Awkward << "Last Files" << "RA3D" << "DEFAULT";
    QTest::newRow("section name is not a key") << Awkward << "Directories" << "Directories" << "DEFAULT";
    QTest::newRow("empty file") << QByteArray() << "A" << "k" << "DEFAULT";
    QTest::newRow("empty value is not missing") << QByteArray("[A]\r\nk=\r\n") << "A" << "k" << "";
    // The first '=' separates key from value, so later ones belong to the value. Likewise a ';'
    // after the value starts no comment.
    QTest::newRow("'=' inside the value") << QByteArray("[A]\r\nk=a=b\r\n") << "A" << "k" << "a=b";
    QTest::newRow("';' inside the value stays") << QByteArray("[A]\r\nk=1 ; note\r\n") << "A" << "k" << "1 ; note";
    QTest::newRow("blank inside the key name")
        << QByteArray("[Last Files]\r\nTail Gunner = 5\r\n") << "last files" << "tail gunner" << "5";
    QTest::newRow("blanks inside the brackets") << QByteArray("  [ A ]  \r\nk=1\r\n") << "A" << "k" << "1";
    QTest::newRow("text after the bracket") << QByteArray("[A] ; main\r\nk=1\r\n") << "A" << "k" << "1";
    QTest::newRow("first duplicate section counts")
        << QByteArray("[A]\r\nk=first\r\n[a]\r\nk=second\r\n") << "A" << "k" << "first";
    // A second section of the same name is not a continuation of the first. The key k exists
    // there, but it is never reached.
    QTest::newRow("only the first duplicate section is searched")
        << QByteArray("[A]\r\nj=1\r\n[A]\r\nk=second\r\n") << "A" << "k" << "DEFAULT";
    QTest::newRow("first duplicate key counts") << QByteArray("[A]\r\nk=first\r\nK=second\r\n") << "A" << "k" << "first";
    QTest::newRow("key before any section") << QByteArray("k=0\r\n[A]\r\n") << "A" << "k" << "DEFAULT";
    // Asking for ";k" and "# k" shows that a comment line is skipped whole, not stored as a key
    // with an odd name.
    QTest::newRow("';' comment is no key") << QByteArray("[A]\r\n;k=1\r\n") << "A" << ";k" << "DEFAULT";
    QTest::newRow("'#' comment is no key") << QByteArray("[A]\r\n  # k=1\r\n") << "A" << "# k" << "DEFAULT";
    // The first "k" has no '=' and is passed over, so it does not count as the first of two
    // duplicates.
    QTest::newRow("line without '=' is no key") << QByteArray("[A]\r\nk\r\nk=2\r\n") << "A" << "k" << "2";
    // Without its closing bracket "[B" opens no section, so k below it still belongs to [A].
    QTest::newRow("'[' without ']' is no section") << QByteArray("[A]\r\n[B\r\nk=1\r\n") << "A" << "k" << "1";
    // The same unclosed bracket followed by '=' is an ordinary key whose name begins with '['.
    QTest::newRow("'[' without ']' but with '=' is a key") << QByteArray("[A]\r\n [x = 1\r\n") << "A" << "[x" << "1";
    QTest::newRow("a line of blanks ends no section") << QByteArray("[A]\r\n \t\r\nk=1") << "A" << "k" << "1";
    QTest::newRow("missing final line end") << QByteArray("[A]\r\nk=last") << "A" << "k" << "last";
    QTest::newRow("LF line ends") << QByteArray("[A]\nk=1\n[B]\nk=2\n") << "B" << "k" << "2";
    // A lone CR also ends a line. Were it not so, this whole file would be a single line and [B]
    // would not be found.
    QTest::newRow("CR line ends") << QByteArray("[A]\rk=1\r[B]\rk=2\r") << "B" << "k" << "2";
    // Names are compared without case after decoding, so the byte E9 matches the capital É of the
    // name asked for.
    QTest::newRow("accented section name")
        << QByteArray("[Pr\xe9" "f\xe9rences]\r\nk=1\r\n") << QString::fromUtf8("PRÉFÉRENCES") << "k" << "1";
    // The byte 8A is Š in Windows-1252 but a control character in Latin-1, so decoding as Latin-1
    // would miss the key. The name asked for is in lower case, which tests case folding on this
    // letter as well.
    QTest::newRow("key with a Windows-1252 letter outside Latin-1")
        << QByteArray("[A]\r\n\x8a" "a=1\r\n") << "A" << QString::fromUtf8("ša") << "1";
}
// clang-format on

void TestIniFile::readString()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const vz::IniFile ini(writeFile(dir, "VEVoduro.ini", file));
    QCOMPARE(ini.readString(section, key, "DEFAULT"), expected);
}

void TestIniFile::readMissingFile()
{
    QTemporaryDir dir;
    const vz::IniFile ini(dir.filePath("VEVoduro.ini"));
    QCOMPARE(ini.path(), dir.filePath("VEVoduro.ini"));
    // Without a third argument the fallback is an empty string, so a caller that must tell a
    // missing key from an empty value has to pass its own.
    QCOMPARE(ini.readString("Directories", "RA3D"), QString());
    QCOMPARE(ini.readString("Directories", "RA3D", "x"), "x");
    QCOMPARE(ini.readInteger("Vornel", "Bunny", 7), 7);
    // Reads must not create the file, even after several of them.
    QVERIFY(!QFileInfo::exists(ini.path()));
}

// clang-format off
void TestIniFile::readInteger_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint32>("expected");

    // readInteger applies no range: 5000 comes back as it is, while readGameProperties clamps the
    // same text to 800. Range rules belong to the settings, not to the file reader.
    QTest::newRow("decimal") << "TailGunnerNoise" << 5000;
    QTest::newRow("hex") << "TailGunnerBase" << 500;
    QTest::newRow("negative") << "BulletMassFactor" << -3;
    QTest::newRow("not a number gives the fallback") << "Bunny" << 180;
    QTest::newRow("empty gives the fallback") << "GroundGunnerBase" << 180;
    QTest::newRow("missing gives the fallback") << "GroundGunnerNoise" << 180;
}
// clang-format on

void TestIniFile::readInteger()
{
    QFETCH(QString, key);
    QFETCH(qint32, expected);

    QTemporaryDir dir;
    const vz::IniFile ini(writeFile(dir, "Da2Sim.ini",
                                    "[Vornel]\r\nTailGunnerNoise=5000\r\nTailGunnerBase = 0x1F4\r\n"
                                    "BulletMassFactor=-3\r\nBunny=oui\r\nGroundGunnerBase=\r\n"));
    // The fallback 180 differs from every number stored in the file, so a row that expects 180 can
    // only have got it from the fallback.
    QCOMPARE(ini.readInteger("Vornel", key, 180), expected);
}

// clang-format off
void TestIniFile::writeString_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // QByteArray::replace changes the array in place and returns it. Each row that edits the
    // sample therefore starts again from a new copy, otherwise the edits of earlier rows would
    // pile up in later ones.
    QByteArray awkward = Awkward;
    QTest::newRow("value replaced, every other byte kept")
        << Awkward << "Directories" << "Campaigns" << "D:\\Jeux\\KV3D\\Saves\\"
        << awkward.replace("Campaigns = C:\\JEU\\ABCDEFGH\\\r\n", "Campaigns = D:\\Jeux\\KV3D\\Saves\\\r\n");
    awkward = Awkward;
    // What stands before the value is kept, here a TAB on each side of '=', and the new value
    // takes the rest of the line, so the old trailing blanks disappear. The names are in lower
    // case, yet the file keeps its own spelling.
    QTest::newRow("TABs around '=' kept, old trailing blanks go")
        << Awkward << "directories" << "ra3d" << "D:\\" << awkward.replace("RA3D\t=\tC:\\JEU\\   \r\n", "RA3D\t=\tD:\\\r\n");
    awkward = Awkward;
    // The é is stored as the single byte E9, as a game file is Windows-1252. The literal is split
    // so that the "d" after it is not read as part of the hex escape.
    QTest::newRow("Windows-1252 value written as one byte")
        << Awkward << "Last Files" << "Pilote" << "Frédéric"
        << awkward.replace("Pilote=Fran\xe7ois", "Pilote=Fr\xe9" "d\xe9ric");
    awkward = Awkward;
    // The new line goes right after the last key of its section, not at the section's end, so the
    // blank lines that separate it from [Last Files] remain separators.
    QTest::newRow("new key after the section's last key, before its blank lines")
        << Awkward << "Directories" << "Extra" << "1"
        << awkward.replace("RA3D\t=\tC:\\JEU\\   \r\n", "RA3D\t=\tC:\\JEU\\   \r\nExtra=1\r\n");
    QTest::newRow("new section at the end after a blank line")
        << Awkward << "Vornel" << "Bunny" << "0" << Awkward + "\r\n[Vornel]\r\nBunny=0\r\n";

    QTest::newRow("names matched in other case keep their spelling")
        << QByteArray("[directories]\r\nra3d=C:\\\r\n") << "Directories" << "RA3D" << "D:\\"
        << QByteArray("[directories]\r\nra3d=D:\\\r\n");
    QTest::newRow("first of duplicate keys replaced")
        << QByteArray("[A]\r\nk=1\r\nk=2\r\n") << "A" << "k" << "9" << QByteArray("[A]\r\nk=9\r\nk=2\r\n");
    QTest::newRow("key of the first duplicate section replaced")
        << QByteArray("[A]\r\nk=1\r\n[A]\r\nk=2\r\n") << "A" << "k" << "9"
        << QByteArray("[A]\r\nk=9\r\n[A]\r\nk=2\r\n");
    // The second [A] does hold k, but reads look only at the first [A]. Changing the second one
    // would leave the new value invisible to readString, so the key is added to the first.
    QTest::newRow("new key goes to the first duplicate section")
        << QByteArray("[A]\r\nj=1\r\n[A]\r\nk=2\r\n") << "A" << "k" << "9"
        << QByteArray("[A]\r\nj=1\r\nk=9\r\n[A]\r\nk=2\r\n");
    // A line before any section belongs to none, so k=0 is neither matched nor changed.
    QTest::newRow("key before any section left alone")
        << QByteArray("k=0\r\n[A]\r\nk=1\r\n") << "A" << "k" << "2" << QByteArray("k=0\r\n[A]\r\nk=2\r\n");
    QTest::newRow("blank after '=' kept") << QByteArray("[A]\r\nk= 1\r\n") << "A" << "k" << "2"
                                          << QByteArray("[A]\r\nk= 2\r\n");
    QTest::newRow("empty value written") << QByteArray("[A]\r\nk=1\r\n") << "A" << "k" << ""
                                         << QByteArray("[A]\r\nk=\r\n");
    QTest::newRow("same value leaves the file as it was")
        << QByteArray("[A]\r\nk = 1\r\n") << "A" << "k" << "1" << QByteArray("[A]\r\nk = 1\r\n");
    QTest::newRow("replaced in the last line without line end")
        << QByteArray("[A]\r\nk=1") << "A" << "k" << "22" << QByteArray("[A]\r\nk=22");
    // The old last line gains a line end so that the two lines do not run together, and the new
    // last line has none: the file still ends without one.
    QTest::newRow("new key after the last line without line end")
        << QByteArray("[A]\r\nk=1") << "A" << "j" << "2" << QByteArray("[A]\r\nk=1\r\nj=2");
    QTest::newRow("new section after the last line without line end")
        << QByteArray("[A]\r\nk=1") << "B" << "j" << "2" << QByteArray("[A]\r\nk=1\r\n\r\n[B]\r\nj=2");
    // One blank line separates a new section from what stands before it. Here the file already
    // ends with one, so none is added.
    QTest::newRow("new section after a final blank line adds no second one")
        << QByteArray("[A]\r\nk=1\r\n\r\n") << "B" << "j" << "2" << QByteArray("[A]\r\nk=1\r\n\r\n[B]\r\nj=2\r\n");
    // With no key to follow, the new line goes directly below the header, ahead of the comment.
    QTest::newRow("new key in a section with no key goes after the header")
        << QByteArray("[A]\r\n; nothing yet\r\n\r\n[B]\r\nk=1\r\n") << "A" << "k" << "2"
        << QByteArray("[A]\r\nk=2\r\n; nothing yet\r\n\r\n[B]\r\nk=1\r\n");
    // A comment after the last key may describe the next section, so the new key is put before it
    // and the comment stays next to [B].
    QTest::newRow("new key goes before a comment that follows the keys")
        << QByteArray("[A]\r\nk=1\r\n; about B\r\n[B]\r\n") << "A" << "j" << "2"
        << QByteArray("[A]\r\nk=1\r\nj=2\r\n; about B\r\n[B]\r\n");
    // The commented-out k is no key, so it stays as it is and a live k is added above it.
    QTest::newRow("commented key is not replaced")
        << QByteArray("[A]\r\n;k=1\r\n") << "A" << "k" << "2" << QByteArray("[A]\r\nk=2\r\n;k=1\r\n");
    QTest::newRow("new key in an LF file uses LF")
        << QByteArray("[A]\nk=1\n") << "A" << "j" << "2" << QByteArray("[A]\nk=1\nj=2\n");
    QTest::newRow("new section in an LF file uses LF")
        << QByteArray("[A]\nk=1\n") << "B" << "j" << "2" << QByteArray("[A]\nk=1\n\n[B]\nj=2\n");
    // New lines take one style for the whole file, and a single CR LF is enough to choose it, even
    // though the first line here ends in a bare LF.
    QTest::newRow("a CR LF anywhere makes new lines CR LF")
        << QByteArray("[A]\nk=1\r\n") << "A" << "j" << "2" << QByteArray("[A]\nk=1\r\nj=2\r\n");
    QTest::newRow("empty file gets CR LF") << QByteArray() << "Directories" << "RA3D" << "C:\\JEU\\"
                                           << QByteArray("[Directories]\r\nRA3D=C:\\JEU\\\r\n");
    // The bytes E7, 80 and 9C are on another line. They come through unchanged because only the
    // line of k is rewritten.
    QTest::newRow("Windows-1252 bytes elsewhere untouched")
        << QByteArray("[A]\r\nname=Fran\xe7ois \x80\x9c\r\nk=1\r\n") << "A" << "k" << "2"
        << QByteArray("[A]\r\nname=Fran\xe7ois \x80\x9c\r\nk=2\r\n");
}
// clang-format on

void TestIniFile::writeString()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    vz::IniFile ini(writeFile(dir, "VEVoduro.ini", before));
    ini.writeString(section, key, value);

    QCOMPARE(readFile(ini.path()), after);
    // Besides the exact bytes, the value must be readable again under the same names. This catches
    // a line put where a read does not look.
    QCOMPARE(ini.readString(section, key, "DEFAULT"), value);
    // A write must not leave a temporary or backup file next to the target.
    QCOMPARE(entriesOf(dir.path()), QStringList{"VEVoduro.ini"});
}

void TestIniFile::writeCreatesMissingFile()
{
    QTemporaryDir dir;
    vz::IniFile ini(dir.filePath("VEVoduro.ini"));
    ini.writeString("Directories", "Campaigns", "C:\\JEU\\ABCDEFGH\\");
    ini.writeString("Last Files", "Campaign", "campgn02.dat");
    // This third write returns to the first section after a second one exists. RA3D must end up
    // under [Directories], not at the end of the file.
    ini.writeString("Directories", "RA3D", "C:\\JEU\\");

    QCOMPARE(readFile(ini.path()),
             QByteArray("[Directories]\r\n"
                        "Campaigns=C:\\JEU\\ABCDEFGH\\\r\n"
                        "RA3D=C:\\JEU\\\r\n"
                        "\r\n"
                        "[Last Files]\r\n"
                        "Campaign=campgn02.dat\r\n"));
}

void TestIniFile::writeThenReadSeesEachValue()
{
    // No cache: a second object, and the file changed behind the first one's back, are both seen.
    QTemporaryDir dir;
    const QString path = dir.filePath("Campaign.ini");
    vz::IniFile writer(path);
    // The reader is created before the file exists and is used across all the changes below, so
    // each answer has to come from the disk at that moment.
    const vz::IniFile reader(path);

    writer.writeString("Campaign", "Missions", "250");
    QCOMPARE(reader.readInteger("Campaign", "Missions", 0), 250);
    writeFile(dir, "Campaign.ini", "[Campaign]\r\nMissions=$10\r\n");
    // $10 is hex for 16, which also shows that the text just put on disk was read, not the 250 of
    // the earlier write.
    QCOMPARE(reader.readInteger("Campaign", "Missions", 0), 16);
    writer.writeString("Campaign", "Missions", "12");
    QCOMPARE(reader.readString("Campaign", "Missions"), "12");
}

// clang-format off
void TestIniFile::unwritableValueIsRefused_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // Written as it is, this value would end its line early and open a section [B] that nobody
    // asked for. A game file has no escapes, so the whole write is refused.
    QTest::newRow("line break in the value") << "A" << "k" << "1\r\n[B]";
    QTest::newRow("LF in the key") << "A" << "k\nj" << "1";
    QTest::newRow("CR in the section") << "A\rB" << "k" << "1";
    // These characters have no Windows-1252 form. Refusing them avoids storing question marks in
    // place of the text.
    QTest::newRow("character outside Windows-1252") << "A" << "k" << QString::fromUtf8("東京");
}
// clang-format on

void TestIniFile::unwritableValueIsRefused()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);

    QTemporaryDir dir;
    const QByteArray before("[A]\r\nk=1\r\n");
    vz::IniFile ini(writeFile(dir, "VEVoduro.ini", before));

    QCOMPARE(errorOf([&] { ini.writeString(section, key, value); }), "Ne peut écrire dans " + ini.path());
    // The refusal must come before the file is touched: it still holds its old bytes, not a cut or
    // empty version.
    QCOMPARE(readFile(ini.path()), before);
}

// clang-format off
void TestIniFile::writeToUnreachableFolder_data()
{
    QTest::addColumn<QString>("relative");

    QTest::newRow("missing folder") << "missing/VEVoduro.ini";
    // Root cannot create a file under a regular file either.
    QTest::newRow("parent is a regular file") << "plain.txt/VEVoduro.ini";
    QTest::newRow("path is a folder") << "folder";
}
// clang-format on

void TestIniFile::writeToUnreachableFolder()
{
    QFETCH(QString, relative);

    QTemporaryDir dir;
    writeFile(dir, "plain.txt", "[A]\r\nk=1\r\n");
    // Both obstacles, the plain file and the folder, exist for every row, so the listing below can
    // be the same for all three.
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    vz::IniFile ini(dir.filePath(relative));

    QCOMPARE(errorOf([&] { ini.writeString("Directories", "RA3D", "C:\\"); }), "Ne peut écrire dans " + ini.path());
    // The missing folder must not be created on the way, and neither the plain file nor the empty
    // folder may gain or lose anything.
    QCOMPARE(entriesOf(dir.path()), (QStringList{"folder", "plain.txt"}));
    QCOMPARE(readFile(dir.filePath("plain.txt")), QByteArray("[A]\r\nk=1\r\n"));
    QVERIFY(entriesOf(dir.filePath("folder")).isEmpty());
}

void TestIniFile::failedWriteKeepsFile()
{
    // The disk fills up while the new file is written: the old one must stay whole.
    QTemporaryDir dir;
    const QByteArray before = Awkward;
    vz::IniFile ini(writeFile(dir, "VEVoduro.ini", before));

    QString error;
    {
        // The cap leaves 8 bytes more than the old content, while the new value alone has 4000
        // characters, so the write is sure to run out of room part of the way. The cap lasts only
        // for this block, so the checks after it run without a limit.
        FileSizeCap cap(before.size() + 8);
        if (!cap.active())
            QSKIP("cannot cap the file size here");
        // The error is kept in a variable declared outside the block, so that it can be compared
        // once the cap has been lifted.
        error = errorOf([&] { ini.writeString("Directories", "Campaigns", QString(4000, u'x')); });
    }

    QCOMPARE(error, "Ne peut écrire dans " + ini.path());
    QCOMPARE(readFile(ini.path()), before);
    QCOMPARE(entriesOf(dir.path()), QStringList{"VEVoduro.ini"});
}

void TestIniFile::writeInReadOnlyFolder()
{
    // Root writes in a read-only folder all the same; failedWriteKeepsFile covers the failure then.
    if (!vz::test::unixPermissionsBind())
        QSKIP("folder permissions do not bind here");

    QTemporaryDir dir;
    const QByteArray before = Awkward;
    vz::IniFile ini(writeFile(dir, "VEVoduro.ini", before));
    // Without write permission the folder can still be entered and listed, but no entry can be
    // created or renamed in it.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));

    const QString error = errorOf([&] { ini.writeString("Directories", "RA3D", "D:\\"); });
    // Permissions are restored before the first comparison. QCOMPARE leaves the function when it
    // fails, and QTemporaryDir could not then delete the files of a read-only folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(error, "Ne peut écrire dans " + ini.path());
    QCOMPARE(readFile(ini.path()), before);
    QCOMPARE(entriesOf(dir.path()), QStringList{"VEVoduro.ini"});
}

// A megabyte of short lines, the key at the end: found, rewritten and found again. How long it
// takes is measured by BM_IniShortLinesWrite in bench/, never here.
void TestIniFile::largeFileReadsAndWrites()
{
    QTemporaryDir dir;
    QByteArray content;
    // Each line adds 3 bytes, so the loop stops at 349526 lines, or 1048578 bytes. They hold no
    // '=' and come before any section, so the search has to pass over every one of them.
    while (content.size() < 1024 * 1024)
        content += "ab\n";
    content += "[Vornel]\nBunny=1\n";
    const QString path = dir.filePath("Da2Sim.ini");
    writeFile(dir, "Da2Sim.ini", content);
    vz::IniFile ini(path);
    QCOMPARE(ini.readString("Vornel", "Bunny"), QStringLiteral("1"));
    ini.writeString("Vornel", "Bunny", "0");
    QCOMPARE(ini.readString("Vornel", "Bunny"), QStringLiteral("0"));
    // Cutting the last 2 bytes removes "1\n", and the new value and its line end take their place.
    // The megabyte in front must be identical.
    QCOMPARE(readFile(path), content.left(content.size() - 2) + "0\n");
}

// The editor's own file as players' editors leave it: a byte order mark (Windows Notepad), a stray
// byte or a line an older editor wrote in Windows-1252, UTF-16. Each line reads as itself, and a
// write changes its own line only, every other byte (every other character of UTF-16) as it was.
// clang-format off
void TestIniFile::editorFileText_data()
{
    // The key column names the entry read before the write, while the write itself goes to File2
    // in every row.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");      // of [Recent]
    QTest::addColumn<QString>("value");    // what it reads before the write
    QTest::addColumn<QString>("written");  // written to File2
    QTest::addColumn<QByteArray>("after");

    const QString pétain = QString::fromUtf8("/jeux/Pétain/campgn01.dat");
    const QString été = QString::fromUtf8("/jeux/Été/campgn02.dat");
    const QByteArray recent = "[Recent]\r\nFile1=" + pétain.toUtf8() + "\r\n";
    // The mark stands directly before "[Recent]". If it were taken as part of the line, the
    // section would not be recognised; if it were dropped on writing, the file would lose its
    // first three bytes.
    QTest::newRow("UTF-8 with a byte order mark")
        << "\xEF\xBB\xBF" + recent << "File1" << pétain << été
        << "\xEF\xBB\xBF" + recent + "File2=" + été.toUtf8() + "\r\n";
    // One invalid byte must not make the whole file count as Windows-1252, or the é of File1, two
    // bytes in UTF-8, would read as two characters.
    QTest::newRow("a stray byte in a comment")
        << "; \xe0 la main \xff\r\n" + recent << "File1" << pétain << été
        << "; \xe0 la main \xff\r\n" + recent + "File2=" + été.toUtf8() + "\r\n";
    // The encoding is decided line by line: E9 followed by "t" is not valid UTF-8, so File1 reads
    // as Windows-1252, while File3 below it reads as UTF-8. Both lines keep their bytes.
    QTest::newRow("an older editor's Windows-1252 line")
        << "[Recent]\r\nFile1=/jeux/P\xe9tain/campgn01.dat\r\nFile3=" + été.toUtf8() + "\r\n" << "File1" << pétain << été
        << "[Recent]\r\nFile1=/jeux/P\xe9tain/campgn01.dat\r\nFile3=" + été.toUtf8() + "\r\nFile2=" + été.toUtf8() + "\r\n";
    // The replaced line comes out in UTF-8 as a whole. The line of the other key keeps its lone E9
    // byte, which a conversion of the entire file would have changed.
    QTest::newRow("a Windows-1252 line replaced, the others kept")
        << QByteArray("[Recent]\r\nFile\xe9=x\r\nFile2=/jeux/P\xe9tain/campgn01.dat\r\n") << "File2" << pétain << été
        << "[Recent]\r\nFile\xe9=x\r\nFile2=" + été.toUtf8() + "\r\n";
    // Unlike the mixed 8-bit files, a UTF-16 file has one encoding throughout, so the new line
    // must be written in the same byte order, with the mark kept if there was one and not added if
    // there was none.
    for (const auto &[name, encoding, mark] : {std::tuple{"little-endian", QStringConverter::Utf16LE, QByteArray("\xFF\xFE")},
                                               std::tuple{"big-endian", QStringConverter::Utf16BE, QByteArray("\xFE\xFF")}}) {
        const QString text = "; Notepad\r\n[Recent]\r\nFile1=" + pétain + "\r\n";
        QTest::addRow("UTF-16 %s with its mark", name)
            << mark + utf16(text, encoding) << "File1" << pétain << été
            << mark + utf16(text + "File2=" + été + "\r\n", encoding);
        QTest::addRow("UTF-16 %s without a mark", name)
            << utf16(text, encoding) << "File1" << pétain << été << utf16(text + "File2=" + été + "\r\n", encoding);
    }
}
// clang-format on

void TestIniFile::editorFileText()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, written);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    vz::IniFile ini = editorFile(writeFile(dir, "VEVoduro.ini", before));
    QCOMPARE(ini.readString("Recent", key), value);
    ini.writeString("Recent", "File2", written);
    QCOMPARE(readFile(ini.path()), after);
    QCOMPARE(ini.readString("Recent", "File2"), written);
    // When the row reads File2 itself the write has replaced that value; otherwise the entry read
    // first must be unaffected.
    QCOMPARE(ini.readString("Recent", key), key == "File2" ? written : value);
}

// A value that one line cannot hold as it is (a folder whose name holds a line break, or begins or
// ends with a blank) is stored between quotes with escapes, and read back as it was.
// clang-format off
void TestIniFile::editorFileValues_data()
{
    QTest::addColumn<QString>("value");
    // The stored column holds the bytes on disk after C++ escaping is undone: a doubled backslash
    // in the literal is a single one in the file.
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("plain path") << "/jeux/KV3D/SAVES/" << QByteArray("/jeux/KV3D/SAVES/");
    // A backslash alone is no reason to quote, so ordinary Windows folders stay readable in the
    // file and look the same as in a game file.
    QTest::newRow("backslashes alone stay") << "C:\\JEU\\" << QByteArray("C:\\JEU\\");
    QTest::newRow("quotes inside stay") << "/a\"b\"" << QByteArray("/a\"b\"");
    // The line break becomes a backslash and an "n" between quotes, which keeps the value on one
    // line. Written as it is, it would split the entry in two.
    QTest::newRow("line break") << "/jeux/a\nb/" << QByteArray("\"/jeux/a\\nb/\"");
    QTest::newRow("carriage return and TAB") << "/a\rb\tc" << QByteArray("\"/a\\rb\\tc\"");
    // Other control characters become \x and two hex digits. Reading must stop after two, since
    // the "b" that follows is a hex digit too but belongs to the value.
    QTest::newRow("other control character") << "/a\x01" "b" << QByteArray("\"/a\\x01b\"");
    // Blanks around a value are dropped when a line is read, so a value that begins or ends with
    // one needs the quotes to survive.
    QTest::newRow("blank in front") << " /x" << QByteArray("\" /x\"");
    QTest::newRow("blank at the end") << "/x " << QByteArray("\"/x \"");
    // A value that itself begins with a quote has to be wrapped and escaped, or reading it back
    // would strip quotes that belong to it.
    QTest::newRow("first character a quote") << "\"x\"" << QByteArray("\"\\\"x\\\"\"");
    // Once a value is quoted for another reason, here the line break, its backslashes must be
    // doubled so that they are not read as the start of an escape.
    QTest::newRow("backslashes of a quoted value") << "C:\\a\nb\\" << QByteArray("\"C:\\\\a\\nb\\\\\"");
}
// clang-format on

void TestIniFile::editorFileValues()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, stored);

    QTemporaryDir dir;
    vz::IniFile ini = editorFile(dir.filePath("VEVoduro.ini"));
    ini.writeString("Directories", "Campaigns", value);
    QCOMPARE(readFile(ini.path()), "[Directories]\r\nCampaigns=" + stored + "\r\n");
    QCOMPARE(ini.readString("Directories", "Campaigns"), value);
}

// Values typed by hand between quotes are read as they are unless they are exactly what the
// editor writes.
// clang-format off
void TestIniFile::editorFileHandTypedValues_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("value");
    // Taken as escapes, \J is unknown and the final \" would leave the value without a closing
    // quote. The text is therefore returned as typed, with its quotes.
    QTest::newRow("Windows folder in quotes") << QByteArray("\"C:\\Jeu\\\"") << "\"C:\\Jeu\\\"";
    QTest::newRow("unknown escape") << QByteArray("\"a\\qb\"") << "\"a\\qb\"";
    // \x needs two hex digits and only one is there, so nothing in the value is decoded, not even
    // the surrounding quotes.
    QTest::newRow("escape cut short") << QByteArray("\"a\\x4\"") << "\"a\\x4\"";
    QTest::newRow("one quote only") << QByteArray("\"abc") << "\"abc";
    // A well-formed quoted value loses its quotes even though nothing in it needed them. This is
    // the one row where the result differs from the stored text.
    QTest::newRow("quotes around a word") << QByteArray("\"abc\"") << "abc";
}
// clang-format on

void TestIniFile::editorFileHandTypedValues()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, value);
    QTemporaryDir dir;
    const vz::IniFile ini = editorFile(writeFile(dir, "VEVoduro.ini", "[A]\r\nk=" + stored + "\r\n"));
    QCOMPARE(ini.readString("A", "k"), value);
}

// A file that claims to be UTF-16 but does not read as such is told, never written.
void TestIniFile::editorFileInBrokenUtf16()
{
    QTemporaryDir dir;
    // The last two bytes are the code unit D800 in little-endian order, the first half of a
    // surrogate pair with no second half, which is not valid text. The length 2 is given because
    // the zero byte would otherwise end the literal.
    const QByteArray broken =
        QByteArray("\xFF\xFE") + utf16("[Recent]\r\n", QStringConverter::Utf16LE) + QByteArray("\x00\xD8", 2);
    vz::IniFile ini = editorFile(writeFile(dir, "VEVoduro.ini", broken));
    // The read fails with an error instead of returning the fallback, so a damaged file is not
    // mistaken for one that lacks the key. The message is fetched a second time only to be shown
    // if the check fails.
    QVERIFY2(errorOf([&] { ini.readString("Recent", "File1"); }).contains("UTF-16"),
             qPrintable(errorOf([&] { ini.readString("Recent", "File1"); })));
    // The write gives the general refusal and does not mention UTF-16. Going ahead would replace
    // text that could not be decoded.
    QCOMPARE(errorOf([&] { ini.writeString("Recent", "File1", "x"); }), "Ne peut écrire dans " + ini.path());
    QCOMPARE(readFile(ini.path()), broken);
}

// A UTF-16 file without a byte order mark is known by its first characters, which a write can change
// when the file is short: it stays UTF-16 (it gains the mark only when it needs one), and the value
// just written reads back.
// clang-format off
void TestIniFile::editorFileUtf16WithoutMark_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("marked"); // the write puts a byte order mark in front

    const QString euro = QString::fromUtf8("S€");
    const QString cyrillic = QString::fromUtf8("Дорога");
    // The new section puts € in fourth place, after the line end, the bracket and S. Its code 20AC
    // has no zero byte, so the first characters no longer show that the file is UTF-16, and the
    // mark has to be added.
    QTest::newRow("one empty line, a section past Latin-1 added")
        << "\n" << euro << "k" << "v" << "\n[" + euro + "]\nk=v\n" << true;
    // The é is E9, below 256, so in UTF-16 it still has a zero high byte like plain ASCII. The
    // start of the file stays recognisable and no mark is needed.
    QTest::newRow("one empty line, a section in Latin-1 added")
        << "\n" << QString::fromUtf8("Réglages") << "k" << "v" << QString::fromUtf8("\n[Réglages]\nk=v\n") << false;
    QTest::newRow("a CR LF line, a section in Cyrillic added")
        << "\r\n" << cyrillic << "k" << "v" << "\r\n[" + cyrillic + "]\r\nk=v\r\n" << true;
    // Seven ASCII characters stand before the Cyrillic value, and they are enough to recognise the
    // file on the next read.
    QTest::newRow("a value past Latin-1 after the first characters")
        << "[A]\r\na=1\r\n" << "A" << "a" << cyrillic << "[A]\r\na=" + cyrillic + "\r\n" << false;
}
// clang-format on

void TestIniFile::editorFileUtf16WithoutMark()
{
    QFETCH(QString, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, after);
    QFETCH(bool, marked);

    // The rows hold text, not bytes, so each one is tried in both byte orders, with a new folder
    // for each.
    for (const auto &[encoding, mark] : {std::pair{QStringConverter::Utf16LE, QByteArray("\xFF\xFE")},
                                         std::pair{QStringConverter::Utf16BE, QByteArray("\xFE\xFF")}}) {
        QTemporaryDir dir;
        vz::IniFile ini = editorFile(writeFile(dir, "VEVoduro.ini", utf16(before, encoding)));
        ini.writeString(section, key, value);
        QCOMPARE(readFile(ini.path()), (marked ? mark : QByteArray()) + utf16(after, encoding));
        // This is the point of the mark: the file is decoded anew here, and a wrong guess at its
        // encoding would give "<absent>".
        QCOMPARE(ini.readString(section, key, "<absent>"), value);
    }
}

// The bytes a write leaves, and what a read finds, computed without the file (what the fuzzer
// checks) are what the file's own write and read give, refusals and their messages included.
// clang-format off
void TestIniFile::writeInMemory_data()
{
    QTest::addColumn<bool>("editor");     // the editor's own file, else a game file
    QTest::addColumn<bool>("exists");     // else no file: raw is empty
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // An empty result can stand for a refusal because a write that succeeds leaves at least the
    // section and the key.
    QTest::addColumn<QByteArray>("after"); // empty: the write is refused

    QByteArray awkward = Awkward;
    QTest::newRow("game file: one line changes")
        << false << true << Awkward << "Directories" << "Campaigns" << "D:\\"
        << awkward.replace("Campaigns = C:\\JEU\\ABCDEFGH\\\r\n", "Campaigns = D:\\\r\n");
    QTest::newRow("game file: missing, created")
        << false << false << QByteArray() << "A" << "k" << "1" << QByteArray("[A]\r\nk=1\r\n");
    QTest::newRow("game file: character outside Windows-1252")
        << false << true << QByteArray("[A]\r\nk=1\r\n") << "A" << "k" << QString::fromUtf8("東京") << QByteArray();
    QTest::newRow("game file: line break in the key")
        << false << true << QByteArray("[A]\r\nk=1\r\n") << "A" << "k\nj" << "1" << QByteArray();
    // The 10 bytes of section and key plus IniCap - 9 semicolons make IniCap + 1. Replacing 1 by 2
    // keeps the length, so the file is too large both before and after the write.
    QTest::newRow("game file: one byte past the cap")
        << false << true << "[A]\r\nk=1\r\n" + QByteArray(IniCap - 10 + 1, ';') << "A" << "k" << "2" << QByteArray();
    QTest::newRow("editor file: a value in quotes")
        << true << true << QByteArray("[A]\r\nk=1\r\n") << "A" << "k" << " /x" << QByteArray("[A]\r\nk=\" /x\"\r\n");
    // E9 followed by '=' is not valid UTF-8, so the key is read as Windows-1252 and matches "Pé".
    // Rewriting the line turns the key into the two bytes C3 A9, not just the value.
    QTest::newRow("editor file: a Windows-1252 line becomes UTF-8")
        << true << true << QByteArray("[A]\r\nP\xe9=1\r\n") << "A" << QString::fromUtf8("Pé") << "2"
        << QByteArray("[A]\r\nP\xc3\xa9=2\r\n");
    QTest::newRow("editor file: UTF-16 with its mark")
        << true << true << "\xFF\xFE" + utf16("[A]\r\nk=1\r\n", QStringConverter::Utf16LE) << "A" << "k" << "2"
        << "\xFF\xFE" + utf16("[A]\r\nk=2\r\n", QStringConverter::Utf16LE);
    QTest::newRow("editor file: UTF-16 without a mark gains one")
        << true << true << utf16("\n", QStringConverter::Utf16BE) << QString::fromUtf8("S€") << "k" << "v"
        << "\xFE\xFF" + utf16(QString::fromUtf8("\n[S€]\nk=v\n"), QStringConverter::Utf16BE);
    QTest::newRow("editor file: broken UTF-16")
        << true << true << QByteArray("\xFF\xFE") + utf16("[A]\r\n", QStringConverter::Utf16LE) + QByteArray("\x00\xD8", 2)
        << "A" << "k" << "1" << QByteArray();
    QTest::newRow("editor file: one byte past the cap")
        << true << true << "[A]\r\nk=1\r\n" + QByteArray(IniCap - 10 + 1, ';') << "A" << "k" << "2" << QByteArray();
    QTest::newRow("editor file: missing, created")
        << true << false << QByteArray() << "A" << "k" << "1" << QByteArray("[A]\r\nk=1\r\n");
    // Behind the mark the file is empty, so the section starts right away, with no blank line in
    // front, and takes CR LF as a new file does.
    QTest::newRow("editor file: only a UTF-8 mark, kept in front")
        << true << true << QByteArray("\xEF\xBB\xBF") << "A" << "k" << "1" << QByteArray("\xEF\xBB\xBF[A]\r\nk=1\r\n");
    QTest::newRow("editor file: UTF-16 with its mark, a section added")
        << true << true << "\xFF\xFE" + utf16("[A]\nk=1\n", QStringConverter::Utf16LE) << "B" << "j" << "2"
        << "\xFF\xFE" + utf16("[A]\nk=1\n\n[B]\nj=2\n", QStringConverter::Utf16LE);
    QTest::newRow("game file: LF line ends, a key added")
        << false << true << QByteArray("[A]\nk=1\n[B]\n") << "A" << "j" << "2" << QByteArray("[A]\nk=1\nj=2\n[B]\n");
    // The file has neither LF nor CR LF, so the separating blank line and both new lines end in a
    // lone CR.
    QTest::newRow("game file: CR line ends, a section added")
        << false << true << QByteArray("[A]\rk=1\r") << "B" << "j" << "2" << QByteArray("[A]\rk=1\r\r[B]\rj=2\r");
    QTest::newRow("game file: no line end at the end, a key added")
        << false << true << QByteArray("[A]\r\nk=1") << "A" << "j" << "2" << QByteArray("[A]\r\nk=1\r\nj=2");
    // The last line first gains its missing line end, then a blank line follows, and the new last
    // line again ends without one.
    QTest::newRow("game file: no line end at the end, a section added")
        << false << true << QByteArray("; note") << "A" << "k" << "1" << QByteArray("; note\r\n\r\n[A]\r\nk=1");
    QTest::newRow("game file: after a blank last line, a section added")
        << false << true << QByteArray("[B]\r\n\r\n") << "A" << "k" << "1" << QByteArray("[B]\r\n\r\n[A]\r\nk=1\r\n");
    // The blanks around the key and after '=' stay, the blank after the old value goes, and the
    // key keeps its lower-case k although K was asked for.
    QTest::newRow("game file: a value replaced, its blanks and the line end kept")
        << false << true << QByteArray("[A]\n k \t=  1 \n") << "A" << "K" << "22" << QByteArray("[A]\n k \t=  22\n");
}
// clang-format on

void TestIniFile::writeInMemory()
{
    QFETCH(bool, editor);
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    const auto encoding = editor ? vz::IniFile::Encoding::Utf8 : vz::IniFile::Encoding::Windows1252;

    QTemporaryDir dir;
    vz::IniFile ini(exists ? writeFile(dir, "VEVoduro.ini", before) : dir.filePath("VEVoduro.ini"), encoding);
    QByteArray inMemory;
    // If the call fails, the assignment does not take place and inMemory stays empty. The
    // comparison with fromSnapshot further down then holds for refused rows too.
    const QString memoryError = errorOf([&] { inMemory = ini.bytesAfterWrite(before, section, key, value); });
    // From a read's snapshot, as writeString writes: the same bytes and the same refusal; a file that
    // cannot be read gives no snapshot, and is not written.
    std::optional<vz::IniSnapshot> snapshot;
    // The returned message is ignored on purpose: an unreadable file simply leaves the optional
    // empty. A row without a file has to use read(), as the snapshot must be that of a missing
    // file, not of an empty byte array.
    errorOf([&] { snapshot = exists ? ini.snapshotOf(before) : ini.read(); });
    if (snapshot) {
        QByteArray fromSnapshot;
        QCOMPARE(errorOf([&] { fromSnapshot = ini.bytesAfterWrite(*snapshot, section, key, value); }), memoryError);
        QCOMPARE(fromSnapshot, inMemory);
    } else {
        // Only a row that expects a refusal may fail to give a snapshot; in any other row that
        // would be a read error.
        QVERIFY(after.isEmpty());
    }
    // This is the first step that touches the file, so the results computed above come from the
    // state before the write.
    const QString fileError = errorOf([&] { ini.writeString(section, key, value); });
    QCOMPARE(memoryError, fileError);
    // For a refused row the file must still hold its old bytes. The return skips the checks below,
    // which need a result.
    if (after.isEmpty()) {
        QCOMPARE(memoryError, "Ne peut écrire dans " + ini.path());
        QCOMPARE(readFile(ini.path()), before);
        return;
    }
    QCOMPARE(inMemory, after);
    QCOMPARE(readFile(ini.path()), after);
    QCOMPARE(ini.snapshotOf(after).readString(section, key), value);
}

// A snapshot is the file as it was read: a write from it patches those bytes, whatever the file holds
// by then, where writeString reads the file again. A snapshot read with the other encoding is written
// as the writing file reads those bytes.
// clang-format off
void TestIniFile::writeFromSnapshot_data()
{
    QTest::addColumn<bool>("readAsEditor");  // the snapshot read as the editor's own file
    QTest::addColumn<bool>("writeAsEditor");
    QTest::addColumn<bool>("existed");       // when read
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<bool>("exists");        // when written
    QTest::addColumn<QByteArray>("now");
    QTest::addColumn<QString>("key");        // of [A], written "é"
    QTest::addColumn<QByteArray>("fromSnapshot"); // empty: as the writer makes it of read
    QTest::addColumn<QByteArray>("written");      // what writeString leaves; empty: fromSnapshot

    // The line j=5 was added after the read. The bytes made from the snapshot do not have it,
    // whereas writeString reads the file again and keeps it.
    QTest::newRow("changed since the read")
        << false << false << true << QByteArray("[A]\r\nk=1\r\n") << true << QByteArray("[A]\r\nk=1\r\nj=5\r\n") << "k"
        << QByteArray("[A]\r\nk=\xe9\r\n") << QByteArray("[A]\r\nk=\xe9\r\nj=5\r\n");
    QTest::newRow("created since the read")
        << false << false << false << QByteArray() << true << QByteArray("[B]\r\nx=1\r\n") << "k"
        << QByteArray("[A]\r\nk=\xe9\r\n") << QByteArray("[B]\r\nx=1\r\n\r\n[A]\r\nk=\xe9\r\n");
    // Here the snapshot still has j=5 although the file is gone, and writeString starts a new file
    // that holds only the key being written.
    QTest::newRow("removed since the read")
        << true << true << true << QByteArray("[A]\r\nk=1\r\nj=5\r\n") << false << QByteArray() << "k"
        << QByteArray("[A]\r\nk=\xc3\xa9\r\nj=5\r\n") << QByteArray("[A]\r\nk=\xc3\xa9\r\n");
    // Read as Windows-1252, the bytes C3 A9 are two characters, so the snapshot does not find
    // "Pé". The writer decodes the same bytes as UTF-8, finds the key and replaces its value
    // instead of adding a second line.
    QTest::newRow("read as a game file, written as the editor's")
        << false << true << true << QByteArray("[A]\r\nP\xc3\xa9=1\r\n") << true << QByteArray("[A]\r\nP\xc3\xa9=1\r\n")
        << QString::fromUtf8("Pé") << QByteArray("[A]\r\nP\xc3\xa9=\xc3\xa9\r\n") << QByteArray();
    // No fixed bytes are given for this row. It asks only that the snapshot, the raw bytes and
    // writeString agree when a game file writer meets UTF-16 data.
    QTest::newRow("read as the editor's UTF-16 file, written as a game file")
        << true << false << true << "\xFF\xFE" + utf16("[A]\r\nk=1\r\n", QStringConverter::Utf16LE) << true
        << "\xFF\xFE" + utf16("[A]\r\nk=1\r\n", QStringConverter::Utf16LE) << "k" << QByteArray() << QByteArray();
}
// clang-format on

void TestIniFile::writeFromSnapshot()
{
    QFETCH(bool, readAsEditor);
    QFETCH(bool, writeAsEditor);
    QFETCH(bool, existed);
    QFETCH(QByteArray, read);
    QFETCH(bool, exists);
    QFETCH(QByteArray, now);
    QFETCH(QString, key);
    QFETCH(QByteArray, fromSnapshot);
    QFETCH(QByteArray, written);
    const auto encoding = [](bool editor) {
        return editor ? vz::IniFile::Encoding::Utf8 : vz::IniFile::Encoding::Windows1252;
    };
    // The letter é tells the encodings apart in the result: a game file stores it as E9, the
    // editor's file as C3 A9.
    const QString value = QString::fromUtf8("é");

    QTemporaryDir dir;
    const QString path = dir.filePath("Campaign.ini");
    if (existed)
        writeFile(dir, "Campaign.ini", read);
    const vz::IniFile reader(path, encoding(readAsEditor));
    // The snapshot has to be taken before the file is changed or removed below, as that difference
    // is what the test is about.
    const vz::IniSnapshot snapshot = reader.read();
    const QString before = snapshot.readString("A", key, "<absent>");
    if (exists)
        writeFile(dir, "Campaign.ini", now);
    else
        QVERIFY(QFile::remove(path));

    vz::IniFile writer(path, encoding(writeAsEditor));
    const QByteArray bytes = writer.bytesAfterWrite(snapshot, "A", key, value);
    // A snapshot of a missing file must act like empty bytes, and one read in the other encoding
    // like the raw bytes: the writer's encoding decides, not the reader's.
    QCOMPARE(bytes, writer.bytesAfterWrite(existed ? read : QByteArray(), "A", key, value));
    if (!fromSnapshot.isEmpty())
        QCOMPARE(bytes, fromSnapshot);
    writer.writeString("A", key, value);
    // An empty written column means that the file did not change between read and write, so both
    // ways must give the same bytes.
    QCOMPARE(readFile(path), written.isEmpty() ? bytes : written);
    // The snapshot still holds the file as it was read.
    QCOMPARE(snapshot.readString("A", key, "<absent>"), before);
}

// clang-format off
void TestIniFile::readInMemory_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<QByteArray>("bytes");
    // In rows with an error the value is empty, not "<absent>": the read ends before it returns
    // anything, so the result strings keep their initial state.
    QTest::addColumn<QString>("value");  // of [A] k
    QTest::addColumn<QString>("error");  // a part of the message, empty when none

    QTest::newRow("game file") << false << QByteArray("[a]\r\nK = 1 \r\n") << "1" << "";
    QTest::newRow("game file: Windows-1252") << false << QByteArray("[A]\r\nk=\xe9\r\n") << QString::fromUtf8("é") << "";
    QTest::newRow("game file: empty") << false << QByteArray() << "<absent>" << "";
    // Exactly IniCap bytes are still accepted, and the next row adds one more. Together they fix
    // the limit as inclusive.
    QTest::newRow("game file: at the cap")
        << false << "[A]\r\nk=1\r\n" + QByteArray(IniCap - 10, ';') << "1" << "";
    QTest::newRow("game file: one byte past the cap")
        << false << "[A]\r\nk=1\r\n" + QByteArray(IniCap - 10 + 1, ';') << "" << "trop volumineux";
    QTest::newRow("editor file: quoted") << true << QByteArray("[A]\r\nk=\"a\\nb\"\r\n") << "a\nb" << "";
    QTest::newRow("editor file: UTF-16 without a mark")
        << true << utf16("[A]\r\nk=2\r\n", QStringConverter::Utf16LE) << "2" << "";
    QTest::newRow("editor file: broken UTF-16")
        << true << QByteArray("\xFF\xFE") + utf16("[A]\r\n", QStringConverter::Utf16LE) + QByteArray("\x00\xD8", 2)
        << "" << "UTF-16";
    // The editor's own file has wording of its own in the message, so this row looks for the part
    // that names the editor.
    QTest::newRow("editor file: one byte past the cap")
        << true << "[A]\r\nk=1\r\n" + QByteArray(IniCap - 10 + 1, ';') << "" << "de l'éditeur";
}
// clang-format on

void TestIniFile::readInMemory()
{
    QFETCH(bool, editor);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, value);
    QFETCH(QString, error);

    QTemporaryDir dir;
    const vz::IniFile ini(writeFile(dir, "VEVoduro.ini", bytes),
                          editor ? vz::IniFile::Encoding::Utf8 : vz::IniFile::Encoding::Windows1252);
    QString inMemory;
    QString fromFile;
    const QString memoryError = errorOf([&] { inMemory = ini.snapshotOf(bytes).readString("A", "k", "<absent>"); });
    const QString fileError = errorOf([&] { fromFile = ini.readString("A", "k", "<absent>"); });
    // The two messages must be equal in full. The row's own text is only a part of the message and
    // could not show a difference between them.
    QCOMPARE(memoryError, fileError);
    // contains() is true for an empty string, so a row without an expected error has to check
    // separately that the message is empty.
    QVERIFY2(error.isEmpty() ? memoryError.isEmpty() : memoryError.contains(error), qPrintable(memoryError));
    QCOMPARE(inMemory, value);
    QCOMPARE(fromFile, value);
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
