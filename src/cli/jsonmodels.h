#pragma once

#include "campaign/campaignview.h"
#include "campaign/roster.h"

#include <QJsonObject>

namespace vz::cli {

QJsonObject toJson(const DayDate &date);
QJsonObject toJson(const PilotSheet &sheet);
QJsonObject toJson(const CampaignView &view);
QJsonObject toJson(const SquadronRoster &roster);

} // namespace vz::cli
