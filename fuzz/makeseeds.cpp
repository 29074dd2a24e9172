// Writes the seed inputs of every harness, made by our builders: sound files, and the damaged
// files the readers must take in their stride (cut short, wrong counts, missing markers).
// Usage: vazavod-makeseeds OUTPUT_FOLDER
// Files go to OUTPUT_FOLDER/<harness>/<name>; those that stand for files at the size caps, slow
// to run, go to OUTPUT_FOLDER/<harness>-caps/, run once each rather than fuzzed from.

#include "builder/campaignbuilder.h"
#include "builder/gamefilebuilder.h"
#include "campaign/layout.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <climits>
#include <initializer_list>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace L = vz::layout;
namespace B = vz::build;

namespace {

// Set once by main() before the first seed function runs; write() reads it for every path, so
// nothing may be written earlier.
QString g_output;

// Ends the whole program with status 1 when a seed can't be written in full, so exit status 0
// means a complete set. An existing file of the same name is replaced, so two seeds of one harness
// must not share a name, or the later one silently wins.
void write(const char *harness, const char *name, const QByteArray &bytes)
{
    const QString folder = g_output + QLatin1Char('/') + QLatin1String(harness);
    // The result is not looked at: a folder that could not be made shows up just below, when the
    // open fails.
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

// The tail header of fuzzsupport.h: the file's start, then a tail of fill up to a length choice.
QByteArray tail(char fill, quint8 choice, const QByteArray &start)
{
    // The layout must stay in step with fileOf(), which reads the fill at index 6, the choice at
    // index 7 and the start from index 8. Both are added as single chars, so a fill of '\0' still
    // takes its byte.
    return QByteArray("VZTAIL") + fill + char(choice) + start;
}

// Everything derives from the two counts, with no random source, so the same call gives the same
// pilot on each run.
B::Pilot wingman(const QString &name, int victories, int medals)
{
    B::Pilot p;
    p.lastName = name;
    p.firstName = QStringLiteral("Paul");
    p.rank = quint8(victories % 5);
    // Months stay in 1..12 and days in 1..28, which exist in every month. Plane types step by 7
    // and wrap inside 0..43: victory 6 gets 42, victory 7 gets 49 % 44 = 5.
    for (int i = 0; i < victories; ++i)
        p.victories.append({{1 + i % 12, 1 + i % 28, 1917}, qint32(i * 7 % 44)});
    for (int i = 0; i < medals; ++i)
        p.medals.append({{1 + i % 12, 2, 1918}, qint32(i % 18)});
    p.score = float(victories) * 1.5f;
    return p;
}

// Each damaged seed starts from its own copy of the sample, so one fault never carries over into
// the next file.
void campaignSeeds()
{
    const B::Campaign sample = B::sampleCampaign();
    const QByteArray sampleBytes = B::buildCampaign(sample).bytes;
    write("campaign", "sample.dat", sampleBytes);
    write("campaign", "player-only.dat", B::buildCampaign(B::Campaign{}).bytes);

    B::Campaign large = sample;
    large.squadron.clear();
    // The two remainders vary the list lengths apart from each other: 0 to 5 victories, 0 to 6
    // medals. Pilot 3 gets 3 and 15 % 7 = 1, pilot 4 gets 4 and 20 % 7 = 6. The edits below index
    // pilots 3 to 5, so the loop must make at least six.
    for (int i = 0; i < 12; ++i)
        large.squadron.append(wingman(QStringLiteral("Pilote%1").arg(i), i % 6, (i * 5) % 7));
    large.squadron[3].victories.append({{2, 2, 1918}, 99}); // plane type out of the list
    large.squadron[4].medals.append({{2, 2, 1918}, 20});    // medal code out of the strip
    large.squadron[4].medals.append({{2, 2, 1918}, -1});
    large.squadron[5].tag = 10; // not listed
    write("campaign", "twelve-pilots.dat", B::buildCampaign(large).bytes);

    // Changes the first wingman only, so the sample must hold at least one; the records after it
    // stay sound.
    const auto damagedWingman = [&](const char *name, auto change) {
        B::Campaign c = sample;
        change(c.squadron[0]);
        write("campaign", name, B::buildCampaign(c).bytes);
    };
    // Only the stored count changes; the victories list keeps its real entries, so the two
    // disagree.
    damagedWingman("victories-huge.dat", [](B::Pilot &p) { p.storedVictoryCount = INT_MAX; });
    damagedWingman("victories-negative.dat", [](B::Pilot &p) { p.storedVictoryCount = -1; });
    // Still positive as a signed 32-bit number, but 16 times this count is 2^32, which wraps to 0
    // in 32-bit arithmetic.
    damagedWingman("medals-huge.dat", [](B::Pilot &p) { p.storedMedalCount = 0x10000000; });
    damagedWingman("medals-negative.dat", [](B::Pilot &p) { p.storedMedalCount = INT_MIN; });
    damagedWingman("names-unended.dat", [](B::Pilot &p) {
        p.lastName = QStringLiteral("Nomtreslongquinafinitjamais");
        p.firstName = QStringLiteral("Prenomtreslongsansfin");
    });

    // Same as damagedWingman, but hands over the whole campaign, for faults in the header values,
    // the player or several wingmen at once.
    const auto damagedCampaign = [&](const char *name, auto change) {
        B::Campaign c = sample;
        change(c);
        write("campaign", name, B::buildCampaign(c).bytes);
    };
    damagedCampaign("pilots-huge.dat", [](B::Campaign &c) { c.storedPilotCount = 1000000; });
    damagedCampaign("pilots-negative.dat", [](B::Campaign &c) { c.storedPilotCount = -3; });
    damagedCampaign("no-marker.dat", [](B::Campaign &c) {
        for (B::Pilot &p : c.squadron)
            p.marker = false;
    });
    damagedCampaign("player-damaged.dat", [](B::Campaign &c) { c.player.storedMedalCount = -5; });
    damagedCampaign("odd-values.dat", [](B::Campaign &c) {
        c.airfield = -1;
        c.fallbackAirfield = INT_MIN;
        c.currentDate = INT_MAX;
        c.player.nationality = 0x107; // service 7: no insignia image
        c.player.enlistment = INT_MIN;
        // NaN makes every ordered comparison false, so a test written as "below minimum or above
        // maximum" does not catch it.
        c.player.flyingTime = std::numeric_limits<float>::quiet_NaN();
        c.player.score = std::numeric_limits<float>::max();
        c.promotions = {-1, 255, 0x7FFFFFFF, 0};
        c.currentRank = -4;
        c.squadron[0].flyingTime = -std::numeric_limits<float>::infinity();
        // Only the date is out of range here: 43 is the highest plane type wingman() can give.
        c.squadron[0].victories.append({{INT_MIN, -1, INT_MAX}, 43});
    });
    damagedCampaign("stars-in-gap.dat", [](B::Campaign &c) {
        c.gap = QByteArray(48, '*');
        c.trailer = QByteArray(64, '*');
    });
    damagedCampaign("hidden-only.dat", [](B::Campaign &c) {
        for (B::Pilot &p : c.squadron)
            p.tag = 64;
    });

    // Cut short: inside the last record, right after the player's record, and one byte too short.
    write("campaign", "cut-last-record.dat", sampleBytes.left(sampleBytes.size() - 100));
    // This cut and the next sit on either side of the minimum size, so a < mistaken for a <= shows
    // up in one of them.
    write("campaign", "cut-after-player.dat", sampleBytes.left(L::MinimumFileSize));
    write("campaign", "cut-too-short.dat", sampleBytes.left(L::MinimumFileSize - 1));

    // Long files, stood for by a tail header (see fuzzsupport.h): the longest tail of zeros the
    // harness makes, and one of 'Z' bytes behind a huge pilot count that a walk would follow.
    write("campaign-caps", "tail-longest.dat", tail('\0', 0, sampleBytes));
    write("campaign-caps", "tail-longest-and-one.dat", tail('\0', 1, sampleBytes));
    B::Campaign huge = B::sampleCampaign();
    huge.storedPilotCount = 0x7FFFFFFF;
    // Choice 16 asks for 16 * 65536 = 1048576 bytes of 'Z', rather than a tail that always runs to
    // the cap.
    write("campaign-caps", "tail-huge-count.dat", tail('Z', 16, B::buildCampaign(huge).bytes));
}

// Ends every line, the last one included, and stops each at its first NUL. Seeds that need an
// unfinished last line or a NUL inside are therefore put together by hand.
QByteArray windowsLines(std::initializer_list<const char *> lines, const char *end = "\r\n")
{
    QByteArray text;
    for (const char *line : lines)
        text += QByteArray(line) + end;
    return text;
}

void textTableSeeds()
{
    for (const char *name : {"Medals.txt", "Ranks.txt", "Short Ranks.txt", "Status.txt"}) {
        // VAZAVOD_DATA_DIR must be a string literal, since it is joined to "/" at compile time.
        QFile file(QStringLiteral(VAZAVOD_DATA_DIR "/") + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
            std::exit(1);
        }
        write("texttable", name, file.readAll());
    }
    write("texttable", "crlf.txt", windowsLines({"0101\tSergent", "0102\tCaporal", "0103\tAdjudant"}));
    // \xe9 is é as a single Latin-1 byte, which is not valid UTF-8 on its own. A hex escape
    // swallows every hex digit after it, so a letter from a to f must not follow directly.
    write("texttable", "lf.txt", windowsLines({"0000\tActif", "0001\tBless\xe9", "0002\tDisparu"}, "\n"));
    write("texttable", "cr.txt", windowsLines({"0000\tActif", "0001\tPrisonnier"}, "\r"));
    // The first four keys are one number in hexadecimal, 0xAA = 170, differing only in case; the
    // third has an empty value.
    write("texttable", "repeated.txt",
          windowsLines({"00aa\tpremier", "00AA\tsecond", "00Aa\t", "00aA\ttroisi\xe8me", "0001\t  blancs  \x01\x02"}));
    write("texttable", "no-tabs.txt", windowsLines({"sans tabulation", "", "\t", "\tcl\xe9 vide", "0002\tdeux\ttabs"}));
    // The NUL is added as a char because a QByteArray made from a C string would stop at it.
    write("texttable", "nul-inside.txt", QByteArray("0001\tavant\r\n0002\tco") + '\0' + "0003\tapres\r\n");
    // The first two keys overflow a signed 32-bit parse; they give -1 and the minimum only when
    // read as unsigned and then converted.
    write("texttable", "negative-keys.txt",
          windowsLines({"FFFFFFFF\tmoins un", "80000000\tminimum", "7FFFFFFF\tmaximum"}));
    write("texttable", "no-final-end.txt", QByteArray("0001\tun\r\n0002\tdeux"));
    write("texttable", "empty.txt", QByteArray());
}

// SECTION NUL KEY NUL VALUE NUL, then the file's bytes.
QByteArray iniInput(const QByteArray &section, const QByteArray &key, const QByteArray &value, const QByteArray &file)
{
    // Section, key and value can't hold a NUL themselves, but the file can, being all that follows
    // the third one. A tail header thus starts further in: at offset 15 for Vornel, Bunny and 1.
    return section + '\0' + key + '\0' + value + '\0' + file;
}

void iniSeeds()
{
    const QByteArray simulation =
        windowsLines({"; Korvane 3D", "[Vornel]", "BulletMassFactor=180", "Bunny=0", "", "[Controls]",
                      "JoystickDeadZone = 8 ", "ThrottleAxis=$1F", "", "[Display]", "Width=1024"});
    write("inifile", "replace.ini", iniInput("Controls", "JoystickDeadZone", "12", simulation));
    // The section is asked for in lower case while the file has [Display], so matching by exact
    // case would add a second section.
    write("inifile", "add-key.ini", iniInput("display", "Height", "768", simulation));
    write("inifile", "add-section.ini", iniInput("Campaign", "Missions", "250", simulation));
    write("inifile", "empty-file.ini", iniInput("Campaign", "Missions", "-2147483648", QByteArray()));
    // The last line has no line end: a key added straight after it would run into "Missions=250".
    write("inifile", "no-final-end.ini", iniInput("Campaign", "Pilots", "0x7FFFFFFF", "[Campaign]\r\nMissions=250"));
    write("inifile", "lf.ini",
          iniInput("Campaign", "Missions", "$FFFFFFFF", windowsLines({"[Campaign]", "Missions=1"}, "\n")));
    // 4294967296 is 2^32, one more than 32 bits can hold.
    write("inifile", "cr.ini",
          iniInput("Other", "Key", "4294967296", windowsLines({"[Campaign]", "Missions=1"}, "\r")));
    // Sections a and A, and keys K and k, differ only in case, leaving three lines that could
    // answer to A and k.
    write("inifile", "repeated.ini",
          iniInput("A", "k", "  blancs  ", windowsLines({"[a]", "K=1", "k=2", "[A]", "k=3", "# remarque", "[b]"})));
    write("inifile", "odd-lines.ini",
          iniInput("S", "=", "x",
                   windowsLines({"[S", "]S[", "=sans nom", "  [ S ]  ", "cl\xe9=valeur", "[S]x=y", "; k=v"})));
    // A carriage return inside the value would split the written line in two for a reader that
    // accepts it as a line end.
    write("inifile", "value-with-line-end.ini", iniInput("S", "K", "a\rb", windowsLines({"[S]", "K=1"})));
    // Has none of the three NULs that separate the fields.
    write("inifile", "whole-file.ini", simulation);
    // At and past the size cap: one long line each; and many empty lines (one parsed entry each),
    // a quarter of a megabyte of them, since a file of them at the cap takes seconds under the
    // sanitizers and would hold the fuzzer to a few runs a second.
    write("inifile-caps", "tail-line-at-cap.ini", iniInput("Vornel", "Bunny", "1", tail('a', 0, simulation)));
    write("inifile-caps", "tail-lines.ini", iniInput("Vornel", "Bunny", "1", tail('\n', 4, simulation)));
    write("inifile-caps", "tail-line-past-cap.ini", iniInput("Vornel", "Bunny", "1", tail('a', 1, simulation)));
    // The start ends with a line end, so the 8 * 65536 = 524288 semicolons form a single comment
    // line.
    write("inifile-caps", "tail-comments.ini", iniInput("Vornel", "Bunny", "1", tail(';', 8, simulation)));
}

void squadronSeeds()
{
    const QVector<B::Squadron> numbered = B::numberedSquadrons();
    const QByteArray all = B::squadronFile(numbered);
    write("squadronfile", "numbered.dat", all);
    write("squadronfile", "ten-records.dat", B::squadronFile(numbered.mid(0, 10)));
    // The 7 extra bytes move the cut off the exact half, where a record might happen to end.
    write("squadronfile", "cut-in-record.dat", all.left(all.size() / 2 + 7));
    write("squadronfile", "empty.dat", QByteArray());

    // Each of the eight records carries its own kind of fault, and all go into one file; a reader
    // that gives up at the first leaves the later ones untried.
    QVector<B::Squadron> damaged = numbered.mid(0, 8);
    damaged[0].storedAirfieldCount = -1;
    damaged[1].storedPlaneCount = INT_MIN;
    damaged[2].storedAirfieldCount = 0x10000000;
    damaged[3].rawName = QByteArray(40, 'N');
    damaged[4].planes.append(B::PlaneService{99, {1, 1, 1917}, {2, 2, 1918}});
    damaged[5].airfields.append(B::AirfieldStay{-1, {INT_MIN, -1, INT_MAX}});
    damaged[5].airfields.append(B::AirfieldStay{99999, {12, 31, 1918}});
    damaged[6].type = 99;
    damaged[6].nationality = -1;
    damaged[6].quality = INT_MAX;
    damaged[7].storedPlaneCount = 1000;
    write("squadronfile", "damaged.dat", B::squadronFile(damaged));
}

void filelistSeeds()
{
    // After 43, 15, 189, single fields go one step higher in turn: 190, 16 and 44. The closing
    // values set all bits, none, and all but the sign bit.
    const QVector<qint32> codes{
        B::bitmapCode(0, 0, 0),
        B::bitmapCode(12, 3, 45),
        B::bitmapCode(43, 15, 189),
        B::bitmapCode(20, 1, 190),
        B::bitmapCode(5, 16, 2),
        B::bitmapCode(5, 0x1F, 7),
        B::bitmapCode(44, 2, 3),
        B::bitmapCode(0xFF, 0xFF, 0xFF),
        -1,
        0,
        0x7FFFFFFF,
    };
    write("filelist", "codes.dat", B::filelistFile(codes));
    write("filelist", "count-past-end.dat", B::filelistFile(codes, qint16(500)));
    // As an unsigned 16-bit number this count would read as 65535.
    write("filelist", "count-negative.dat", B::filelistFile(codes, qint16(-1)));
    write("filelist", "count-maximum.dat", B::filelistFile(codes.mid(0, 2), qint16(0x7FFF)));
    write("filelist", "no-codes.dat", B::filelistFile({}));
    write("filelist", "too-short.dat", B::filelistFile(codes).left(21));
}

} // namespace

// Returns 2 for a wrong call, while a file that can't be read or written exits with 1 from deeper
// down.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    g_output = QString::fromLocal8Bit(argv[1]);
    campaignSeeds();
    textTableSeeds();
    iniSeeds();
    squadronSeeds();
    filelistSeeds();
    return 0;
}
