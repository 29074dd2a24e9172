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
    // The record's length depends on its two counts, so the sheet is built first and the stamp is
    // taken before the sheet is moved out.
    const edit::FileStamp stamp =
        edit::stampOf(bytes, offset, layout::recordSize(sheet.victoryCount, sheet.medalCount));
    return {std::move(sheet), stamp};
}

CampaignView loadCampaignView(const QString &path, const EditorTables &tables, const RegionalFormat &format)
{
    return buildCampaignView(readFileBytes(path), tables, format);
}

namespace {
// The walk fills each pilot's result where slot() gives it, then hands it to done: the view that
// collects its pilots builds each in its list, and no sheet moves from one place to the next.
CampaignView buildView(const Bytes &bytes, const EditorTables &tables, const RegionalFormat &format,
                       const std::function<PilotResult &()> &slot, const std::function<void(PilotResult &)> &done)
{
    CampaignView view;
    view.file = bytes.path();
    QStringList sheetProblems;
    qint64 lines = 0;   // made so far
    qint64 entries = 0; // in the records
    bool cut = false;
    SheetTexts kept;
    // Each sheet is built as the roster walk finds its pilot, from the walk's last read.
    view.model = buildCampaignModel(bytes, tables.shortRanks, format, [&](qint64 offset, const QString *lastName) {
        PilotResult &result = slot();
        result.offset = offset;
        // A record whose counts are damaged is told without an exception: a damaged file holds many.
        std::pair<qint32, qint32> counts;
        result.error = recordCountsProblem(bytes, offset, &counts);
        if (result.error.isEmpty()) {
            try {
                result.sheet = buildPilotSheet(bytes, offset, tables.medals, tables.ranks, format,
                                               MaximumShownViewLines - lines, &kept, lastName);
                const PilotSheet &sheet = *result.sheet;
                const qint64 made = sheet.victories.size() + sheet.medals.size();
                cut = cut
                    || made
                        < qMin(sheet.victoryCount, MaximumShownEntries) + qMin(sheet.medalCount, MaximumShownEntries);
                lines += made;
                entries += qint64(sheet.victoryCount) + sheet.medalCount;
                sheetProblems += sheet.problems;
            } catch (const Error &e) {
                result.error = e.message();
            }
        }
        done(result);
        return lines < MaximumShownViewLines;
    });
    view.problems = view.model.problems + sheetProblems;
    if (cut)
        view.problems << coreText(QT_TRANSLATE_NOOP(
                                      "vz::Core",
                                      "Les pilotes de la campagne comptent %1 victoires et médailles, bien plus "
                                      "qu'une vraie campagne n'en tient : seules les %2 premières sont affichées."))
                             .arg(entries)
                             .arg(MaximumShownViewLines);
    return view;
}
} // namespace

CampaignView buildCampaignView(const Bytes &bytes, const EditorTables &tables, const RegionalFormat &format)
{
    QVector<PilotResult> pilots;
    // A squadron's worth: most campaigns list a few dozen pilots.
    pilots.reserve(32);
    CampaignView view = buildView(
        bytes, tables, format, [&]() -> PilotResult & { return pilots.emplaceBack(); }, [](PilotResult &) {});
    view.pilots = std::move(pilots);
    return view;
}

CampaignView buildCampaignView(const Bytes &bytes, const EditorTables &tables, const RegionalFormat &format,
                               const std::function<void(PilotResult &&)> &take)
{
    PilotResult current;
    return buildView(
        bytes, tables, format,
        [&]() -> PilotResult & {
            current = PilotResult();
            return current;
        },
        [&](PilotResult &result) { take(std::move(result)); });
}

} // namespace vz
