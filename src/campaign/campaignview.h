#pragma once

#include "campaign/campaignwriter.h"
#include "campaign/editorfolder.h"
#include "campaign/pilotsheet.h"
#include "campaign/squadronpanel.h"

#include <functional>
#include <optional>

namespace vz {

struct PilotResult
{
    qint64 offset = 0;
    std::optional<PilotSheet> sheet;
    QString error; // set when the sheet cannot be built
};

} // namespace vz

// Its members move as their bytes: a growing list of pilots copies them rather than moving each.
Q_DECLARE_TYPEINFO(vz::PilotResult, Q_RELOCATABLE_TYPE);

namespace vz {

// Everything the editor shows for a campaign: the panel, the roster and every pilot's sheet.
struct CampaignView
{
    QString file;
    CampaignModel model;
    QVector<PilotResult> pilots; // one per roster entry, same order
    QStringList problems;        // the roster's and the sheets' (plane types out of the list)
};

// One read of the file for the window: what it shows, and the stamp its edits are checked against.
struct ReadCampaign
{
    CampaignModel model;
    edit::FileStamp stamp;
};
ReadCampaign readCampaign(const QString &path, const TTextData &shortRanks, const RegionalFormat &format);

struct ReadSheet
{
    PilotSheet sheet;
    edit::FileStamp stamp; // with the bytes of the pilot's record
};
ReadSheet readPilotSheet(const QString &path, qint64 offset, const EditorTables &tables, const RegionalFormat &format);

// The victory and medal lines of all the sheets of a view together. The best squadrons of the war
// won a few hundred victories in all: with every pilot's medals, a real campaign stays far below
// this. Past it (a damaged or hostile file, thousands of full sheets) the sheets that follow are
// built without their lines, and the count is reported.
constexpr qint64 MaximumShownViewLines = 20000;

// Reads the file once. Throws vz::Error when it cannot be opened or is too short.
CampaignView loadCampaignView(const QString &path, const EditorTables &tables, const RegionalFormat &format);
// The same from bytes already at hand (in memory for the fuzzing harness). Throws when too short.
CampaignView buildCampaignView(const Bytes &bytes, const EditorTables &tables, const RegionalFormat &format);
// The same, handing each pilot to take as soon as its sheet is built, so that a face that writes
// the sheets out holds one at a time: the view returned has no pilots. The sheets are built
// during the roster walk (the file is read once), so the model and the problems are known only
// once it returns; a read that fails meanwhile throws after some pilots were taken.
CampaignView buildCampaignView(const Bytes &bytes, const EditorTables &tables, const RegionalFormat &format,
                               const std::function<void(PilotResult &&)> &take);

} // namespace vz
