#include "campaign/rosterdiscovery.h"

#include "campaign/bytescan.h"
#include "campaign/error.h"
#include "campaign/layout.h"

#include <QtEndian>

#include <algorithm>

namespace vz {

namespace L = vz::layout;

namespace {
// Searches backward from from for a '*' with another '*' TerminatorGap bytes before it, a chunk
// at a time; -1 when the start of the file comes first. Names put a '*' every few bytes, so the
// pair is sought many places at a time rather than stopping at each '*'.
qint64 findTerminators(const Bytes &bytes, qint64 from)
{
    // As long as the marker search's: a far stray marker makes this search run over the file.
    constexpr qint64 Chunk = 1024 * 1024;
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
} // namespace

Roster discoverRoster(const Bytes &bytes)
{
    Roster roster;
    // The first marker is counted and passed over; the second one lies after the first
    // squadron record's names.
    char markerBytes[4];
    qToLittleEndian<qint32>(L::RecordMarker, markerBytes);
    const QByteArrayView markerView(markerBytes, 4);
    const qint64 first = bytes.indexOf(markerView, L::PlayerPilot);
    const qint64 marker = first < 0 ? -1 : bytes.indexOf(markerView, first + 1);
    if (marker < 0) {
        roster.problems << coreText(
            QT_TRANSLATE_NOOP("vz::Core",
                              "Les fiches des pilotes de l'escadrille sont introuvables (marqueur absent) "
                              ": seul votre pilote est affiché."));
        return roster;
    }

    const qint64 terminator = findTerminators(bytes, marker - 1);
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

    // The walk goes on to the end, so the count is known; only the first pilots are kept.
    qint64 unlisted = 0;
    const auto list = [&](qint64 record) {
        if (roster.offsets.size() < MaximumShownPilots)
            roster.offsets.append(record);
        else
            ++unlisted;
    };
    qint64 record = terminator - L::FirstRecordBeforeTerminator;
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
        // The fixed part of a record in one view, most often inside the window already read:
        // hundreds of thousands of records are walked, and a checked read per field cost more
        // than the walk. The view is not used after another read.
        const QByteArrayView head = bytes.viewAt(record, L::RecordFixedSize);
        const qint32 tag = qFromLittleEndian<qint32>(head.data() + L::RecordTag);
        const qint64 k = qFromLittleEndian<qint32>(head.data() + L::VictoryCount);
        qint64 m = 0;
        if (k >= 0) {
            const qint64 medalCount = L::medalCountOffset(record, k);
            if (!bytes.has(medalCount, 4)) {
                pastEnd();
                break;
            }
            const qint64 inHead = medalCount - record;
            m = inHead + 4 <= head.size() ? qFromLittleEndian<qint32>(head.data() + inHead) : bytes.int32At(medalCount);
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
        if (tag > L::ShownTagAbove)
            list(record);
        record += length;
    }
    if (unlisted > 0)
        roster.problems << coreText(QT_TRANSLATE_NOOP(
                                        "vz::Core",
                                        "L'escadrille compte %1 pilotes, bien plus qu'une vraie campagne n'en tient : "
                                        "seuls les %2 premiers sont affichés."))
                               .arg(roster.offsets.size() + unlisted)
                               .arg(MaximumShownPilots);
    return roster;
}

} // namespace vz
