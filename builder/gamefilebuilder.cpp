/*
 * Builds the squadron table and the bitmap list as byte arrays in memory, leaving the writing to
 * disk to the caller. Each record or list starts as a zeroed buffer of its final size and is
 * filled by offset, so bytes not set stay zero. Stored counts may be made to disagree with the
 * entries, but the length always follows the real entries.
 */
#include "builder/gamefilebuilder.h"

#include "campaign/filelist.h"
#include "campaign/squadronfile.h"

#include <QtEndian>

namespace vz::build {

namespace S = vz::squadronfile;

namespace {
void putDate(QByteArray &bytes, qint64 offset, const GameDate &date)
{
    putInt32(bytes, offset, date.month);
    putInt32(bytes, offset + 4, date.day);
    putInt32(bytes, offset + 8, date.year);
}
} // namespace

QByteArray squadronRecord(const Squadron &s)
{
    // Two airfields and one plane give 64 + 32 + 28 = 124 bytes, whatever counts are stored.
    QByteArray rec(S::recordSize(s.airfields.size(), s.planes.size()), '\0');
    QByteArray name = s.rawName.value_or(starField(s.name, S::NameWidth));
    // Pads or cuts to the exact width: a replacement of another length would shift every field
    // after the name.
    name = name.leftJustified(S::NameWidth, '*', true);
    rec.replace(S::Name, S::NameWidth, name);
    putInt32(rec, S::Identifier, s.identifier);
    putInt32(rec, S::Type, s.type);
    putInt32(rec, S::Nationality, s.nationality);
    putInt32(rec, S::Quality, s.quality);
    putInt32(rec, S::AirfieldCount, s.storedAirfieldCount.value_or(s.airfields.size()));
    qint64 at = S::Airfields;
    for (const AirfieldStay &a : s.airfields) {
        putInt32(rec, at, a.code);
        putDate(rec, at + 4, a.date);
        at += S::AirfieldEntrySize;
    }
    // The plane count has no fixed offset: it follows the last real airfield entry, 32 bytes past
    // S::Airfields for two.
    putInt32(rec, at, s.storedPlaneCount.value_or(s.planes.size()));
    at += 4;
    for (const PlaneService &p : s.planes) {
        putInt32(rec, at, p.type);
        putDate(rec, at + 4, p.from);
        putDate(rec, at + 16, p.to);
        at += S::PlaneEntrySize;
    }
    return rec;
}

QByteArray squadronFile(const QVector<Squadron> &squadrons)
{
    QByteArray bytes;
    for (const Squadron &s : squadrons)
        bytes += squadronRecord(s);
    return bytes;
}

QVector<Squadron> numberedSquadrons()
{
    QVector<Squadron> list;
    for (int k = 0; k < S::RecordCount; ++k) {
        Squadron s;
        s.name = QStringLiteral("Escadrille n° %1").arg(k);
        s.identifier = k;
        s.type = k % 4;
        s.nationality = k % 4;
        s.quality = k % 5;
        // The two remainders pair every airfield count with every plane count over 12 records; k =
        // 11 gets 2 and 3.
        for (int i = 0; i < k % 3; ++i)
            s.airfields.append(AirfieldStay{i, {1 + i, 10 + i, 1917}});
        for (int i = 0; i < k % 4; ++i)
            s.planes.append(PlaneService{20 + i, {1 + i, 1, 1917}, {2 + i, 1, 1918}});
        list.append(s);
    }
    return list;
}

QByteArray filelistFile(const QVector<qint32> &codes, std::optional<qint16> storedCount)
{
    QByteArray bytes(filelist::Codes + filelist::CodeSize * codes.size(), '\0');
    // A header of our own in the bytes the editor does not read.
    bytes.replace(0, 8, QByteArrayLiteral("VZFLIST1"));
    // The count is a signed 16-bit field, so it can state at most 32767 codes.
    qToLittleEndian<qint16>(storedCount.value_or(qint16(codes.size())), bytes.data() + filelist::FileCount);
    qint64 at = filelist::Codes;
    for (const qint32 code : codes) {
        putInt32(bytes, at, code);
        at += filelist::CodeSize;
    }
    return bytes;
}

} // namespace vz::build
