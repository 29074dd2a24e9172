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
    // The published values of the function: a stamp taken by one version is checked by the next.
    // clang-format off
    void knownDigests_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<quint64>("expected");
        QTest::newRow("empty") << QByteArray() << quint64(0xEF46DB3751D8E999ull);
        QTest::newRow("one byte") << QByteArray("a") << quint64(0xD24EC4F1A98C6E5Bull);
        QTest::newRow("three bytes") << QByteArray("abc") << quint64(0x44BC2CF5AD770999ull);
        QTest::newRow("past one stripe") << QByteArray("Nobody inspects the spammish repetition")
                                         << quint64(0xFBCEA83C8A378BF1ull);
    }
    // clang-format on

    void knownDigests()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(quint64, expected);
        QCOMPARE(digest(bytes, std::max<qsizetype>(bytes.size(), 1)), expected);
    }

    // A record is digested in the pieces the copy reads, which never fall on 32 bytes.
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
