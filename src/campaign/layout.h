#pragma once

#include <QtGlobal>

// Byte layout of a campaign file (campgn*.dat). All values little-endian.
// Header offsets are absolute; pilot record offsets are relative to the record start P.
namespace vz::layout {

// Header
constexpr qint64 FallbackAirfieldCode = 8;
constexpr qint64 SquadronName = 16;
constexpr int SquadronNameLimit = 40;
constexpr qint64 AirfieldCode = 152;
constexpr qint64 PromotionRanks = 212; // four int32 slots
constexpr int PromotionSlots = 4;
constexpr qint64 CurrentRank = 228;
constexpr qint64 PromotionDates = 264; // day numbers, one per nonzero slot, then the current rank's
constexpr qint64 CurrentDate = 3200;
constexpr qint64 PlayerPilot = 3208;
constexpr qint64 Service = 3216;          // the player's nationality, taken as the squadron's service
constexpr qint64 SquadronInsignia = 3334; // the player's insignia number

// Pilot record (relative to P)
constexpr qint64 RecordTag = 0;
constexpr qint64 Nationality = 8;
constexpr qint64 Traits = 12; // five int32
constexpr int TraitCount = 5;
constexpr qint64 LastName = 32;
constexpr int LastNameWidth = 25;
constexpr qint64 AfterLastName = 57;
constexpr qint64 FirstName = 58;
constexpr int FirstNameWidth = 20;
constexpr qint64 AfterFirstName = 78;
constexpr qint64 EnlistmentDate = 83;
constexpr qint64 Portrait = 87;
constexpr int PortraitWidth = 12;
constexpr qint64 InsigniaNumber = 126;
constexpr qint64 Rank = 130;       // one byte
constexpr qint64 FlyingTime = 131; // float32, hours
constexpr qint64 VictoryCount = 135;
constexpr qint64 Victories = 139;
constexpr qint64 EntrySize = 16;                 // victory and medal entries alike
constexpr qint64 EntryTypeField = 12;            // plane type or medal code inside an entry
constexpr qint64 MedalCountAfterVictories = 139; // + 16K
constexpr qint64 MedalsAfterVictories = 143;     // + 16K
constexpr qint64 ScoreAfterEntries = 155;        // + 16(K+M), float32
constexpr qint64 StatusAfterEntries = 171;       // + 16(K+M), one byte, last of the record
constexpr qint64 RecordFixedSize = 172;          // + 16(K+M)

constexpr qint32 RecordMarker = 0x3F0B0FD0;
constexpr qint32 ShownTagAbove = 64;               // squadron records with a tag above this are listed
constexpr qint64 PilotCountBeforeTerminator = 82;  // S - 82
constexpr qint64 FirstRecordBeforeTerminator = 78; // S - 78
constexpr qint64 TerminatorGap = 21;               // '*' at S and at S - 21

constexpr qint32 ProbablePlaneType = 43;

// clang-format off
constexpr qint64 victoryOffset(qint64 p, qint64 i) { return p + Victories + EntrySize * i; }
constexpr qint64 medalCountOffset(qint64 p, qint64 k) { return p + MedalCountAfterVictories + EntrySize * k; }
constexpr qint64 medalOffset(qint64 p, qint64 k, qint64 i) { return p + MedalsAfterVictories + EntrySize * (k + i); }
constexpr qint64 scoreOffset(qint64 p, qint64 k, qint64 m) { return p + ScoreAfterEntries + EntrySize * (k + m); }
constexpr qint64 statusOffset(qint64 p, qint64 k, qint64 m) { return p + StatusAfterEntries + EntrySize * (k + m); }
constexpr qint64 recordSize(qint64 k, qint64 m) { return RecordFixedSize + EntrySize * (k + m); }
// clang-format on

// Smallest file that holds the header and a player's record without entries.
constexpr qint64 MinimumFileSize = PlayerPilot + RecordFixedSize;

// Day numbers: 2415018 is 30 December 1899.
constexpr qint64 DayNumberEpoch = 2415018;

} // namespace vz::layout
