#pragma once

#include "editorfolder.h"
#include "pilotsheet.h"
#include "squadronpanel.h"

#include <optional>

namespace vz {

struct PilotResult
{
    qint64 offset = 0;
    std::optional<PilotSheet> sheet;
    QString error; // set when the sheet cannot be built
};

// Everything the editor shows for a campaign: the panel, the roster and every pilot's sheet.
struct CampaignView
{
    QString file;
    CampaignModel model;
    QVector<PilotResult> pilots; // one per roster entry, same order
    QStringList problems;        // the roster's and the sheets' (plane types out of the list)
};

// Reads the file once. Throws vz::Error when it cannot be opened or is too short.
CampaignView loadCampaignView(const QString &path, const EditorTables &tables, const RegionalFormat &format);

} // namespace vz
