#include "benchdata.h"

#include "builder/campaignbuilder.h"
#include "builder/demo.h"
#include "campaign/error.h"
#include "builder/gamefilebuilder.h"
#include "campaign/layout.h"
#include "campaign/pilotsheet.h"
#include "campaign/readfile.h"
#include "campaign/rosterdiscovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <functional>

namespace vz::bench {

namespace {

// Writes a file from pieces; zeros(n) pieces are written by chunks.
class Writer
{
public:
    explicit Writer(const QString &path) : m_file(path)
    {
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Error(msg::cannotCreate(path));
    }
    void bytes(const QByteArray &data)
    {
        if (m_file.write(data) != data.size())
            throw Error(msg::cannotWrite(m_file.fileName()));
    }
    // Each write takes as many copies as fit in 1,048,576 bytes: 33,825 of the 31-byte filler
    // line, for instance. The inner qMax avoids a division by zero for empty data. The outer one
    // gives one copy per write for data over a megabyte, where a count of 0 would never end the
    // loop.
    void repeat(const QByteArray &data, qint64 times)
    {
        // About a megabyte per write.
        const qint64 perChunk = qMax<qint64>(1, (1 << 20) / qMax<qint64>(1, data.size()));
        const QByteArray chunk = data.repeated(perChunk);
        for (; times >= perChunk; times -= perChunk)
            bytes(chunk);
        // Fewer than perChunk copies remain; when none do, this writes an empty array, which
        // passes the size check.
        bytes(data.repeated(times));
    }
    void zeros(qint64 count) { repeat(QByteArray(1, '\0'), count); }

private:
    QFile m_file;
};

// A missing file has size 0, which no caller here asks for, so it counts as out of date.
bool upToDate(const QString &path, qint64 expectedSize)
{
    return QFileInfo(path).size() == expectedSize;
}

// A negative expected size forces the write. If write throws halfway, the short file fails the
// size test on the next run and is made again.
void makeIfNeeded(const QString &path, qint64 expectedSize, const std::function<void(Writer &)> &write)
{
    if (expectedSize >= 0 && upToDate(path, expectedSize))
        return;
    Writer writer(path);
    write(writer);
}

} // namespace

BenchFiles makeBenchFiles(const QString &folder, qint64 bigSize)
{
    BenchFiles f;
    QDir().mkpath(folder);
    const QDir dir(folder);
    f.demoFolder = dir.filePath(QStringLiteral("demo"));
    const auto demos = demo::demoCampaigns();
    const build::Built small = build::buildCampaign(demos.first().campaign);
    f.small = f.demoFolder + QLatin1Char('/') + QStringLiteral("SAVES/") + demos.first().fileName;
    if (!upToDate(f.small, small.bytes.size()))
        demo::makeDemoGameFolder(f.demoFolder);

    // The first wingman with a victory.
    const auto &squadron = demos.first().campaign.squadron;
    int tab = 0;
    for (const build::Pilot &pilot : squadron) {
        if (pilot.tag <= layout::ShownTagAbove)
            continue;
        ++tab;
        if (!pilot.victories.isEmpty()) {
            f.eraseTab = tab;
            break;
        }
    }

    // The builder leaves zeros between the player's record and the pilot count: more of them
    // make a bigger gap, and every later offset moves by as much.
    const qint64 gapAt = small.pilotCountOffset - 4;
    f.gap = dir.filePath(QStringLiteral("gap.dat"));
    makeIfNeeded(f.gap, small.bytes.size() + bigSize, [&](Writer &w) {
        w.bytes(small.bytes.left(gapAt));
        w.zeros(bigSize);
        w.bytes(small.bytes.mid(gapAt));
    });
    f.trailer = dir.filePath(QStringLiteral("trailer.dat"));
    makeIfNeeded(f.trailer, small.bytes.size() + bigSize, [&](Writer &w) {
        w.bytes(small.bytes);
        w.zeros(bigSize);
    });

    // The absurd counts scale with the big size: 600,000 records and 6.5 million victories for 100 MB.
    const qint64 pilots = qMax<qint64>(2, 600000 * bigSize / 100000000);
    const qint64 victories = qMax<qint64>(2, 6500000 * bigSize / 100000000);

    // Copies of one squadron record.
    {
        build::Campaign c = demos.first().campaign;
        c.squadron = {c.squadron.first()};
        c.squadron.first().victories.clear();
        c.squadron.first().medals.clear();
        c.storedPilotCount = qint32(pilots);
        const build::Built one = build::buildCampaign(c);
        const qint64 record = one.recordOffsets.first();
        const QByteArray recordBytes = one.bytes.mid(record, layout::RecordFixedSize);
        f.manyPilots = dir.filePath(QStringLiteral("manypilots.dat"));
        makeIfNeeded(f.manyPilots, one.bytes.size() + (pilots - 1) * layout::RecordFixedSize, [&](Writer &w) {
            w.bytes(one.bytes.left(record));
            w.repeat(recordBytes, pilots);
            w.bytes(one.bytes.mid(record + layout::RecordFixedSize));
        });
    }

    // A player's record with that many victories, built with one and then stretched.
    {
        const qint64 Victories = victories;
        build::Campaign c = demos.first().campaign;
        c.player.victories = {build::Entry{{11, 11, 1918}, 1}};
        const build::Built one = build::buildCampaign(c);
        const qint64 entry = layout::victoryOffset(layout::PlayerPilot, 0);
        QByteArray head = one.bytes.left(entry);
        build::putInt32(head, layout::PlayerPilot + layout::VictoryCount, qint32(Victories));
        f.manyVictories = dir.filePath(QStringLiteral("manyvictories.dat"));
        makeIfNeeded(f.manyVictories, one.bytes.size() + (Victories - 1) * layout::EntrySize, [&](Writer &w) {
            w.bytes(head);
            w.repeat(one.bytes.mid(entry, layout::EntrySize), Victories);
            w.bytes(one.bytes.mid(entry + layout::EntrySize));
        });
    }

    f.shapes = {
        {QStringLiteral("gap"), QStringLiteral("zéros avant le nombre de pilotes"), f.gap, f.eraseTab},
        {QStringLiteral("trailer"), QStringLiteral("zéros après la dernière fiche"), f.trailer, f.eraseTab},
        {QStringLiteral("manypilots"), QStringLiteral("%1 fiches").arg(pilots), f.manyPilots,
         demos.first().campaign.player.victories.isEmpty() ? -1 : 0},
        {QStringLiteral("manyvictories"), QStringLiteral("%1 victoires du joueur").arg(victories), f.manyVictories, 0},
    };
    const auto shape = [&](const QString &name, const QString &description, int eraseTab) {
        f.shapes.append({name, description, dir.filePath(name + QStringLiteral(".dat")), eraseTab});
        return f.shapes.last().path;
    };
    // The new shapes erase the player's victory when only the player is listed.
    build::Campaign withVictory = demos.first().campaign;
    if (withVictory.player.victories.isEmpty())
        withVictory.player.victories = {build::Entry{{11, 11, 1918}, 1}};
    const build::Built base = build::buildCampaign(withVictory);
    const qint64 baseGapAt = base.pilotCountOffset - 4;
    char markerBytes[4];
    qToLittleEndian<qint32>(layout::RecordMarker, markerBytes);
    const QByteArray marker(markerBytes, 4);

    // A gap of near misses of the record marker: its first three bytes, every four bytes, so that
    // a search that looks for the first byte stops all the time.
    {
        const QByteArray nearMiss = marker.left(3) + '\0';
        const QString path =
            shape(QStringLiteral("nearmiss"), QStringLiteral("fausses marques avant les fiches"), f.eraseTab);
        makeIfNeeded(path, base.bytes.size() + bigSize / 4 * 4, [&](Writer &w) {
            w.bytes(base.bytes.left(baseGapAt));
            w.repeat(nearMiss, bigSize / 4);
            w.bytes(base.bytes.mid(baseGapAt));
        });
    }

    // The squadron's records carry no marker, and as many more unmarked records follow: the
    // search for the second marker runs to the end of the file, and only the player is listed.
    {
        build::Campaign c = withVictory;
        for (build::Pilot &pilot : c.squadron)
            pilot.marker = false;
        const build::Built built = build::buildCampaign(c);
        const QByteArray record = built.bytes.mid(built.recordOffsets.first(), layout::RecordFixedSize);
        const qint64 copies = bigSize / record.size();
        const QString path = shape(QStringLiteral("markerless"), QStringLiteral("marqueur absent, cherché partout"), 0);
        makeIfNeeded(path, built.bytes.size() + copies * record.size(), [&](Writer &w) {
            w.bytes(built.bytes);
            w.repeat(record, copies);
        });
    }

    // A stray marker at the end of the gap, far from any pair of name terminators: the backward
    // search for them runs over the whole gap, to the player's names. The gap holds a '*' every 22
    // bytes, never two at the terminators' distance, so each is a near miss too.
    {
        QByteArray stars(22, '\0');
        stars[0] = '*';
        const qint64 repeats = (bigSize - 4) / stars.size();
        const QString path = shape(QStringLiteral("farnames"), QStringLiteral("marqueur loin des noms"), 0);
        makeIfNeeded(path, base.bytes.size() + repeats * stars.size() + 4, [&](Writer &w) {
            w.bytes(base.bytes.left(baseGapAt));
            w.repeat(stars, repeats);
            w.bytes(marker);
            w.bytes(base.bytes.mid(baseGapAt));
        });
    }

    // The first listed wingman with that many medals: the walk steps over them, the sheet lists
    // and counts for its strip the first ones only.
    {
        build::Campaign c = withVictory;
        int first = 0;
        while (c.squadron.at(first).tag <= layout::ShownTagAbove)
            ++first;
        c.squadron[first].medals = {build::Entry{{11, 11, 1918}, 1}};
        const build::Built one = build::buildCampaign(c);
        const qint64 p = one.recordOffsets.at(first);
        const qint64 k = c.squadron.at(first).victories.size();
        const qint64 entry = layout::medalOffset(p, k, 0);
        QByteArray head = one.bytes.left(entry);
        build::putInt32(head, layout::medalCountOffset(p, k), qint32(victories));
        const QString path =
            shape(QStringLiteral("manymedals"), QStringLiteral("%1 médailles d'un équipier").arg(victories), 0);
        makeIfNeeded(path, one.bytes.size() + (victories - 1) * layout::EntrySize, [&](Writer &w) {
            w.bytes(head);
            w.repeat(one.bytes.mid(entry, layout::EntrySize), victories);
            w.bytes(one.bytes.mid(entry + layout::EntrySize));
        });
    }

    // As many listed pilots as are shown, each with as many victories and medals as are shown
    // and no more: every line of every sheet is made.
    {
        const qint64 entries = qBound(qint64(2), 1500 * bigSize / 100000000, qint64(MaximumShownEntries));
        build::Campaign c = withVictory;
        build::Pilot pilot = c.squadron.first();
        pilot.tag = layout::ShownTagAbove + 1;
        pilot.victories.clear();
        pilot.medals.clear();
        for (qint64 i = 0; i < entries; ++i) {
            pilot.victories.append(build::Entry{{4, 1 + int(i % 28), 1917}, qint32(1 + i % 40)});
            pilot.medals.append(build::Entry{{5, 1 + int(i % 28), 1918}, qint32(i % 8)});
        }
        c.squadron = {pilot};
        c.storedPilotCount = qint32(MaximumShownPilots);
        const build::Built one = build::buildCampaign(c);
        const qint64 record = one.recordOffsets.first();
        const qint64 length = layout::recordSize(entries, entries);
        const QString path =
            shape(QStringLiteral("fullsheets"),
                  QStringLiteral("%1 pilotes de %2 victoires et %2 médailles").arg(MaximumShownPilots).arg(entries), 1);
        makeIfNeeded(path, one.bytes.size() + (MaximumShownPilots - 1) * length, [&](Writer &w) {
            w.bytes(one.bytes.left(record));
            w.repeat(one.bytes.mid(record, length), MaximumShownPilots);
            w.bytes(one.bytes.mid(record + length));
        });
    }

    // The game's tables followed by bigSize bytes that no reader should touch.
    f.bigFolder = dir.filePath(QStringLiteral("big"));
    QDir().mkpath(f.bigFolder + QStringLiteral("/Data"));
    const QByteArray squadrons = build::squadronFile(demo::demoSquadrons());
    makeIfNeeded(f.bigFolder + QStringLiteral("/Data/Squadron.dat"), squadrons.size() + bigSize, [&](Writer &w) {
        w.bytes(squadrons);
        w.zeros(bigSize);
    });
    const QByteArray bitmaps = build::filelistFile(demo::demoBitmapCodes());
    makeIfNeeded(f.bigFolder + QStringLiteral("/Data/Filelist.dat"), bitmaps.size() + bigSize, [&](Writer &w) {
        w.bytes(bitmaps);
        w.zeros(bigSize);
    });

    // Text and INI files read whole by design, as large as their caps allow: many lines, the
    // looked-for ones last.
    const QByteArray line = "0F00=Une ligne de remplissage\r\n";
    const QByteArray last = "0000=Croix de fer 2e cl\r\n";
    const qint64 lines = (qMin(bigSize, caps::TextTable) - last.size()) / line.size();
    f.bigTextTable = dir.filePath(QStringLiteral("Medals.txt"));
    makeIfNeeded(f.bigTextTable, lines * line.size() + last.size(), [&](Writer &w) {
        w.repeat(line, lines);
        w.bytes(last);
    });
    const QByteArray comment = "; une ligne de remplissage\r\n";
    const QByteArray section = "[Vornel]\r\nBunny=1\r\nAccur=25\r\n";
    const qint64 comments = (qMin(bigSize, caps::IniFile) - section.size()) / comment.size();
    f.bigIni = dir.filePath(QStringLiteral("Da2Sim.ini"));
    makeIfNeeded(f.bigIni, comments * comment.size() + section.size(), [&](Writer &w) {
        w.repeat(comment, comments);
        w.bytes(section);
    });
    return f;
}

} // namespace vz::bench
