#include "campaignview.h"

#include "error.h"

namespace vz {

CampaignView loadCampaignView(const QString &path, const EditorTables &tables, const RegionalFormat &format)
{
    const Bytes bytes = readFileBytes(path);
    CampaignView view;
    view.file = path;
    view.model = buildCampaignModel(bytes, tables.shortRanks, format);
    view.problems = view.model.problems;
    for (const RosterEntry &entry : view.model.roster) {
        PilotResult result;
        result.offset = entry.offset;
        try {
            result.sheet = buildPilotSheet(bytes, entry.offset, tables.medals, tables.ranks, format);
            view.problems += result.sheet->problems;
        } catch (const Error &e) {
            result.error = e.message();
        }
        view.pilots.append(result);
    }
    return view;
}

} // namespace vz
