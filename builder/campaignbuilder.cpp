/*
 * Turns plain campaign and pilot structs into the bytes of a campaign file. buildCampaign fills a
 * zeroed header, then appends the player's record, the gap, the pilot count, the squadron's
 * records and the trailer, noting offsets as the array grows. pilotRecord sizes a record for its
 * real entries and fills it in place, so fields it does not set stay zero. Numbers are
 * little-endian whatever the machine, and names go through Windows-1252. The stored counts can be
 * overridden and then disagree with what really follows them.
 */
#include "builder/campaignbuilder.h"

#include "campaign/bytes.h"
#include "campaign/layout.h"

#include <QtEndian>

#include <cstring>

namespace vz::build {

namespace L = vz::layout;

// Overwrites four bytes and never lengthens the array, so the caller must have sized it; the range
// is asserted in debug builds alone. The year 1917 (0x77D) is stored as 7D 07 00 00.
void putInt32(QByteArray &bytes, qint64 offset, qint32 value)
{
    Q_ASSERT(offset >= 0 && offset + 4 <= bytes.size());
    qToLittleEndian<qint32>(value, bytes.data() + offset);
}

// The bits of the float are copied, not its value converted: 12.5 becomes 0x41480000, stored as 00
// 00 48 41.
void putFloat(QByteArray &bytes, qint64 offset, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    putInt32(bytes, offset, static_cast<qint32>(bits));
}

qint32 int32At(const QByteArray &bytes, qint64 offset)
{
    Q_ASSERT(offset >= 0 && offset + 4 <= bytes.size());
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

float floatAt(const QByteArray &bytes, qint64 offset)
{
    const quint32 bits = static_cast<quint32>(int32At(bytes, offset));
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The result has exactly width bytes: "Garros" in 10 gives "Garros****". A text that fills the
// width is cut there and has no star inside the field, so pilotRecord puts one right after each
// name. Text that cannot be encoded ends the program.
QByteArray starField(const QString &text, int width)
{
    QByteArray raw;
    if (!vz::encodeText(text, &raw))
        qFatal("builder: text not storable in Windows-1252");
    raw = raw.left(width);
    raw.append(QByteArray(width - raw.size(), '*'));
    return raw;
}

// The date goes out as month, day, year, then the type. Space for all the entries must already be
// in the record.
static void putEntries(QByteArray &rec, qint64 at, const QVector<Entry> &entries)
{
    for (const Entry &e : entries) {
        putInt32(rec, at, e.date.month);
        putInt32(rec, at + 4, e.date.day);
        putInt32(rec, at + 8, e.date.year);
        putInt32(rec, at + 12, e.type);
        at += L::EntrySize;
    }
}

QByteArray pilotRecord(const Pilot &p)
{
    const qint64 k = p.victories.size();
    const qint64 m = p.medals.size();
    // The size follows the real numbers of entries, not the stored counts. With 2 victories and 3
    // medals, the medal count moves on by 2 entries and the score and status by 5.
    QByteArray rec(L::recordSize(k, m), '\0');
    putInt32(rec, L::RecordTag, p.tag);
    putInt32(rec, 4, 0);
    putInt32(rec, L::Nationality, p.nationality);
    for (int i = 0; i < L::TraitCount; ++i)
        putInt32(rec, L::Traits + 4 * i, p.traits[i]);
    rec.replace(L::LastName, L::LastNameWidth, starField(p.lastName, L::LastNameWidth));
    rec[L::AfterLastName] = '*';
    rec.replace(L::FirstName, L::FirstNameWidth, starField(p.firstName, L::FirstNameWidth));
    rec[L::AfterFirstName] = '*';
    if (p.marker)
        putInt32(rec, 79, L::RecordMarker);
    putInt32(rec, L::EnlistmentDate, p.enlistment);
    QByteArray portrait;
    if (!vz::encodeText(p.portrait, &portrait))
        qFatal("builder: portrait name not storable");
    // A short portrait name is followed by the record's zeros, not by stars. Replacing as many
    // bytes as the name has keeps the record's length.
    portrait = portrait.left(L::PortraitWidth);
    rec.replace(L::Portrait, portrait.size(), portrait);
    putInt32(rec, L::InsigniaNumber, p.insignia);
    rec[L::Rank] = static_cast<char>(p.rank);
    putFloat(rec, L::FlyingTime, p.flyingTime);
    putInt32(rec, L::VictoryCount, p.storedVictoryCount.value_or(static_cast<qint32>(k)));
    putEntries(rec, L::Victories, p.victories);
    // The position uses the real k even when a false victory count is stored, so the medals stay
    // right behind the victories written.
    putInt32(rec, L::MedalCountAfterVictories + L::EntrySize * k, p.storedMedalCount.value_or(static_cast<qint32>(m)));
    putEntries(rec, L::MedalsAfterVictories + L::EntrySize * k, p.medals);
    putFloat(rec, L::ScoreAfterEntries + L::EntrySize * (k + m), p.score);
    rec[L::StatusAfterEntries + L::EntrySize * (k + m)] = static_cast<char>(p.status);
    return rec;
}

Built buildCampaign(const Campaign &c)
{
    Built out;
    QByteArray &b = out.bytes;
    // The header ends where the player's record must begin, so the append below puts the record at
    // that fixed offset.
    b = QByteArray(L::PlayerPilot, '\0');
    putInt32(b, 4, 1);
    putInt32(b, L::FallbackAirfieldCode, c.fallbackAirfield);
    b.replace(L::SquadronName, L::SquadronNameLimit, starField(c.squadronName, L::SquadronNameLimit));
    putInt32(b, L::AirfieldCode, c.airfield);
    for (int i = 0; i < L::PromotionSlots; ++i)
        putInt32(b, L::PromotionRanks + 4 * i, c.promotions[i]);
    putInt32(b, L::CurrentRank, c.currentRank);
    for (int i = 0; i < int(c.promotionDates.size()); ++i)
        putInt32(b, L::PromotionDates + 4 * i, c.promotionDates[i]);
    putInt32(b, 3192, c.currentDate - 1);
    putInt32(b, L::CurrentDate, c.currentDate);

    b.append(pilotRecord(c.player));
    b.append(c.gap);
    out.pilotCountOffset = b.size();
    QByteArray count(4, '\0');
    putInt32(count, 0, c.storedPilotCount.value_or(static_cast<qint32>(c.squadron.size())));
    b.append(count);
    out.rosterOffsets.append(L::PlayerPilot);
    for (const Pilot &p : c.squadron) {
        // The offset is taken before the append, while the array's end is still the start of this
        // record.
        out.recordOffsets.append(b.size());
        if (p.tag > L::ShownTagAbove)
            out.rosterOffsets.append(b.size());
        b.append(pilotRecord(p));
    }
    b.append(c.trailer);
    return out;
}

Campaign sampleCampaign()
{
    Campaign c;
    c.squadronName = QStringLiteral("Escadrille SPA 124");
    c.airfield = 210;
    c.promotions = {2, 0, 3, 0};
    c.currentRank = 4;
    c.player.lastName = QStringLiteral("Lefèvre");
    c.player.firstName = QStringLiteral("Étienne");
    c.player.rank = 4;
    c.player.tag = 10; // the player's record is listed whatever its tag
    c.player.victories = {{{3, 5, 1917}, 36}, {{7, 15, 1917}, 6}};
    c.player.medals = {{{4, 1, 1917}, 3}, {{8, 2, 1917}, 7}, {{9, 9, 1917}, 3}};
    c.player.score = 12.5f;
    c.player.flyingTime = 3.25f;
    c.player.status = 1;

    Pilot a;
    a.lastName = QStringLiteral("Garros");
    a.firstName = QStringLiteral("Roland");
    a.rank = 3;
    a.victories = {{{1, 2, 1917}, 10}, {{2, 3, 1917}, 43}, {{3, 4, 1917}, 27}};
    a.medals = {{{5, 6, 1917}, 1}, {{6, 7, 1917}, 2}};
    a.score = 30.0f;
    Pilot hidden;
    // This tag is at the limit and not above it, so the record gets an offset in recordOffsets but
    // none in rosterOffsets.
    hidden.tag = 64;
    hidden.lastName = QStringLiteral("Absent");
    Pilot b;
    b.lastName = QStringLiteral("Nungesser");
    b.firstName = QStringLiteral("Charles");
    b.rank = 2;
    b.nationality = 1;
    b.portrait = QStringLiteral("FRNACE02.BMP");
    c.squadron = {a, hidden, b};
    return c;
}

} // namespace vz::build
