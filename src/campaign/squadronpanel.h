#pragma once

#include "campaign/bytes.h"
#include "campaign/regionalformat.h"
#include "campaign/rosterdiscovery.h"
#include "campaign/texttable.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace vz {

// A day number with what the windows show for it.
struct DayDate
{
    qint32 dayNumber = 0;
    QString shown;             // short date, "?" outside the years 1 to 9999
    std::optional<QDate> date; // empty outside the years 1 to 9999
};
DayDate makeDayDate(qint32 dayNumber, const RegionalFormat &format);

// Upper-case hexadecimal with at least the given digits; a negative value gives the eight
// digits of its 32-bit two's complement.
QString hexCode(qint32 value, int minimumDigits);

struct SquadronPanel
{
    QString name;
    qint32 airfieldCode = 0;         // after the fallback for -1
    QString airfieldLabel;           // "Terrain (Code 0023 )"
    std::optional<QString> airfield; // no row: the window keeps the previous name
    qint32 service = 0;
    QString serviceName;
    int serviceImage = -1; // -1: no insignia image is drawn
    qint32 insigniaNumber = 0;
    QString insigniaFile; // "Insig0A.BMP"
    DayDate currentDate;
};

struct RosterEntry
{
    qint64 offset = 0;
    QString caption; // short rank, a blank, last name
};

struct CampaignModel
{
    SquadronPanel squadron;
    QVector<RosterEntry> roster;
    qint64 pilotCountOffset = -1;
    QStringList problems;
};

// The header, the squadron panel, the roster and the tab captions of a campaign file.
// Throws vz::Error when the file is too short to hold the header and the player's record.
// listed: as discoverRoster's, once the header has been read.
CampaignModel buildCampaignModel(const Bytes &bytes, const TTextData &shortRanks, const RegionalFormat &format,
                                 const ListedPilot &listed = {});

QString serviceName(qint32 service);
// Key of the rank tables: nationality or service times 256 plus the rank, as a 32-bit value.
qint32 rankKey(qint32 high, qint32 rank);
QString nationalityName(qint32 nationality);

} // namespace vz
