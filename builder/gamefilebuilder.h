#pragma once

#include "builder/campaignbuilder.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

// Our own writers of the game's two data tables: the squadron table and the bitmap list.
namespace vz::build {

struct AirfieldStay
{
    qint32 code = 0;
    GameDate date;
};

struct PlaneService
{
    qint32 type = 0;
    GameDate from;
    GameDate to;
};

struct Squadron
{
    QString name = QStringLiteral("Escadrille SPA 3"); // padded with '*' to 40 bytes
    std::optional<QByteArray> rawName;                 // the 40 bytes as stored, instead of name
    qint32 identifier = 0;
    qint32 type = 1;
    qint32 nationality = 1;
    qint32 quality = 2;
    QVector<AirfieldStay> airfields;
    QVector<PlaneService> planes;
    // Damaged files: counts stored in place of the real number of entries.
    std::optional<qint32> storedAirfieldCount;
    std::optional<qint32> storedPlaneCount;
};

// One record: 64 + 16n + 28m bytes.
QByteArray squadronRecord(const Squadron &squadron);
// The records back to back, as Data/Squadron.dat holds them.
QByteArray squadronFile(const QVector<Squadron> &squadrons);
// 190 small records "Escadrille n° k", k from 0, with k % 3 airfields and k % 4 planes.
QVector<Squadron> numberedSquadrons();

// A bitmap code of seven hexadecimal digits: 1, plane type, part, owner.
constexpr qint32 bitmapCode(int planeType, int part, int owner)
{
    return 0x1000000 | (planeType & 0xFF) << 16 | (part & 0xFF) << 8 | (owner & 0xFF);
}

// Data/Filelist.dat: the count at offset 20, the codes from offset 100; the other bytes hold a
// header of our own. storedCount replaces the real number of codes.
QByteArray filelistFile(const QVector<qint32> &codes, std::optional<qint16> storedCount = std::nullopt);

} // namespace vz::build
