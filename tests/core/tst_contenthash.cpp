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

    // A range digested from the reads that pass over it: each byte once, in order, as those reads
    // found it; what they leave out is read at the end. After the reads, the file is rewritten in
    // place: the digest must hold the bytes as read up to where the reads went in order
    // (inOrderUpTo, from the range's start), and the new ones past it.
    // clang-format off
    void rangeDigestFromReads_data()
    {
        QTest::addColumn<QList<qint64>>("before"); // offset and length of each read before the watch
        QTest::addColumn<QList<qint64>>("reads");  // the same, while watched
        QTest::addColumn<qint64>("inOrderUpTo");
        constexpr qint64 MB = 1024 * 1024;
        const qint64 length = RangeLength;
        QTest::newRow("no read") << QList<qint64>{} << QList<qint64>{} << qint64(0);
        QTest::newRow("a search through it in megabytes") << QList<qint64>{} << QList<qint64>{-1} << length;
        QTest::newRow("the window already read holds the start")
            << QList<qint64>{0, 4} << QList<qint64>{RangeAt + 60 * 1024, 5 * MB} << length;
        QTest::newRow("a read from before the range")
            << QList<qint64>{} << QList<qint64>{RangeAt - 100, MB, RangeAt + MB - 200, 5 * MB} << length;
        QTest::newRow("a walk in pieces under a window") << QList<qint64>{} << QList<qint64>{-2, 60 * 1024} << length;
        // The reads at both ends of the file push the two windows kept out of memory, so the bytes
        // past the hole are read again at the end.
        QTest::newRow("a read that jumps ahead leaves a hole")
            << QList<qint64>{} << QList<qint64>{RangeAt, MB, RangeAt + 2 * MB, MB, 0, 4096, FileLength - 4096, 4096}
            << MB;
        QTest::newRow("the hole is read later")
            << QList<qint64>{} << QList<qint64>{RangeAt + MB, MB, RangeAt, MB, RangeAt + MB, 5 * MB} << length;
        QTest::newRow("the range ends inside a read")
            << QList<qint64>{} << QList<qint64>{RangeAt, length + 5000} << length;
        QTest::newRow("reads past the range only") << QList<qint64>{} << QList<qint64>{RangeAt + length, MB}
                                                   << qint64(0);
    }
    // clang-format on

    void rangeDigestFromReads()
    {
        QFETCH(QList<qint64>, before);
        QFETCH(QList<qint64>, reads);
        QFETCH(qint64, inOrderUpTo);
        QTemporaryDir dir;
        const QByteArray old = counting(FileLength);
        const QString path = test::writeFile(dir, QStringLiteral("long.dat"), old);
        const Bytes file = readFileBytes(path);
        const auto read = [&](const QList<qint64> &ranges) {
            if (ranges == QList<qint64>{-1}) { // as the search for the roster's marker reads
                QCOMPARE(file.indexOf("no such bytes", RangeAt), qint64(-1));
            } else if (ranges.value(0) == -2) { // as a walk over records reads
                for (qint64 at = RangeAt; at < RangeAt + RangeLength; at += ranges[1])
                    QVERIFY(!file.viewAt(at, ranges[1]).isEmpty());
            } else {
                for (qsizetype i = 0; i + 1 < ranges.size(); i += 2)
                    QCOMPARE(file.viewAt(ranges[i], ranges[i + 1]).size(),
                             std::min(ranges[i + 1], FileLength - ranges[i]));
            }
        };
        read(before);
        RangeDigest watched(file, RangeAt, RangeLength);
        read(reads);

        QByteArray rewritten = old;
        for (qsizetype i = 0; i < rewritten.size(); ++i)
            rewritten[i] = char(rewritten[i] ^ 0x5A);
        {
            QFile same(path);
            QVERIFY(same.open(QIODevice::ReadWrite));
            QCOMPARE(same.write(rewritten), rewritten.size());
        }
        const QByteArray expected =
            old.mid(RangeAt, inOrderUpTo) + rewritten.mid(RangeAt + inOrderUpTo, RangeLength - inOrderUpTo);
        QCOMPARE(watched.result(), digest(expected, RangeLength));
    }

    // Bytes in memory are never read: the digest is that of the range, taken at the end.
    void rangeDigestInMemory()
    {
        const QByteArray bytes = counting(FileLength);
        const Bytes inMemory(bytes, QStringLiteral("memory"));
        RangeDigest watched(inMemory, RangeAt, RangeLength);
        QCOMPARE(inMemory.indexOf("no such bytes", 0), qint64(-1));
        QCOMPARE(watched.result(), hashOf(inMemory, RangeAt, RangeLength));
    }

    // A range that is not wholly in the file is refused as hashOf refuses it.
    void rangeDigestPastTheEnd()
    {
        QTemporaryDir dir;
        const QString path = test::writeFile(dir, QStringLiteral("short.dat"), counting(5000));
        const Bytes file = readFileBytes(path);
        RangeDigest watched(file, 4000, 2000);
        QCOMPARE(file.viewAt(0, 5000).size(), 5000);
        QVERIFY(test::errorOf([&] { watched.result(); }).contains(path));
    }

private:
    static constexpr qint64 FileLength = 5 * 1024 * 1024 + 77;
    static constexpr qint64 RangeAt = 3208;
    static constexpr qint64 RangeLength = 4 * 1024 * 1024 + 1001;
};

QTEST_GUILESS_MAIN(TestContentHash)
#include "tst_contenthash.moc"
