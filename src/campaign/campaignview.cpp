#include "campaign/campaignview.h"

#include "campaign/error.h"
#include "campaign/layout.h"

namespace vz {

ReadCampaign readCampaign(const QString &path, const TTextData &shortRanks, const RegionalFormat &format)
{
    const Bytes bytes = readFileBytes(path);
    return {buildCampaignModel(bytes, shortRanks, format), edit::stampOf(bytes)};
}

ReadSheet readPilotSheet(const QString &path, qint64 offset, const EditorTables &tables, const RegionalFormat &format)
{
    const Bytes bytes = readFileBytes(path);
    PilotSheet sheet = buildPilotSheet(bytes, offset, tables.medals, tables.ranks, format);
    const edit::FileStamp stamp =
        edit::stampOf(bytes, offset, layout::recordSize(sheet.victoryCount, sheet.medalCount));
    return {std::move(sheet), stamp};
}

CampaignView loadCampaignView(const QString &path, const EditorTables &tables, const RegionalFormat &format)
{
    return buildCampaignView(readFileBytes(path), tables, format);
}

CampaignView buildCampaignView(const Bytes &bytes, const EditorTables &tables, const RegionalFormat &format)
{
    CampaignView view;
    view.file = bytes.path();
    view.model = buildCampaignModel(bytes, tables.shortRanks, format);
    view.problems = view.model.problems;
    view.pilots.reserve(view.model.roster.size());
    for (const RosterEntry &entry : view.model.roster) {
        PilotResult result;
        result.offset = entry.offset;
        try {
            result.sheet = buildPilotSheet(bytes, entry.offset, tables.medals, tables.ranks, format);
            view.problems += result.sheet->problems;
        } catch (const Error &e) {
            result.error = e.message();
        }
        view.pilots.append(std::move(result));
    }
    return view;
}

} // namespace vz
