#include "campaign/bytes.h"
#include "campaign/contenthash.h"
#include "campaign/error.h"
#include "testsupport.h"

#include <QTest>

using namespace vz;

namespace {
quint64 digest(const QByteArray &bytes, qsizetype piece)
{
    ContentHash hash;
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        hash.add(QByteArrayView(bytes.constData() + at, std::min(piece, bytes.size() - at)));
    return hash.result();
}

// Bytes that differ at every offset, so that a dropped or repeated piece changes the digest.
QByteArray counting(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    return bytes;
}
} // namespace

class TestContentHash : public QObject
{
    Q_OBJECT

private slots:
    // The published values of the function (xxHash's own sanity check: its buffer, seed 0), at
    // lengths that reach each of its ways: a stamp taken by one version is checked by the next.
    // clang-format off
    void knownDigests_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<quint64>("expected");
        QTest::newRow("empty") << 0 << quint64(0x2D06800538D394C2ull);
        QTest::newRow("one byte") << 1 << quint64(0xC44BDFF4074EECDBull);
        QTest::newRow("4 to 8") << 6 << quint64(0x27B56A84CD2D7325ull);
        QTest::newRow("9 to 16") << 12 << quint64(0xA713DAF0DFBB77E7ull);
        QTest::newRow("17 to 128") << 80 << quint64(0xBCDEFBBB2C47C90Aull);
        QTest::newRow("129 to 240") << 195 << quint64(0xCD94217EE362EC3Aull);
        QTest::newRow("past 240") << 403 << quint64(0xCDEB804D65C6DEA4ull);
        QTest::newRow("two blocks") << 2048 << quint64(0xDD59E2C3A5F038E0ull);
        QTest::newRow("two blocks and a tail") << 2367 << quint64(0xCB37AEB9E5D361EDull);
    }
    // clang-format on

    void knownDigests()
    {
        QFETCH(int, length);
        QFETCH(quint64, expected);
        QByteArray bytes(length, '\0');
        quint64 generator = 2654435761u;
        for (char &byte : bytes) {
            byte = char(generator >> 56);
            generator *= 11400714785074694797ull;
        }
        QCOMPARE(digest(bytes, std::max<qsizetype>(length, 1)), expected);
    }

    // A record is digested in the pieces the copy reads, which never fall on the function's stripes
    // (64 bytes), its buffer (256) or its blocks (1,024).
    // clang-format off
    void piecesGiveTheWholeDigest_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<qsizetype>("piece");
        QTest::newRow("byte by byte") << qsizetype(1000) << qsizetype(1);
        QTest::newRow("a stripe and a bit") << qsizetype(1000) << qsizetype(33);
        QTest::newRow("under a stripe") << qsizetype(1000) << qsizetype(31);
        QTest::newRow("whole stripes") << qsizetype(1024) << qsizetype(64);
        QTest::newRow("a short tail") << qsizetype(70) << qsizetype(7);
        QTest::newRow("across the internal buffer") << qsizetype(5000) << qsizetype(257);
        QTest::newRow("across blocks") << qsizetype(5000) << qsizetype(1025);
        QTest::newRow("under the internal buffer") << qsizetype(5000) << qsizetype(255);
    }
    // clang-format on

    void piecesGiveTheWholeDigest()
    {
        QFETCH(qsizetype, size);
        QFETCH(qsizetype, piece);
        const QByteArray bytes = counting(size);
        QCOMPARE(digest(bytes, piece), digest(bytes, size));
    }

    // Read from a file a megabyte at a time, across windows, as the stamp reads a long record.
    void rangeOfAFile()
    {
        QTemporaryDir dir;
        const QByteArray bytes = counting(3 * 1024 * 1024 + 123);
        const QString path = test::writeFile(dir, QStringLiteral("long.dat"), bytes);
        const Bytes file = readFileBytes(path);
        const qint64 offset = 4001;
        const qint64 length = bytes.size() - offset - 17;
        QCOMPARE(hashOf(file, offset, length), digest(bytes.mid(offset, length), length));
        QVERIFY(hashOf(file, offset, length) != hashOf(file, offset + 1, length));
        QVERIFY(test::errorOf([&] { hashOf(file, offset, bytes.size()); }).contains(path));
    }
};

QTEST_GUILESS_MAIN(TestContentHash)
#include "tst_contenthash.moc"
