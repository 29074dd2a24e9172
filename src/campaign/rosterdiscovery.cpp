#include "campaign/rosterdiscovery.h"

#include "campaign/bytescan.h"
#include "campaign/error.h"
#include "campaign/layout.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace vz {

namespace L = vz::layout;
static_assert(L::Rank < L::RecordFixedSize && L::LastName + L::LastNameWidth + 1 <= L::RecordFixedSize);

namespace {
// A shorter victory list is read through even when no sheet needs it: its copy costs less than a
// read call more.
constexpr qint64 SkippedAtLeast = 16 * 1024;
// From a medal count to the end of the next record's fixed part, with no medals.
constexpr qint64 MedalsToNextHead = L::RecordFixedSize - L::MedalCountAfterVictories + L::RecordFixedSize;

// Searches backward from from for a '*' with another '*' TerminatorGap bytes before it, a chunk
// at a time; -1 when the start of the file comes first. Names put a '*' every few bytes, so the
// pair is sought many places at a time rather than stopping at each '*'.
qint64 findTerminators(const Bytes &bytes, qint64 from)
{
    constexpr qint64 Chunk = Bytes::ScanChunk;
    for (qint64 end = from + 1; end - 1 - L::TerminatorGap >= 0;) {
        // Each chunk also holds the TerminatorGap bytes before its first candidate.
        const qint64 start = std::max<qint64>(0, end - Chunk);
        const QByteArrayView chunk = bytes.viewAt(start, end - start);
        if (const char *at = scan::lastPair(chunk.data() + L::TerminatorGap, chunk.data() + chunk.size() - 1, '*',
                                            L::TerminatorGap, '*'))
            return start + (at - chunk.data());
        end = start + L::TerminatorGap;
        if (start == 0)
            break;
    }
    return -1;
}

struct MarkerAndTerminators
{
    qint64 marker = -1;
    qint64 terminator = -1; // the last pair's second '*' before the marker, -1 when none
};

// Searches forward from from for marker, as Bytes::indexOf does, and keeps on the way the last
// pair of name terminators before it: a stray marker far into a long gap would otherwise have the
// gap read twice, forward for the marker, then backward for the names. Only when no pair lies
// after from are the bytes before it searched, backward.
MarkerAndTerminators findMarkerAndTerminators(const Bytes &bytes, QByteArrayView marker, qint64 from)
{
    constexpr qint64 Chunk = Bytes::ScanChunk;
    constexpr qint64 Stretch = 64 * 1024;
    const qint64 n = marker.size();
    MarkerAndTerminators found;
    qint64 lastPair = -1;
    for (qint64 start = from; start + n <= bytes.size();) {
        // The view also holds the TerminatorGap bytes before the chunk, for the first '*' of a
        // pair whose second one is the chunk's first byte.
        const qint64 lead = std::min(start, L::TerminatorGap);
        const QByteArrayView view = bytes.scanFrom(start - lead, lead + Chunk, lead + n);
        const char *const begin = view.data() + lead;
        const char *const end = view.data() + view.size();
        // This chunk's own places end where the next chunk starts (the file's end for the last).
        // They are taken a stretch at a time, so that the search for pairs reads what the marker
        // search left in the cache.
        const char *const last = end - n;
        const char *const own = start - lead + view.size() < bytes.size() ? end - (n - 1) : end;
        const char *at = nullptr;
        for (const char *b = begin, *e; b < own && !at; b = e) {
            e = own - b > Stretch ? b + Stretch : own;
            at = b <= last ? scan::find(b, std::min(e - 1, last), marker) : nullptr;
            const char *const stop = at ? at : e;
            const char *const first = std::max(b, view.data() + L::TerminatorGap);
            // A '*' is sought first: a stretch without any costs no pair scan.
            if (first < stop) {
                if (const auto *star = static_cast<const char *>(std::memchr(first, '*', size_t(stop - first)))) {
                    if (const char *pair = scan::lastPair(star, stop - 1, '*', L::TerminatorGap, '*'))
                        lastPair = start + (pair - begin);
                }
            }
        }
        if (at) {
            found.marker = start + (at - begin);
            found.terminator = lastPair >= 0 ? lastPair : findTerminators(bytes, from - 1);
            break;
        }
        start += own - begin;
    }
    return found;
}
} // namespace

Roster discoverRoster(const Bytes &bytes, const ListedPilot &listed)
{
    Roster roster;
    // Whether the sheet of the next pilot listed reads its victories.
    bool victoriesRead = !listed || listed(roster.offsets.first(), nullptr);
    // The first marker is counted and passed over; the second one lies after the first
    // squadron record's names.
    char markerBytes[4];
    qToLittleEndian<qint32>(L::RecordMarker, markerBytes);
    const QByteArrayView markerView(markerBytes, 4);
    const qint64 first = bytes.indexOf(markerView, L::PlayerPilot);
    const MarkerAndTerminators found =
        first < 0 ? MarkerAndTerminators{} : findMarkerAndTerminators(bytes, markerView, first + 1);
    if (found.marker < 0) {
        roster.problems << coreText(
            QT_TRANSLATE_NOOP("vz::Core",
                              "Les fiches des pilotes de l'escadrille sont introuvables (marqueur absent) "
                              ": seul votre pilote est affiché."));
        return roster;
    }

    const qint64 terminator = found.terminator;
    if (terminator < 0 || !bytes.has(terminator - L::PilotCountBeforeTerminator, 4)) {
        roster.problems << coreText(QT_TRANSLATE_NOOP(
            "vz::Core",
            "Les fiches des pilotes de l'escadrille sont introuvables (fin des noms absente) : seul votre pilote est "
            "affiché."));
        return roster;
    }

    roster.pilotCountOffset = terminator - L::PilotCountBeforeTerminator;
    const qint32 count = bytes.int32At(roster.pilotCountOffset);
    if (count < 0)
        roster.problems << coreText(
                               QT_TRANSLATE_NOOP(
                                   "vz::Core",
                                   "Nombre de pilotes de l'escadrille négatif (%1) : seul votre pilote est affiché."))
                               .arg(count);

    // The walk stops at the first pilot past the bound: what lies further is shown nowhere, and
    // 600,000 records would otherwise be walked for their count alone.
    bool more = false;
    quint8 rank = 0;
    QString lastName;
    // The records the last read holds, from runStart on: most records are short and many lie in
    // one read, so they are taken from it without a call each. Emptied by any other read.
    QByteArrayView run;
    qint64 runStart = 0;
    const auto list = [&](qint64 record) {
        if (roster.offsets.size() < MaximumShownPilots) {
            roster.offsets.append(record);
            roster.ranks.append(rank);
            roster.lastNames.append(lastName);
            if (listed) {
                victoriesRead = listed(record, &roster.lastNames.last());
                run = {};
            }
            return true;
        }
        more = true;
        return false;
    };
    qint64 medals = 0; // the last record's count
    qint64 record = terminator - L::FirstRecordBeforeTerminator;
    // As many as the count announces and the file can hold, within the bound: a list grown one
    // pilot at a time is reallocated every few pilots.
    const qsizetype room = qsizetype(std::clamp<qint64>(
        std::min<qint64>(count, (bytes.size() - record) / L::RecordFixedSize + 1), 0, MaximumShownPilots - 1));
    roster.offsets.reserve(room + 1);
    roster.ranks.reserve(room);
    roster.lastNames.reserve(room);
    for (qint32 n = 0; n < count; ++n) {
        const auto pastEnd = [&] {
            roster.problems
                << coreText(QT_TRANSLATE_NOOP(
                                "vz::Core",
                                "Le fichier se termine avant la fin des fiches de l'escadrille : %1 fiche(s) lue(s) "
                                "sur %2."))
                       .arg(n)
                       .arg(count);
        };
        if (!bytes.has(record, L::RecordFixedSize)) {
            pastEnd();
            break;
        }
        // The fixed part of a record in one view: hundreds of thousands of records are walked,
        // and a checked read per field cost more than the walk. A walk that jumps over victories
        // reads a head alone: reads that went on would grow into windows holding them.
        if (record - runStart + L::RecordFixedSize > run.size()) {
            run =
                victoriesRead ? bytes.viewFrom(record, L::RecordFixedSize) : bytes.spanFrom(record, L::RecordFixedSize);
            runStart = record;
        }
        const char *const head = run.data() + (record - runStart);
        const qint32 tag = qFromLittleEndian<qint32>(head + L::RecordTag);
        const qint64 k = qFromLittleEndian<qint32>(head + L::VictoryCount);
        // Taken now: the head is gone after another read.
        if (tag > L::ShownTagAbove && roster.offsets.size() < MaximumShownPilots) {
            rank = quint8(head[L::Rank]);
            lastName = starText(QByteArrayView(head + L::LastName, L::LastNameWidth + 1));
        }
        qint64 m = 0;
        if (k >= 0) {
            const qint64 medalCount = L::medalCountOffset(record, k);
            if (!bytes.has(medalCount, 4)) {
                pastEnd();
                break;
            }
            // Long victories that the sheet built next does not read are not read at all.
            const bool jumps = listed && !victoriesRead && L::EntrySize * k >= SkippedAtLeast;
            if (jumps && medalCount - runStart + 4 > run.size()) {
                // The medals, the score and the next record's head in one read, as long as the
                // record before would need.
                run = bytes.spanFrom(medalCount, std::min(Bytes::ViewLength, L::EntrySize * medals + MedalsToNextHead));
                runStart = medalCount;
            } else if (medalCount - runStart + 4 > run.size() && listed
                       && medalCount + 4 - record <= Bytes::ViewLength) {
                // The sheet built next reads what lies between: one read for both, and the
                // reads of the walk and the sheets go on forward, in windows that grow.
                run = bytes.viewFrom(record, medalCount + 4 - record);
                runStart = record;
            }
            if (medalCount - runStart + 4 <= run.size()) {
                m = qFromLittleEndian<qint32>(run.data() + (medalCount - runStart));
            } else {
                m = bytes.int32At(medalCount);
                run = {};
            }
            medals = m;
            if (jumps && m >= 0) {
                // Not held as one read (the guess was short, or the reads so far went on
                // forward): read again, so that the next record's head ends this read.
                const qint64 needed =
                    std::min({Bytes::ViewLength, L::EntrySize * m + MedalsToNextHead, bytes.size() - medalCount});
                if (medalCount - runStart + needed > run.size()) {
                    run = bytes.spanFrom(medalCount, needed);
                    runStart = medalCount;
                }
            }
        }
        if (k < 0 || m < 0) {
            // The record's start is sound, so the pilot is listed; nothing after it can be placed.
            if (tag > L::ShownTagAbove)
                list(record);
            roster.problems
                << coreText(QT_TRANSLATE_NOOP(
                                "vz::Core",
                                "Fiche d'escadrille endommagée à la position %1 (nombre de %2 négatif) : les fiches "
                                "suivantes ne sont pas lues."))
                       .arg(record)
                       .arg(k < 0 ? coreText(QT_TRANSLATE_NOOP("vz::Core", "victoires"))
                                  : coreText(QT_TRANSLATE_NOOP("vz::Core", "médailles")));
            break;
        }
        const qint64 length = L::recordSize(k, m);
        if (!bytes.has(record, length)) {
            pastEnd();
            break;
        }
        if (tag > L::ShownTagAbove && !list(record))
            break;
        record += length;
    }
    if (more)
        roster.problems << coreText(QT_TRANSLATE_NOOP(
                                        "vz::Core",
                                        "Le fichier compte plus de %1 fiches de pilote, bien plus qu'une vraie "
                                        "campagne n'en tient : seules les %2 premières sont affichées."))
                               .arg(MaximumShownPilots)
                               .arg(MaximumShownPilots);
    return roster;
}

} // namespace vz
