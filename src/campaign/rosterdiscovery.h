#pragma once

#include "campaign/bytes.h"

#include <QStringList>
#include <QVector>

#include <functional>

namespace vz {

// A squadron flies with about twenty pilots, and the game keeps a record for each pilot who ever
// served in it: even the whole squadron replaced every month of the war's four years and a half
// makes about 1,100 records, most of them no longer shown. A roster beyond this many listed pilots
// is no real campaign (a damaged or hostile file): the first ones are listed, the walk stops at the
// next one and the file is told to hold more.
constexpr qsizetype MaximumShownPilots = 2000;

struct Roster
{
    QVector<qint64> offsets{3208}; // pilot offsets, the player's first
    // The rank byte and last name of each pilot listed after the player, as the walk read them:
    // the captions need no second pass over the records.
    QVector<quint8> ranks;
    QStringList lastNames;
    qint64 pilotCountOffset = -1; // where the pilot count was found, -1 when not
    QStringList problems;         // French texts: what looks damaged
};

// Finds the squadron's pilot records: the second record marker from the player's record on,
// the pair of name terminators before it, the pilot count, then a walk over the records.
// Every search and the walk stay inside the file; damage is reported in problems.
// Each pilot listed, the player's first, is handed to listed as soon as it is found, while the
// last reads still hold its record: a reader that builds its sheet there reads the file once,
// not once for the walk and again for the sheets. listed returns whether the next listed pilot's
// sheet reads its victories: when it does not, the walk reads a long record's head, then its
// medals with the next record's head, and not the victories between. lastName is the record's last
// name as the walk decoded it for the captions (null for the player's record, which is not walked).
using ListedPilot = std::function<bool(qint64 offset, const QString *lastName)>;
Roster discoverRoster(const Bytes &bytes, const ListedPilot &listed = {});

} // namespace vz
