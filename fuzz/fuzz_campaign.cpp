// A campaign file through everything the editor shows of it: the squadron panel, the roster
// and every pilot's sheet, read from a file as the window reads it.

#include "fuzzsupport.h"

#include "bytes.h"
#include "campaignview.h"
#include "editorfolder.h"
#include "error.h"
#include "layout.h"
#include "pilotsheet.h"
#include "rosterdiscovery.h"

namespace L = vz::layout;

namespace {

struct Setup
{
    vz::EditorTables tables;
    vz::RegionalFormat format;
};

const Setup &setup()
{
    static const Setup s = [] {
        vz::fuzz::pinFrenchLocale();
        Setup built;
        const QStringList problems = vz::loadEditorTables(QStringLiteral(VAZAVOD_DATA_DIR "/"), &built.tables);
        if (!problems.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(problems.join(QLatin1Char('\n'))));
            std::abort();
        }
        return built;
    }();
    return s;
}

void checkSheet(const vz::PilotSheet &sheet, const vz::Bytes &bytes)
{
    const qint64 size = bytes.size();
    FUZZ_CHECK(bytes.has(sheet.offset, L::recordSize(sheet.victoryCount, sheet.medalCount)));
    FUZZ_CHECK(sheet.victories.size() == qMin(sheet.victoryCount, vz::MaximumShownEntries));
    FUZZ_CHECK(sheet.medals.size() == qMin(sheet.medalCount, vz::MaximumShownEntries));
    // Every line stands for 16 bytes of the file.
    FUZZ_CHECK(sheet.victories.size() + sheet.medals.size() <= size / L::EntrySize + 1);
    FUZZ_CHECK(sheet.medalStrip.size() <= vz::MedalTallyCodes);
    // One per plane type out of the list, and one per list too long to show whole.
    FUZZ_CHECK(sheet.problems.size() <= sheet.victories.size() + 2);
    FUZZ_CHECK(sheet.lastName.size() <= L::LastNameWidth + 1);
    FUZZ_CHECK(sheet.firstName.size() <= L::FirstNameWidth + 1);
    FUZZ_CHECK(sheet.portrait.size() <= L::PortraitWidth + 1);
    if (sheet.isPlayer) {
        FUZZ_CHECK(sheet.promotions.size() <= L::PromotionSlots + 1);
        FUZZ_CHECK(sheet.status && bytes.has(sheet.status->offset, 1));
    } else {
        FUZZ_CHECK(sheet.promotions.isEmpty() && !sheet.status);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Setup &s = setup();
    const QString path = vz::fuzz::scratchPath(QStringLiteral("campgn01.dat"));
    vz::fuzz::writeScratch(path, vz::fuzz::input(data, size));

    vz::CampaignView view;
    try {
        view = vz::loadCampaignView(path, s.tables, s.format);
    } catch (const vz::Error &) {
        // Refusing the file is only right when it cannot hold the header and the player's record.
        FUZZ_CHECK(qint64(size) < L::MinimumFileSize);
        return 0;
    }
    FUZZ_CHECK(qint64(size) >= L::MinimumFileSize);

    const vz::Bytes bytes(vz::fuzz::input(data, size), path);
    const qint64 n = bytes.size();
    const vz::Roster roster = vz::discoverRoster(bytes);

    // Every roster entry is a whole record of its own: at most one per 172 bytes, plus the player's.
    const vz::CampaignModel &model = view.model;
    FUZZ_CHECK(model.roster.size() == roster.offsets.size());
    FUZZ_CHECK(model.roster.size() <= n / L::RecordFixedSize + 1);
    FUZZ_CHECK(!model.roster.isEmpty() && model.roster.first().offset == L::PlayerPilot);
    for (qsizetype i = 0; i < model.roster.size(); ++i) {
        FUZZ_CHECK(model.roster.at(i).offset == roster.offsets.at(i));
        FUZZ_CHECK(bytes.has(model.roster.at(i).offset, L::RecordFixedSize));
    }
    FUZZ_CHECK(model.pilotCountOffset == roster.pilotCountOffset);
    FUZZ_CHECK(model.pilotCountOffset == -1 || bytes.has(model.pilotCountOffset, 4));
    FUZZ_CHECK(model.problems.size() <= 3);
    FUZZ_CHECK(model.squadron.name.size() <= L::SquadronNameLimit + 1);

    FUZZ_CHECK(view.pilots.size() == model.roster.size());
    qint64 lines = 0;
    for (const vz::PilotResult &pilot : view.pilots) {
        // A sheet is either built or refused with a message, never both nor neither.
        FUZZ_CHECK(pilot.sheet.has_value() == pilot.error.isEmpty());
        if (!pilot.sheet)
            continue;
        FUZZ_CHECK(pilot.sheet->offset == pilot.offset);
        checkSheet(*pilot.sheet, bytes);
        lines += pilot.sheet->victories.size() + pilot.sheet->medals.size();

        // The sheet's own count check agrees with the sheet.
        const auto [k, m] = vz::recordCounts(bytes, pilot.offset);
        FUZZ_CHECK(k == pilot.sheet->victoryCount && m == pilot.sheet->medalCount);
    }
    // Squadron records lie back to back; only the player's may overlap them.
    FUZZ_CHECK(lines <= 2 * (n / L::EntrySize + 1));
    FUZZ_CHECK(view.problems.size() <= model.problems.size() + lines);
    return 0;
}
