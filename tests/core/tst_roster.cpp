/*
 * Lays out small campaigns in memory, some with damaged markers, counts or lengths, and checks
 * which pilot offsets discoverRoster reports. The builder supplies both the bytes and the offsets
 * of the records it wrote, so most expectations follow the layout instead of being typed in.
 * Typically a test shapes a Campaign, builds it, perhaps cuts or overwrites bytes, and passes the
 * result to discover. The player's offset is still expected when the search fails, and the
 * problems list then tells damage from a sound file.
 */
#include "builder/campaignbuilder.h"
#include "campaign/layout.h"
#include "campaign/rosterdiscovery.h"
#include "testsupport.h"

#include <QTest>

using namespace vz;
using build::Campaign;
using build::Pilot;

namespace {
// The counts become real entries, so they set the length of the record. The second date field
// simply counts up and is not held to the length of a month: forty victories take it to 40.
Pilot pilot(qint32 tag, int victories = 0, int medals = 0)
{
    Pilot p;
    p.tag = tag;
    for (int i = 0; i < victories; ++i)
        p.victories.append({{1, 1 + i, 1917}, i % 43});
    for (int i = 0; i < medals; ++i)
        p.medals.append({{2, 1 + i, 1917}, i % 15});
    return p;
}

Campaign squadronOf(QVector<Pilot> pilots)
{
    Campaign c;
    c.squadron = std::move(pilots);
    return c;
}

Roster discover(const QByteArray &bytes)
{
    return discoverRoster(Bytes(bytes, QStringLiteral("campgn01.dat")));
}
} // namespace

class TestRoster : public QObject
{
    Q_OBJECT

private slots:
    // Records the builder lays out are found exactly, whatever their tags and lengths.
    // clang-format off
    void wellFormed_data()
    {
        QTest::addColumn<QVector<Pilot>>("pilots");
        QTest::newRow("three wingmen") << QVector<Pilot>{pilot(100), pilot(101, 2, 1), pilot(65, 0, 3)};
        // The hidden record carries three victories and two medals, so its length must still be
        // worked out to land on the pilot after it.
        QTest::newRow("tag 64 walked over") << QVector<Pilot>{pilot(100, 1), pilot(64, 3, 2), pilot(90)};
        QTest::newRow("tag 65 listed") << QVector<Pilot>{pilot(65)};
        QTest::newRow("first record hidden") << QVector<Pilot>{pilot(0, 4, 4), pilot(200)};
        QTest::newRow("all hidden") << QVector<Pilot>{pilot(64), pilot(-5), pilot(1)};
        QTest::newRow("negative tag hidden") << QVector<Pilot>{pilot(-100), pilot(66)};
        // All three tags are equal and only the lengths differ; a slip in counting the first
        // record's entries would shift both offsets after it.
        QTest::newRow("many entries") << QVector<Pilot>{pilot(100, 40, 12), pilot(100, 0, 0), pilot(100, 7, 0)};
    }
    // clang-format on

    void wellFormed()
    {
        QFETCH(QVector<Pilot>, pilots);
        const build::Built built = build::buildCampaign(squadronOf(pilots));
        const Roster roster = discover(built.bytes);
        QCOMPARE(roster.offsets, built.rosterOffsets);
        QCOMPARE(roster.pilotCountOffset, built.pilotCountOffset);
        QVERIFY2(roster.problems.isEmpty(), qPrintable(roster.problems.join('\n')));
    }

    void countZeroGivesThePlayerAlone()
    {
        // The records are there but the count says none.
        Campaign c = squadronOf({pilot(100), pilot(100)});
        // Only the stored count changes, both records are still written. Zero is an acceptable
        // count and reports no problem, unlike the negative one in the next test.
        c.storedPilotCount = 0;
        const Roster roster = discover(build::buildCampaign(c).bytes);
        QCOMPARE(roster.offsets, QVector<qint64>{layout::PlayerPilot});
        QVERIFY(roster.problems.isEmpty());
    }

    void negativeCountGivesThePlayerAlone()
    {
        Campaign c = squadronOf({pilot(100)});
        c.storedPilotCount = -3;
        const Roster roster = discover(build::buildCampaign(c).bytes);
        QCOMPARE(roster.offsets, QVector<qint64>{layout::PlayerPilot});
        QCOMPARE(roster.problems.size(), 1);
    }

    // A marker inside the player's own record is the first one; it must be passed over.
    void firstMarkerIsIgnored()
    {
        Campaign c = squadronOf({pilot(100), pilot(100)});
        c.player.marker = false;
        // Without the player's marker, the first squadron record's marker is the first match and
        // the second record's the second: the terminators found are those of the second record.
        const build::Built built = build::buildCampaign(c);
        const Roster roster = discover(built.bytes);
        // The count lies in the four bytes just before the record whose marker was taken.
        QCOMPARE(roster.pilotCountOffset, built.recordOffsets[1] - 4);
    }

    void noMarker()
    {
        Campaign c = squadronOf({pilot(100)});
        c.player.marker = false;
        c.squadron[0].marker = false;
        const Roster roster = discover(build::buildCampaign(c).bytes);
        QCOMPARE(roster.offsets, QVector<qint64>{layout::PlayerPilot});
        QCOMPARE(roster.pilotCountOffset, -1);
        QCOMPARE(roster.problems.size(), 1);
    }

    void onlyOneMarker()
    {
        // An empty squadron leaves only the player's marker, and since the first match is passed
        // over there is no second one to work from.
        Campaign c = squadronOf({});
        const Roster roster = discover(build::buildCampaign(c).bytes);
        QCOMPARE(roster.offsets, QVector<qint64>{layout::PlayerPilot});
        QCOMPARE(roster.problems.size(), 1);
    }

    void markerWithoutTerminators()
    {
        // A second marker right after the player's record, with no '*' pair anywhere before it.
        Campaign c = squadronOf({});
        // Letters fill the names (25, 20 and 40 of them) and two single bytes below become 'x', so
        // that no '*' pair is left ahead of the marker.
        c.player.lastName = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
        c.player.firstName = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
        c.squadronName = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN");
        build::Built built = build::buildCampaign(c);
        built.bytes[3208 + 57] = 'x';
        built.bytes[3208 + 78] = 'x';
        // The marker goes directly behind the 32-bit count, because an empty squadron has no
        // record there to bring one.
        build::putInt32(built.bytes, built.pilotCountOffset + 4, layout::RecordMarker);
        const Roster roster = discover(built.bytes);
        QCOMPARE(roster.offsets, QVector<qint64>{layout::PlayerPilot});
        QCOMPARE(roster.problems.size(), 1);
    }

    // Files cut anywhere: the search and the walk stop at the end and keep what they found.
    // clang-format off
    void truncated_data()
    {
        QTest::addColumn<int>("cutFromEnd");
        QTest::addColumn<int>("listed");
        // Trailer 32 bytes; records of 172 bytes (no entries), three shown wingmen.
        QTest::newRow("trailer only") << 32 << 4;
        // Cutting 33 bytes takes the trailer and one byte of the last record. That is enough to
        // drop the pilot: a record is listed only when whole.
        QTest::newRow("last byte of last record") << 33 << 3;
        QTest::newRow("inside last record") << 32 + 100 << 3;
        QTest::newRow("inside second record") << 32 + 172 + 50 << 2;
        // Cutting 32 + 344 + 80 = 456 bytes leaves 92 of the first record's 172, so its marker
        // survives but only the player is listed.
        QTest::newRow("inside first record after marker") << 32 + 2 * 172 + 80 << 1;
    }
    // clang-format on

    void truncated()
    {
        QFETCH(int, cutFromEnd);
        QFETCH(int, listed);
        const build::Built built = build::buildCampaign(squadronOf({pilot(100), pilot(100), pilot(100)}));
        const QByteArray cut = built.bytes.left(built.bytes.size() - cutFromEnd);
        const Roster roster = discover(cut);
        QCOMPARE(roster.offsets, built.rosterOffsets.mid(0, listed));
        QCOMPARE(roster.problems.isEmpty(), listed == 4);
    }

    void hugeCountStopsAtTheEnd()
    {
        Campaign c = squadronOf({pilot(100), pilot(100)});
        // The count cannot be trusted to end the walk, the end of the bytes must. Both records are
        // still listed and the excess is reported once.
        c.storedPilotCount = std::numeric_limits<qint32>::max();
        const build::Built built = build::buildCampaign(c);
        const Roster roster = discover(built.bytes);
        QCOMPARE(roster.offsets, built.rosterOffsets);
        QCOMPARE(roster.problems.size(), 1);
    }

    // clang-format off
    void damagedCounts_data()
    {
        QTest::addColumn<qint32>("victories");
        QTest::addColumn<qint32>("medals");
        QTest::addColumn<int>("listed");
        // The listed number includes the player. Three means the damaged second wingman is kept
        // but the third is not reached; two, for the huge counts, means the damaged record itself
        // is dropped, as its entries would run past the end.
        QTest::newRow("negative victory count") << -1 << 0 << 3;
        QTest::newRow("negative medal count") << 0 << -16 << 3;
        QTest::newRow("most negative") << std::numeric_limits<qint32>::min() << 0 << 3;
        QTest::newRow("huge victory count") << std::numeric_limits<qint32>::max() << 0 << 2;
        QTest::newRow("huge medal count") << 0 << std::numeric_limits<qint32>::max() << 2;
    }
    // clang-format on

    // The second wingman's counts are damaged: the walk keeps the first and stops there.
    void damagedCounts()
    {
        QFETCH(qint32, victories);
        QFETCH(qint32, medals);
        QFETCH(int, listed);
        Campaign c = squadronOf({pilot(100), pilot(100), pilot(100)});
        c.squadron[1].storedVictoryCount = victories;
        c.squadron[1].storedMedalCount = medals;
        const build::Built built = build::buildCampaign(c);
        const Roster roster = discover(built.bytes);
        QCOMPARE(roster.offsets, built.rosterOffsets.mid(0, listed));
        QCOMPARE(roster.problems.size(), 1);
    }

    void tooShortForAnything()
    {
        // Even an empty file gives the player's offset, so that entry is no proof that the bytes
        // of the record exist.
        for (const int size : {0, 1, 3208, 3211, 3212, 3300}) {
            const Roster roster = discover(QByteArray(size, '*'));
            QCOMPARE(roster.offsets, QVector<qint64>{layout::PlayerPilot});
        }
    }
};

QTEST_GUILESS_MAIN(TestRoster)
#include "tst_roster.moc"
