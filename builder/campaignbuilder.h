#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace vz::build {

// A date triple as the game stores it.
struct GameDate
{
    qint32 month = 1;
    qint32 day = 1;
    qint32 year = 1917;
};

// A victory (type = plane type row) or a medal (type = medal code).
struct Entry
{
    GameDate date;
    qint32 type = 0;
};

struct Pilot
{
    qint32 tag = 100; // above 64: shown in the roster
    qint32 nationality = 1;
    std::array<qint32, 5> traits{50, 50, 50, 50, 50};
    QString lastName = QStringLiteral("Dupont");
    QString firstName = QStringLiteral("Jean");
    qint32 enlistment = 2421229; // 1 January 1917
    QString portrait = QStringLiteral("FRNACE01.BMP");
    qint32 insignia = 10;
    quint8 rank = 1;
    float flyingTime = 12.5f;
    QVector<Entry> victories;
    QVector<Entry> medals;
    float score = 0.0f;
    quint8 status = 1;
    // Damaged files: counts stored in place of the real number of entries.
    std::optional<qint32> storedVictoryCount;
    std::optional<qint32> storedMedalCount;
    // The record marker is stored in the unused bytes at +79 of every record;
    // the roster discovery finds the second one.
    bool marker = true;
};

struct Campaign
{
    qint32 fallbackAirfield = 35;
    qint32 airfield = 0;
    QString squadronName = QStringLiteral("Escadrille SPA 3");
    std::array<qint32, 4> promotions{0, 0, 0, 0};
    qint32 currentRank = 1;
    std::array<qint32, 6> promotionDates{2421229, 2421300, 2421400, 2421500, 2421600, 2421700};
    qint32 currentDate = 2421500;
    Pilot player;
    QVector<Pilot> squadron;
    std::optional<qint32> storedPilotCount;
    // Bytes between the player's record and the pilot count.
    QByteArray gap = QByteArray(48, '\0');
    // Bytes after the last squadron record.
    QByteArray trailer = QByteArray(32, '\0');
};

struct Built
{
    QByteArray bytes;
    qint64 pilotCountOffset = 0;
    QVector<qint64> recordOffsets; // squadron records, in file order
    QVector<qint64> rosterOffsets; // what the roster discovery should find, the player first
};

// Star-terminated field: the text, then '*' up to the width (as the game pads names).
QByteArray starField(const QString &text, int width);

QByteArray pilotRecord(const Pilot &pilot);
Built buildCampaign(const Campaign &campaign);

// Byte helpers for tests that damage a file.
void putInt32(QByteArray &bytes, qint64 offset, qint32 value);
void putFloat(QByteArray &bytes, qint64 offset, float value);
qint32 int32At(const QByteArray &bytes, qint64 offset);
float floatAt(const QByteArray &bytes, qint64 offset);

// A small squadron of three: the player and two wingmen, one with victories and medals.
Campaign sampleCampaign();

} // namespace vz::build
