#include "builder/campaignbuilder.h"
#include "campaign/bytes.h"
#include "campaign/bytescan.h"
#include "campaign/layout.h"
#include "campaign/rosterdiscovery.h"
#include "testsupport.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace vz;
namespace L = vz::layout;

namespace {
constexpr qint64 MB = 1024 * 1024;
// The marker search's chunk: chunks overlap by the needle's length less one. The backward search
// for the name terminators (rosterdiscovery.cpp) reads chunks as long.
constexpr qint64 ScanChunk = Bytes::ScanChunk;

QByteArray marker()
{
    char raw[4];
    qToLittleEndian<qint32>(L::RecordMarker, raw);
    return QByteArray(raw, 4);
}

// Four bytes: the marker's first three, then another.
QByteArray nearMisses(qint64 size)
{
    QByteArray miss = marker();
    miss[3] = 'x';
    return miss.repeated(size / 4 + 1).left(size);
}
} // namespace

class TestByteScan : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Every place and every range of buffers that defeat a byte-by-byte search, against the
    // plain loop: the sixteen- and eight-place steps and the bytes left over must agree.
    // clang-format off
    void pairsAsAPlainSearch_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<char>("a");
        QTest::addColumn<char>("b");
        QTest::newRow("zeros") << QByteArray(100, '\0') << 'a' << 'b';
        QTest::newRow("first byte everywhere") << QByteArray(100, 'a') << 'a' << 'b';
        QTest::newRow("second byte everywhere") << QByteArray(100, 'b') << 'a' << 'b';
        QTest::newRow("both everywhere") << QByteArray(100, '*') << '*' << '*';
        QTest::newRow("near misses") << nearMisses(100) << char(0xD0) << char(0x3F);
        // Bytes just above a zero byte: the word step flags places that are no match.
        QTest::newRow("ones after zeros") << QByteArray("\x01\x01\x00\x01\x01\x00", 6).repeated(17) << '\x01' << '\x00';
        QByteArray mixed(100, '\0');
        QRandomGenerator random(7);
        for (char &c : mixed)
            c = "ab\0*"[random.bounded(4)];
        QTest::newRow("mixed") << mixed << 'a' << 'b';
        // Long enough for two or three steps of 64 places, then the narrower ones.
        QByteArray stars(200, '\0');
        for (char &c : stars)
            c = "*\0\0\0"[random.bounded(4)];
        QTest::newRow("stars, long") << stars << '*' << '*';
        QTest::newRow("one pair at the end of a long run") << QByteArray(180, 'x') + "a\0\0b" << 'a' << 'b';
    }
    // clang-format on

    void pairsAsAPlainSearch()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(char, a);
        QFETCH(char, b);
        const char *data = buffer.constData();
        const qsizetype n = buffer.size();
        for (const qsizetype gap : {0, 1, 3, 21}) {
            for (qsizetype first = 0; first + gap < n; ++first) {
                for (qsizetype last = first; last + gap < n; ++last) {
                    const char *forward = nullptr;
                    for (qsizetype i = first; i <= last && !forward; ++i) {
                        if (data[i] == a && data[i + gap] == b)
                            forward = data + i;
                    }
                    const char *backward = nullptr;
                    for (qsizetype i = last + gap; i >= first + gap && !backward; --i) {
                        if (data[i] == b && data[i - gap] == a)
                            backward = data + i;
                    }
                    const auto where = [&] {
                        return qPrintable(QStringLiteral("gap %1, [%2, %3]").arg(gap).arg(first).arg(last));
                    };
                    for (const scan::Width width : {scan::Width::Widest, scan::Width::Narrow}) {
                        QVERIFY2(scan::firstPair(data + first, data + last, a, gap, b, width) == forward, where());
                        QVERIFY2(scan::lastPair(data + first + gap, data + last + gap, a, gap, b, width) == backward,
                                 where());
                    }
                }
            }
        }
    }

    // The tally of entry codes against a plain count, for every count of entries up to a few
    // vectors and past the sixteen-code steps: codes only their low bytes tell from 0 to 15,
    // negative ones, and the entries' other fields holding codes of the tally.
    // clang-format off
    void tallyAsAPlainCount_data()
    {
        QTest::addColumn<QList<qint32>>("codes");
        QTest::addColumn<qint32>("other"); // the entries' first three fields
        QTest::newRow("every code in turn") << QList<qint32>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}
                                           << qint32(0);
        QTest::newRow("past the tally") << QList<qint32>{16, 17, 127, 128, 255, 256, 261, 0x7FFF, 0x8000, 0x10005,
                                                         0x7FFFFFFF, 3} << qint32(3);
        QTest::newRow("negative") << QList<qint32>{-1, -16, -128, -129, -0x8000, -0x8001, qint32(0x80000005), 9}
                                  << qint32(9);
        QTest::newRow("one code") << QList<qint32>{15} << qint32(0);
        QTest::newRow("others in the tally") << QList<qint32>{20, 0, 7, 40} << qint32(7);
    }
    // clang-format on

    void tallyAsAPlainCount()
    {
        QFETCH(QList<qint32>, codes);
        QFETCH(qint32, other);
        // Counts up to past one run of byte counters (240 vectors of sixteen or of thirty-two) with
        // all codes alike.
        for (const qsizetype n : {0,    1,    15,   16,   17,   31,   32,   33,   63,   64,   65,  100,
                                  3839, 3840, 3841, 4080, 4097, 5000, 7679, 7680, 7681, 8160, 8193}) {
            QByteArray entries(n * L::EntrySize + 3, '\0');
            scan::CodeTally expected{};
            for (qsizetype i = 0; i < n; ++i) {
                const qint32 code = codes.at(n >= 3839 ? 0 : i % codes.size());
                char *entry = entries.data() + 3 + i * L::EntrySize; // not aligned
                for (int f = 0; f < 3; ++f)
                    qToLittleEndian<qint32>(other + f, entry + 4 * f);
                qToLittleEndian<qint32>(code, entry + L::EntryTypeField);
                if (code >= 0 && code < scan::TallyCodes)
                    ++expected[code];
            }
            expected[1] += 5;
            for (const scan::Width width : {scan::Width::Widest, scan::Width::Narrow}) {
                scan::CodeTally tally{};
                tally[1] = 5; // added to
                scan::tallyCodes(entries.constData() + 3, n, tally, width);
                QVERIFY2(tally == expected, qPrintable(QStringLiteral("%1 entries, %2").arg(n).arg(int(width))));
            }
        }
    }

    // The marker found wherever it lies against the boundaries of the search's chunks, among
    // zeros or among near misses, in memory and through the file's windows.
    // clang-format off
    void markerAcrossChunks_data()
    {
        QTest::addColumn<qint64>("at");
        QTest::addColumn<bool>("misses");
        QTest::addColumn<bool>("throughFile");
        const qint64 from = 100;
        const qint64 second = from + 2 * (ScanChunk - 3); // the third chunk's start
        for (const bool misses : {false, true}) {
            for (const bool file : {false, true}) {
                const char *filler = misses ? "near misses" : "zeros";
                const char *how = file ? "file" : "memory";
                for (const qint64 shift : {-5, -4, -3, -2, -1, 0, 1}) {
                    QTest::addRow("%s, %s, %lld from a chunk's start", how, filler, shift)
                        << second + shift << misses << file;
                }
                // Where the chunks would start if they did not overlap.
                for (const qint64 shift : {-3, -2, -1}) {
                    QTest::addRow("%s, %s, %lld from two chunks' length", how, filler, shift)
                        << from + 2 * ScanChunk + shift << misses << file;
                }
                QTest::addRow("%s, %s, at the search's start", how, filler) << from << misses << file;
                QTest::addRow("%s, %s, at the file's end", how, filler) << 3 * MB - 4 << misses << file;
                QTest::addRow("%s, %s, none", how, filler) << qint64(-1) << misses << file;
            }
        }
    }
    // clang-format on

    void markerAcrossChunks()
    {
        QFETCH(qint64, at);
        QFETCH(bool, misses);
        QFETCH(bool, throughFile);
        QByteArray data = misses ? nearMisses(3 * MB) : QByteArray(3 * MB, '\0');
        if (at >= 0)
            data.replace(at, 4, marker());
        // A marker before the search's start is not found.
        data.replace(40, 4, marker());
        const QString path = test::writeFile(m_dir, "scan.dat", data);
        const Bytes bytes = throughFile ? readFileBytes(path) : Bytes(data, path);
        QCOMPARE(bytes.indexOf(marker(), 100), at);
    }

    // Reads through the file's windows give the bytes in memory, whether they go on from the
    // window, jump past it (a small window, a page) or straddle a page or a window; the views that
    // run on past their length (viewFrom, spanFrom) hold the file's bytes to their end; a record's
    // head read again after a read far past it (the previous window) is still the file's; a
    // search's chunk (scanFrom) is what a read holds from there, or a chunk read, never past its length.
    // clang-format off
    void windowsAsMemory_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<qint64>("step");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<qint64>("second"); // past each view, another read there, then the first again
        const QString at = QStringLiteral("viewAt");
        const QString from = QStringLiteral("viewFrom");
        const QString span = QStringLiteral("spanFrom");
        QTest::newRow("records, one after the other") << at << qint64(172) << qint64(172) << qint64(0);
        QTest::newRow("jumps over long records") << at << qint64(48 * 1024 + 13) << qint64(172) << qint64(0);
        QTest::newRow("jumps, fields across pages") << at << qint64(4096 * 3 + 4094) << qint64(4) << qint64(0);
        QTest::newRow("jumps, views longer than a page") << at << qint64(70 * 1024 + 1) << qint64(24 * 1024) << qint64(0);
        QTest::newRow("backward") << at << qint64(-(4096 + 2)) << qint64(8) << qint64(0);
        QTest::newRow("views of a whole window") << at << qint64(Bytes::ViewLength - 3) << Bytes::ViewLength << qint64(0);
        QTest::newRow("runs on, one after the other") << from << qint64(172) << qint64(172) << qint64(0);
        QTest::newRow("runs on, jumps") << from << qint64(48 * 1024 + 13) << qint64(172) << qint64(0);
        QTest::newRow("spans, one after the other") << span << qint64(172) << qint64(172) << qint64(0);
        QTest::newRow("spans over long records") << span << qint64(48 * 1024 + 13) << qint64(24 * 1024 + 205) << qint64(0);
        QTest::newRow("spans of a whole view") << span << qint64(Bytes::ViewLength + 1) << Bytes::ViewLength << qint64(0);
        QTest::newRow("spans, backward") << span << qint64(-(4096 + 2)) << qint64(172) << qint64(0);
        QTest::newRow("a head, then its medals, then the head") << from << qint64(48 * 1024 + 13) << qint64(172) << qint64(24 * 1024 + 7);
        QTest::newRow("a head, then a span, then the head") << span << qint64(48 * 1024 + 13) << qint64(172) << qint64(24 * 1024 + 7);
        QTest::newRow("a window, then a page far past it") << at << qint64(MB + 9) << qint64(4) << qint64(MB / 2 + 3);
        const QString scan = QStringLiteral("scanFrom");
        QTest::newRow("scans, chunk after chunk") << scan << qint64(MB - 3) << MB << qint64(0);
        QTest::newRow("scans, from what a read holds") << scan << qint64(MB / 3 + 5) << MB << qint64(70 * 1024 + 3);
        QTest::newRow("scans, from a held page") << scan << qint64(4096 * 7 + 11) << qint64(8) << qint64(3 * 4096 + 1);
    }
    // clang-format on

    void windowsAsMemory()
    {
        QFETCH(QString, reader);
        QFETCH(qint64, step);
        QFETCH(qint64, length);
        QFETCH(qint64, second);
        QByteArray data(3 * MB + 5, Qt::Uninitialized);
        QRandomGenerator random(11);
        for (char &c : data)
            c = char(random.bounded(256));
        const QString path = test::writeFile(m_dir, "windows.dat", data);
        const Bytes file = readFileBytes(path);
        const auto read = [&](qint64 at) {
            if (reader == QLatin1String("viewFrom"))
                return file.viewFrom(at, length);
            if (reader == QLatin1String("spanFrom"))
                return file.spanFrom(at, length);
            if (reader == QLatin1String("scanFrom"))
                return file.scanFrom(at, length, 4);
            return file.viewAt(at, length);
        };
        const auto check = [&](qint64 at, QByteArrayView view) {
            const qint64 least = qMin(length, data.size() - at);
            if (reader == QLatin1String("viewAt"))
                QCOMPARE(view.size(), least);
            else if (reader == QLatin1String("scanFrom"))
                QVERIFY2(view.size() >= qMin<qint64>(4, least) && view.size() <= least,
                         qPrintable(QString::number(at)));
            else
                QVERIFY2(view.size() >= least && view.size() <= data.size() - at, qPrintable(QString::number(at)));
            QVERIFY2(view == QByteArrayView(data).sliced(at, view.size()), qPrintable(QString::number(at)));
        };
        for (qint64 at = step > 0 ? 1 : data.size() - length; at >= 0 && at < data.size(); at += step) {
            check(at, read(at));
            if (QTest::currentTestFailed())
                return;
            if (second > 0 && at + second < data.size()) {
                check(at + second, read(at + second));
                check(at, read(at));
                if (QTest::currentTestFailed())
                    return;
            }
            if (at + 4 <= data.size())
                QCOMPARE(file.int32At(at), qFromLittleEndian<qint32>(data.constData() + at));
        }
    }

    // The pair of name terminators sought backward from a stray marker, across a gap with a '*'
    // every 22 bytes (never a pair): found wherever it lies against the backward chunks.
    // clang-format off
    void terminatorsAcrossChunks_data()
    {
        QTest::addColumn<qint64>("back"); // from the marker back to the pair's second '*'
        const qint64 chunk = ScanChunk;
        for (const qint64 shift : {-2, -1, 0, 1, 2})
            QTest::addRow("%lld from the first chunk's start", shift) << chunk - L::TerminatorGap + shift;
        QTest::newRow("right before the marker") << qint64(1);
        QTest::newRow("three chunks back") << 3 * chunk + 5;
    }
    // clang-format on

    void terminatorsAcrossChunks()
    {
        QFETCH(qint64, back);
        const qint64 size = 4 * ScanChunk;
        QByteArray gap = QByteArray("*").leftJustified(22, '\0').repeated(size / 22 + 1).left(size);
        const qint64 s = size - back;
        gap.replace(s - 2 * L::TerminatorGap, 2 * L::TerminatorGap + 22, QByteArray(2 * L::TerminatorGap + 22, '\0'));
        gap[s] = '*';
        gap[s - L::TerminatorGap] = '*';
        build::Campaign c = build::sampleCampaign();
        c.gap = gap + marker();
        const build::Built built = build::buildCampaign(c);
        const qint64 gapAt = built.bytes.indexOf(gap);
        QVERIFY(gapAt > 0);
        const Roster roster = discoverRoster(Bytes(built.bytes, QStringLiteral("campgn01.dat")));
        QCOMPARE(roster.pilotCountOffset, gapAt + s - L::PilotCountBeforeTerminator);
    }

    // The pair of name terminators kept during the forward search for the marker is the last
    // one before it, as a search backward from the marker finds it: pairs across the forward
    // chunks' boundaries, several of them, one right before or after the marker, none after
    // the player's marker (sought backward from there), none at all. Places are counted from
    // the second forward chunk's start; the gap has a '*' every 22 bytes, never a pair.
    // clang-format off
    void terminatorsDuringTheMarkerSearch_data()
    {
        QTest::addColumn<QList<qint64>>("pairs"); // each pair's second '*'
        QTest::addColumn<qint64>("markerAt");
        QTest::addColumn<bool>("playerPairs");
        QTest::addColumn<bool>("throughFile");
        const qint64 third = ScanChunk - 3; // the third chunk's start
        for (const bool file : {false, true}) {
            const char *how = file ? "file" : "memory";
            for (const qint64 shift : {-1, 0, 1, 20, 21, 22}) {
                QTest::addRow("%s, %lld from a chunk's start", how, shift)
                    << QList<qint64>{shift} << third + 500 << true << file;
            }
            QTest::addRow("%s, right before the marker", how) << QList<qint64>{-900, 999} << qint64(1000) << true << file;
            QTest::addRow("%s, marker at a chunk's start", how) << QList<qint64>{third - 1} << third << true << file;
            QTest::addRow("%s, one chunk each", how) << QList<qint64>{-5000, 7000, third + 40} << third + 500 << true << file;
            QTest::addRow("%s, two in one chunk", how) << QList<qint64>{7000, 9000} << third + 500 << true << file;
            QTest::addRow("%s, one after the marker", how) << QList<qint64>{7000, third + 600} << third + 500 << true << file;
            QTest::addRow("%s, only after the marker", how) << QList<qint64>{third + 600} << third + 500 << true << file;
            QTest::addRow("%s, none in the gap", how) << QList<qint64>{} << third + 500 << true << file;
            QTest::addRow("%s, none at all", how) << QList<qint64>{} << third + 500 << false << file;
        }
    }
    // clang-format on

    void terminatorsDuringTheMarkerSearch()
    {
        QFETCH(QList<qint64>, pairs);
        QFETCH(qint64, markerAt);
        QFETCH(bool, playerPairs);
        QFETCH(bool, throughFile);
        const qint64 size = 3 * ScanChunk;
        const QByteArray gap = QByteArray("*").leftJustified(22, '\0').repeated(size / 22 + 1).left(size);
        build::Campaign c = build::sampleCampaign();
        c.gap = gap;
        QByteArray data = build::buildCampaign(c).bytes;
        const qint64 gapAt = data.indexOf(gap);
        const qint64 first = data.indexOf(marker(), L::PlayerPilot);
        QVERIFY(gapAt > first && first > 0);
        // Through the file, the search after the player's marker starts with what the read that
        // found it holds, a chunk from the player's record on.
        const qint64 base = (throughFile ? L::PlayerPilot : first + 1) + (ScanChunk - 3);
        QVERIFY(base - 6000 > gapAt);
        for (const qint64 at : pairs) {
            const qint64 s = base + at;
            data.replace(s - 2 * L::TerminatorGap, 2 * L::TerminatorGap + 22,
                         QByteArray(2 * L::TerminatorGap + 22, '\0'));
            data[s] = '*';
            data[s - L::TerminatorGap] = '*';
        }
        data.replace(base + markerAt, 4, marker());
        const auto isPair = [&](qint64 s) { return data[s] == '*' && data[s - L::TerminatorGap] == '*'; };
        if (!playerPairs) {
            for (qint64 s = L::TerminatorGap; s < gapAt; ++s) {
                if (isPair(s))
                    data[s] = 'x';
            }
        }

        // As the search went before: the marker, then backward from it.
        const qint64 stray = data.indexOf(marker(), first + 1);
        QCOMPARE(stray, base + markerAt);
        qint64 expected = -1;
        for (qint64 s = stray - 1; s >= L::TerminatorGap && expected < 0; --s) {
            if (isPair(s))
                expected = s - L::PilotCountBeforeTerminator;
        }
        QCOMPARE(expected >= 0, playerPairs || !pairs.isEmpty());

        const QString path = test::writeFile(m_dir, "pairs.dat", data);
        const Bytes bytes = throughFile ? readFileBytes(path) : Bytes(data, path);
        QCOMPARE(discoverRoster(bytes).pilotCountOffset, expected);
    }
};

QTEST_GUILESS_MAIN(TestByteScan)
#include "tst_bytescan.moc"
