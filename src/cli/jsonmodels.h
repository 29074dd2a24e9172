#pragma once

#include "campaign/campaignview.h"
#include "campaign/roster.h"
#include "campaign/editorfolder.h"
#include "cli/cli.h"

#include <QJsonObject>

namespace vz::cli {

QJsonObject toJson(const DayDate &date);
QJsonObject toJson(const SquadronRoster &roster);

// show's answer: the bytes of QJsonDocument's indented text of the whole view, written pilot by
// pilot as each sheet is built, so that a campaign of thousands of full sheets never sits in memory whole.
void printCampaignView(const Streams &streams, const Bytes &bytes, const EditorTables &tables,
                       const RegionalFormat &format);

} // namespace vz::cli
