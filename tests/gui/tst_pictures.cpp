/*
 * Checks the pictures the editor draws and loads: their sizes, transparency and distinctness, and
 * how bitmap files are read and written. Small helpers measure an image's alpha, build files in
 * memory and read back a raw header, so the tests judge pixels and bytes directly. Qt Test runs
 * the slots in order of declaration, and calls a slot ending in _data first to fill the rows that
 * its partner then fetches one at a time. The class holds no state of its own, but the process
 * does: a plugin once loaded stays mapped, so the order of the slots matters.
 */
#include "pictures/pictures.h"
#include "pictures/portraits/portraits.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstring>
#include <utility>

using namespace vz::pictures;

namespace {

// Counts pixels with any alpha at all, so a faint soft edge counts as much as a solid one. A null
// image has no rows and gives 0.
int visiblePixels(const QImage &img)
{
    // The comparison yields a bool, which adds 1 for a visible pixel and 0 otherwise.
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 0;
    return n;
}

// Stops at the first pixel that lets anything through. A null image has no pixels to fail on, so
// it counts as opaque.
bool fullyOpaque(const QImage &img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 255)
                return false;
    return true;
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect inkedArea(const QImage &img)
{
    // A default QRect is empty, and uniting it with the first inked pixel gives just that pixel. A
    // blank picture leaves it at left 0, top 0 and width 0, so callers that demand a minimum left
    // or top also reject a blank picture.
    QRect area;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                area |= QRect(x, y, 1, 1);
    return area;
}

// Reads the fields of a bitmap file header that tell what the game will see.
struct BmpHeader
{
    // An empty magic with zeros in the other fields is what readBmpHeader() returns when it cannot
    // read a whole header.
    QByteArray magic;
    qint32 width = 0;
    qint32 height = 0;
    quint16 bitCount = 0;
};

// Takes the fields straight from the bytes instead of through an image reader, which would convert
// the pixels and hide the depth stored in the file.
BmpHeader readBmpHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // 54 bytes are the 14-byte file header followed by the 40-byte info header. A shorter file is
    // refused, so the fixed offsets below cannot run past the data.
    const QByteArray head = file.read(54);
    if (head.size() < 54)
        return {};
    BmpHeader h;
    h.magic = head.left(2);
    // Bitmap fields are little-endian whatever the machine. The height is signed: a positive one
    // means the rows are stored bottom-up.
    h.width = qFromLittleEndian<qint32>(head.constData() + 18);
    h.height = qFromLittleEndian<qint32>(head.constData() + 22);
    h.bitCount = qFromLittleEndian<quint16>(head.constData() + 28);
    return h;
}

// A 2×2 bitmap as the game's are: 24 bits, rows bottom-up, each padded to four bytes. Red, green
// on top; blue, white below.
QByteArray tinyBitmap()
{
    // Listed in file order, bottom row first: blue and white come before red and green, which a
    // reader must show on top.
    const QRgb rows[2][2] = {{qRgb(0, 0, 255), qRgb(255, 255, 255)}, {qRgb(255, 0, 0), qRgb(0, 255, 0)}};
    QByteArray pixels;
    // A 24-bit pixel is stored as blue, green, red, the reverse of the order in which qRgb() takes
    // them.
    for (const auto &row : rows) {
        for (QRgb p : row)
            pixels += QByteArray(1, char(qBlue(p))) + char(qGreen(p)) + char(qRed(p));
        // Two pixels take 6 bytes, so 2 zero bytes bring the row to 8, a multiple of four. The two
        // rows make 16 bytes in all.
        pixels += QByteArray(2, '\0');
    }
    // Starting from zeros settles the fields not set below; among them is the compression, where 0
    // means plain uncompressed pixels.
    QByteArray header(54, '\0');
    header[0] = 'B';
    header[1] = 'M';
    // Pairs of offset and 32-bit value: the file size (54 + 16 = 70), where the pixels start, the
    // size of the info header, width, height, and the size of the pixel data (16).
    for (const auto &[offset, value] :
         {std::pair{2, 54 + pixels.size()}, {10, 54}, {14, 40}, {18, 2}, {22, 2}, {34, pixels.size()}})
        qToLittleEndian<qint32>(qint32(value), header.data() + offset);
    // The plane count and the bit depth are neighbouring 16-bit fields, so they are written apart
    // from the 32-bit ones above.
    qToLittleEndian<quint16>(1, header.data() + 26);
    qToLittleEndian<quint16>(24, header.data() + 28);
    return header + pixels;
}

// Encodes into memory in a format chosen by the caller, so that a test can put the bytes under a
// file name that says otherwise.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

// There is no setup or cleanup slot, so a test has to make whatever files it needs in its own
// temporary folder. A new slot that reads pictures belongs after the first one, never before it.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    // First: a picture read through a plugin keeps the plugins loaded for the rest of the run.
    void bitmapsReadWithoutImagePlugins();
    void readsPictures_data();
    void readsPictures();
    void sizes_data();
    void sizes();
    void unknownCodesGiveNullImages_data();
    void unknownCodesGiveNullImages();
    void transparentAround_data();
    void transparentAround();
    void opaquePictures_data();
    void opaquePictures();
    void wingedBadgesSpreadBothWays_data();
    void wingedBadgesSpreadBothWays();
    void medalsAreDistinct();
    void medalCountZeroIsBlank();
    void medalCountDigitsAreDistinctAndStayInTheCorner();
    void activeStatusLeavesTheFaceClear();
    void statusWordsAreDistinct();
    void compiledInPicturesAreTheDrawing_data();
    void compiledInPicturesAreTheDrawing();
    void portraitsVaryWithSeedAndNationality();
    void squadronInsigniasVaryWithNumber();
    void saveBmpWritesPlain24BitBitmaps_data();
    void saveBmpWritesPlain24BitBitmaps();
    void saveBmpFailures();
};

// clang-format off
void TestPictures::sizes_data()
{
    // The pictures are made here, while the rows are being filled, and travel in the table;
    // sizes() only looks at them.
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QSize>("expected");

    for (int s = 0; s < serviceCount; ++s)
        QTest::addRow("service %d", s) << serviceInsignia(s) << QSize(140, 105);
    for (int c = 0; c < medalDesignCount; ++c)
        QTest::addRow("medal %d", c) << medal(c) << QSize(40, 80);
    // Zero is included: it must be a full-sized picture although nothing is visible on it.
    for (int n = 0; n <= 9; ++n)
        QTest::addRow("medal count %d", n) << medalCount(n) << QSize(40, 80);
    for (int c = 0; c < statusWordCount; ++c)
        QTest::addRow("status %d", c) << statusWord(c) << QSize(95, 105);
    QTest::newRow("portrait placeholder") << portraitPlaceholder() << QSize(95, 105);
    QTest::newRow("insignia placeholder") << insigniaPlaceholder() << QSize(95, 105);
    // The number -1 asks for the default insignia and is not an error, unlike -1 given to the
    // service, medal or status functions.
    QTest::newRow("default squadron insignia") << squadronInsignia(-1) << QSize(95, 105);
    QTest::newRow("squadron insignia 0") << squadronInsignia(0) << QSize(95, 105);
    QTest::newRow("squadron insignia 255") << squadronInsignia(255) << QSize(95, 105);
    // 255 and 256 stand on either side of the one-byte limit, and both must still give a picture.
    QTest::newRow("squadron insignia 256") << squadronInsignia(256) << QSize(95, 105);
    for (int nat = 0; nat < 4; ++nat)
        QTest::addRow("portrait of nationality %d", nat) << pilotPortrait(17, nat) << QSize(95, 105);
    // Seeds and nationalities outside the usual range must still give a portrait, where unknown
    // service or medal codes give a null image.
    QTest::newRow("portrait of a negative seed") << pilotPortrait(-5, 1) << QSize(95, 105);
    QTest::newRow("portrait of an unknown nationality") << pilotPortrait(3, 9) << QSize(95, 105);
    QTest::newRow("icon 16") << appIcon(16) << QSize(16, 16);
    QTest::newRow("icon 32") << appIcon(32) << QSize(32, 32);
    QTest::newRow("icon 64") << appIcon(64) << QSize(64, 64);
    QTest::newRow("open button") << toolbarOpen() << QSize(24, 24);
    QTest::newRow("exit button") << toolbarExit() << QSize(24, 24);
    QTest::newRow("preferences button") << toolbarPreferences() << QSize(24, 24);
    QTest::newRow("about picture") << aboutPicture() << QSize(160, 120);
}
// clang-format on

void TestPictures::sizes()
{
    QFETCH(QImage, image);
    QFETCH(QSize, expected);
    // Checked before the size so that a null image is reported as such, not as a 0 by 0 picture.
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), expected);
    // Four bytes per pixel in this format is also what the row comparison in
    // compiledInPicturesAreTheDrawing() counts on.
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
}

// clang-format off
void TestPictures::unknownCodesGiveNullImages_data()
{
    // Most useful at the edges: the rows take the codes just below and just above the valid ones,
    // such as service 4 where 0 to 3 have badges.
    QTest::addColumn<QImage>("image");
    QTest::newRow("service -1") << serviceInsignia(-1);
    QTest::newRow("service 4") << serviceInsignia(4);
    // If the code were cut down to one byte, 256 would become 0 and bring up the badge of service
    // 0 instead of a null image.
    QTest::newRow("service 256, whose low byte is 0") << serviceInsignia(256);
    QTest::newRow("medal -1") << medal(-1);
    QTest::newRow("medal 15, which has no picture") << medal(15);
    QTest::newRow("count -1") << medalCount(-1);
    // Ten is null, whereas zero is a blank picture of full size; callers can tell "no digit
    // exists" from "nothing to show".
    QTest::newRow("count 10 shows no digit") << medalCount(10);
    QTest::newRow("status -1") << statusWord(-1);
    QTest::newRow("status 11") << statusWord(11);
    QTest::newRow("status 255") << statusWord(255);
    QTest::newRow("icon of size 0") << appIcon(0);
}
// clang-format on

void TestPictures::unknownCodesGiveNullImages()
{
    QFETCH(QImage, image);
    QVERIFY(image.isNull());
}

// clang-format off
void TestPictures::transparentAround_data()
{
    QTest::addColumn<QImage>("image");
    for (int s = 0; s < serviceCount; ++s)
        QTest::addRow("service %d", s) << serviceInsignia(s);
    for (int c = 0; c < medalDesignCount; ++c)
        QTest::addRow("medal %d", c) << medal(c);
    // Status 0 also stands for 1 to 4, which activeStatusLeavesTheFaceClear() requires to be the
    // same picture.
    for (int c : {0, 5, 6, 8, 10})
        QTest::addRow("status %d", c) << statusWord(c);
    QTest::newRow("insignia placeholder") << insigniaPlaceholder();
    QTest::newRow("icon 32") << appIcon(32);
}
// clang-format on

// These are drawn over other pictures or over the window, so their corners must let them show.
void TestPictures::transparentAround()
{
    QFETCH(QImage, image);
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    // Alpha must be exactly 0 here, not merely low. Three corners are tested; the lower right one
    // is left free.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(right, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(0, bottom)), 0);
    // More than a fiftieth of the area must show. For a medal of 40 by 80 that is more than 64
    // pixels, for a service badge of 140 by 105 more than 294.
    QVERIFY2(visiblePixels(image) > image.width() * image.height() / 50, "the picture is nearly empty");
}

// clang-format off
void TestPictures::opaquePictures_data()
{
    QTest::addColumn<QImage>("image");
    QTest::newRow("portrait placeholder") << portraitPlaceholder();
    QTest::newRow("default squadron insignia") << squadronInsignia(-1);
    // A sample of numbers is enough here; squadronInsigniasVaryWithNumber() goes through a longer
    // run of them.
    for (int n : {0, 5, 9, 13})
        QTest::addRow("squadron insignia %d", n) << squadronInsignia(n);
    QTest::newRow("pilot portrait") << pilotPortrait(4, 2);
    QTest::newRow("about picture") << aboutPicture();
}
// clang-format on

void TestPictures::opaquePictures()
{
    QFETCH(QImage, image);
    QVERIFY(fullyOpaque(image));
}

// clang-format off
void TestPictures::wingedBadgesSpreadBothWays_data()
{
    QTest::addColumn<int>("service");
    QTest::addColumn<int>("minWarmth"); // red less blue of the wings, from gold down to silver
    QTest::addColumn<int>("maxWarmth");
    // The three ranges do not overlap (60 to 255, 15 to 59, -10 to 10), so a badge drawn in
    // another's metal falls outside its own.
    QTest::newRow("French, gold") << 1 << 60 << 255;
    QTest::newRow("British, khaki") << 2 << 15 << 59;
    QTest::newRow("American, silver") << 3 << -10 << 10;
}
// clang-format on

// The three badges share one drawing of the wings: each must still get a wing on either side of
// its centre piece, mirrored, in its own metal.
void TestPictures::wingedBadgesSpreadBothWays()
{
    QFETCH(int, service);
    QFETCH(int, minWarmth);
    QFETCH(int, maxWarmth);
    const QImage image = serviceInsignia(service);
    const QRect area = inkedArea(image);
    // For a picture centred exactly, left and right add up to the last column: in a width of 140,
    // columns 3 and 136 give 139. A sum off by one is allowed.
    QVERIFY2(qAbs(area.left() + area.right() - (image.width() - 1)) <= 1, "the wings are not centred");
    // With a width of 140 the limit is 126, so the inked area must be at least 127 pixels wide.
    QVERIFY2(area.width() > image.width() * 9 / 10, "the wings do not spread across the badge");

    // Beyond the centre piece there is nothing but wing.
    const int band = 30;
    int left = 0;
    int right = 0;
    qint64 warmth = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < band; ++x) {
            const QRgb l = image.pixel(x, y);
            // The mirrored column: x = 0 is paired with 139 and x = 29 with 110 in a badge 140
            // wide.
            const QRgb r = image.pixel(image.width() - 1 - x, y);
            // Only solid pixels count. Half-transparent edges would blur both the tally and the
            // colour.
            left += qAlpha(l) == 255;
            right += qAlpha(r) == 255;
            // The colour is averaged over the left wing alone; the right one is held to it by the
            // number of its pixels.
            if (qAlpha(l) == 255)
                warmth += qRed(l) - qBlue(l);
        }
    }
    // Besides asking for a real wing in the 30 by 105 band, this keeps the division by left below
    // from ever meeting zero.
    QVERIFY(left > 300);
    // The wings may differ by a twentieth: with 400 solid pixels on the left, the right may have
    // 380 to 420.
    QVERIFY2(qAbs(left - right) <= left / 20, qPrintable(QStringLiteral("%1 left, %2 right").arg(left).arg(right)));
    // The division drops the fraction, so a mean of 59.9 counts as 59 and still falls in the khaki
    // range.
    const int meanWarmth = int(warmth / left);
    QVERIFY2(meanWarmth >= minWarmth && meanWarmth <= maxWarmth, qPrintable(QString::number(meanWarmth)));
}

void TestPictures::medalsAreDistinct()
{
    // Starting b after a compares every pair once and never a medal with itself. QImage compares
    // contents, not identity.
    for (int a = 0; a < medalDesignCount; ++a)
        for (int b = a + 1; b < medalDesignCount; ++b)
            QVERIFY2(medal(a) != medal(b), qPrintable(QStringLiteral("medals %1 and %2 look the same").arg(a).arg(b)));
}

void TestPictures::medalCountZeroIsBlank()
{
    // Blank does not mean null: sizes() asks for a picture of 40 by 80 for this same count.
    QCOMPARE(visiblePixels(medalCount(0)), 0);
}

// The digit sits in the lower right corner of the slot, over the medal but off its ribbon.
void TestPictures::medalCountDigitsAreDistinctAndStayInTheCorner()
{
    for (int a = 1; a <= 9; ++a) {
        const QRect area = inkedArea(medalCount(a));
        // In the slot of 40 by 80 this is the right half and the lower half. A digit that was not
        // drawn fails too, as its area would start at (0, 0).
        QVERIFY2(area.left() >= 20 && area.top() >= 40,
                 qPrintable(QStringLiteral("count %1 reaches (%2, %3)").arg(a).arg(area.left()).arg(area.top())));
        for (int b = a + 1; b <= 9; ++b)
            QVERIFY2(medalCount(a) != medalCount(b),
                     qPrintable(QStringLiteral("counts %1 and %2 look the same").arg(a).arg(b)));
    }
}

void TestPictures::activeStatusLeavesTheFaceClear()
{
    // Codes 1 to 4 share the picture of code 0, which is why the other status tests need only one
    // of the five.
    for (int c = 1; c <= 4; ++c)
        QCOMPARE(statusWord(c), statusWord(0));
    const QImage active = statusWord(0);
    const QRect area = inkedArea(active);
    // The face of a portrait ends at the chin, about y = 76, and takes the middle third.
    QVERIFY2(area.top() > 76 && area.left() > 35,
             qPrintable(QStringLiteral("the active mark reaches (%1, %2)").arg(area.left()).arg(area.top())));
    const QRect maimed = inkedArea(statusWord(5));
    // The active mark must cover less than a third of the box taken by status 5. Multiplying by 3
    // avoids the rounding of an integer division.
    QVERIFY(area.width() * area.height() * 3 < maimed.width() * maimed.height());
}

void TestPictures::statusWordsAreDistinct()
{
    // Starts at 4 because 0 to 4 look the same; 4 stands for the whole group against the later
    // words.
    for (int a = 4; a < statusWordCount; ++a)
        for (int b = a + 1; b < statusWordCount; ++b)
            QVERIFY2(statusWord(a) != statusWord(b),
                     qPrintable(QStringLiteral("statuses %1 and %2 look the same").arg(a).arg(b)));
}

// clang-format off
void TestPictures::compiledInPicturesAreTheDrawing_data()
{
    QTest::addColumn<QImage>("shown");
    QTest::addColumn<QImage>("drawn");
    // The first column holds what the editor shows, the second the same picture drawn afresh now.
    QTest::newRow("portrait") << portraitPlaceholder() << drawPortraitPlaceholder();
    QTest::newRow("insignia, with its soft edges") << insigniaPlaceholder() << drawInsigniaPlaceholder();
    QTest::newRow("open button") << toolbarOpen() << drawToolbarOpen();
    QTest::newRow("exit button") << toolbarExit() << drawToolbarExit();
    QTest::newRow("preferences button") << toolbarPreferences() << drawToolbarPreferences();
}
// clang-format on

// The editor shows what the build drew and stored: the round trip must lose nothing, not even
// on the half-transparent edges.
void TestPictures::compiledInPicturesAreTheDrawing()
{
    QFETCH(QImage, shown);
    QFETCH(QImage, drawn);
    // Format and size come first: the row comparison below reads both pictures with the width and
    // height of the drawn one.
    QCOMPARE(shown.format(), drawn.format());
    QCOMPARE(shown.size(), drawn.size());
    // Compares the stored premultiplied bytes, since pixel() converts them and could hide a small
    // loss. Going row by row over width × 4 bytes leaves out any padding at the end of a row.
    for (int y = 0; y < drawn.height(); ++y)
        QVERIFY2(std::memcmp(shown.constScanLine(y), drawn.constScanLine(y), size_t(drawn.width()) * 4) == 0,
                 qPrintable(QStringLiteral("row %1 differs").arg(y)));
}

void TestPictures::portraitsVaryWithSeedAndNationality()
{
    // The demo game folder is drawn again at each build: a seed must give the same face.
    QCOMPARE(pilotPortrait(12, 1), pilotPortrait(12, 1));
    // Each seed from 0 to 11 is compared only with the next one; seeds further apart are not held
    // to differ.
    for (int seed = 0; seed < 12; ++seed)
        QVERIFY2(pilotPortrait(seed, 0) != pilotPortrait(seed + 1, 0), qPrintable(QString::number(seed)));
    QVERIFY(pilotPortrait(3, 0) != pilotPortrait(3, 2));
    QVERIFY(pilotPortrait(3, 0) != portraitPlaceholder());
}

void TestPictures::squadronInsigniasVaryWithNumber()
{
    QCOMPARE(squadronInsignia(42), squadronInsignia(42));
    QList<QImage> seen;
    // Covers the default and the numbers 0 to 19, 21 pictures in all, each compared with the whole
    // list of those before it.
    for (int n = -1; n < 20; ++n) {
        const QImage img = squadronInsignia(n);
        QVERIFY2(!seen.contains(img), qPrintable(QStringLiteral("insignia %1 repeats an earlier one").arg(n)));
        seen.append(img);
    }
}

void TestPictures::bitmapsReadWithoutImagePlugins()
{
    // On Linux this lists each file mapped into the process, shared libraries included. Where it
    // cannot be opened the test is skipped, not failed.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        QSKIP("no list of the process's mappings here");
    // Opened only to see whether it can be. It is opened again after the picture has been read, so
    // that the list shows the state at that point.
    maps.close();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("USRACE01.BMP")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(tinyBitmap());
    // Closing writes out what is still buffered, so that readPicture() finds the whole bitmap.
    file.close();
    const QImage image = vz::pictures::readPicture(file.fileName());
    QCOMPARE(image.size(), QSize(2, 2));
    // Red on top proves that the rows were turned over, since the file begins with the blue and
    // white one.
    QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    // Qt keeps its image plugins in a folder of this name, so a loaded one betrays itself by its
    // path. One loaded by an earlier test would show as well.
    QVERIFY2(!maps.readAll().contains("imageformats"), "an image format plugin was loaded");
}

// clang-format off
void TestPictures::readsPictures_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file
    QTest::addColumn<QSize>("size");       // invalid: no picture
    QTest::addColumn<QRgb>("topLeft");
    QTest::newRow("a bitmap") << tinyBitmap() << QSize(2, 2) << qRgb(255, 0, 0);
    QImage png(3, 1, QImage::Format_RGB32);
    png.fill(qRgb(0, 0, 255));
    // The bytes must decide the format here, not the name: readsPictures() stores each row under a
    // .BMP name.
    QTest::newRow("a PNG under a bitmap's name") << encoded(png, "PNG") << QSize(3, 1) << qRgb(0, 0, 255);
    // 30 bytes hold the width, height and depth but not the full 54-byte header; that must give a
    // null image, not a blank 2 by 2 one.
    QTest::newRow("a bitmap cut in its header") << tinyBitmap().left(30) << QSize() << QRgb(0);
    QTest::newRow("not a picture") << QByteArray("not a picture") << QSize() << QRgb(0);
    QTest::newRow("no file") << QByteArray() << QSize() << QRgb(0);
}
// clang-format on

void TestPictures::readsPictures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QRgb, topLeft);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("USRACE01.BMP"));
    if (!bytes.isEmpty()) {
        // The file object ends with this block and so closes the file before the picture is read.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QImage image = vz::pictures::readPicture(path);
    // A default QSize is invalid, so this one comparison covers both kinds of row: a picture where
    // a size is given, a null image where none is.
    QCOMPARE(image.isNull(), !size.isValid());
    if (size.isValid()) {
        QCOMPARE(image.size(), size);
        QCOMPARE(image.pixel(0, 0), topLeft);
    }
}

// clang-format off
void TestPictures::saveBmpWritesPlain24BitBitmaps_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("default squadron insignia") << squadronInsignia(-1) << true;
    QTest::newRow("pilot portrait") << pilotPortrait(8, 3) << true;
    QTest::newRow("service insignia, transparent around") << serviceInsignia(1) << false;
    // 37 pixels take 111 bytes, so each row needs 1 byte of padding to reach 112. The full width
    // of 40 takes 120 bytes and would need none.
    QTest::newRow("odd width, padded rows") << medal(3).copy(0, 0, 37, 21) << false;
}
// clang-format on

void TestPictures::saveBmpWritesPlain24BitBitmaps()
{
    QFETCH(QImage, image);
    QFETCH(bool, opaque);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Insig0A.BMP"));

    QVERIFY(saveBmp(image, path));

    // The raw header is checked first, because an image loaded by Qt no longer tells which depth
    // the file had. The height must be positive, as in a bottom-up bitmap.
    const BmpHeader header = readBmpHeader(path);
    QCOMPARE(header.magic, QByteArray("BM"));
    QCOMPARE(header.bitCount, quint16(24));
    QCOMPARE(header.width, image.width());
    QCOMPARE(header.height, image.height());

    QImage loaded(path);
    QVERIFY(!loaded.isNull());
    QCOMPARE(loaded.size(), image.size());
    QVERIFY(!loaded.hasAlphaChannel());
    if (opaque) {
        // With no transparency to fill in, the file must give back each pixel exactly.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(loaded.pixel(x, y), image.pixel(x, y));
    } else {
        // What was transparent shows the button face, as the picture does in the window.
        QCOMPARE(loaded.pixel(0, 0), qRgb(0xc0, 0xc0, 0xc0));
    }
}

void TestPictures::saveBmpFailures()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder does not exist, so the file cannot be opened; the failure must come back as
    // false.
    QVERIFY(!saveBmp(squadronInsignia(1), dir.filePath(QStringLiteral("missing/folder/Insigna.BMP"))));
    QVERIFY(!saveBmp(QImage(), dir.filePath(QStringLiteral("Empty.BMP"))));
    // Refusing a null image must not leave an empty file behind.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Empty.BMP"))));
}

// Q_OBJECT is used inside a .cpp file, so the generated .moc has to be included after the class.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
