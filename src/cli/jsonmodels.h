/*
 * Declares the JSON conversions of a date, a pilot sheet and a campaign.
 */
#pragma once

#include "campaign/campaignview.h"

#include <QJsonObject>

namespace vz::cli {

QJsonObject toJson(const DayDate &date);
QJsonObject toJson(const PilotSheet &sheet);
QJsonObject toJson(const CampaignView &view);

} // namespace vz::cli
