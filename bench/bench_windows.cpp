// Google Benchmark of what the windows cost to show, in-process and offscreen: the squadron
// window filled from a 40-pilot campaign against the main window showing the same campaign.
// Both rows read the file, build what they show and paint it once (QWidget::grab), so that each
// stands for what the user waits for.

#include "app/mainwindow.h"
#include "builder/campaignbuilder.h"
#include "campaign/campaignview.h"
#include "campaign/editorfolder.h"
#include "campaign/layout.h"
#include "campaign/regionalformat.h"
#include "campaign/roster.h"
#include "tools/rosterform.h"
#include "widgets/seams.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <clocale>
#include <memory>

namespace {

// Boxes would wait for a click: counted instead, and a run that shows one is reported.
struct QuietSeams : vz::ui::Seams
{
    int shown = 0;
    void showError(QWidget *, const QString &) override { ++shown; }
    void showWarning(QWidget *, const QString &) override { ++shown; }
};
QuietSeams quiet;

// A full squadron: the player and 39 wingmen with victories and medals.
const QString &fortyPilotCampaign()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        vz::build::Campaign c = vz::build::sampleCampaign();
        c.squadron.clear();
        for (int i = 0; i < 39; ++i) {
            vz::build::Pilot p;
            p.lastName = QStringLiteral("Pilote%1").arg(i);
            p.score = float(i);
            for (int v = 0; v < i % 12; ++v)
                p.victories.append({{1 + v, 1 + i % 28, 1917}, 10 + v});
            for (int m = 0; m < i % 4; ++m)
                p.medals.append({{1 + m, 2, 1918}, 3});
            c.squadron.append(p);
        }
        const QString file = dir.filePath(QStringLiteral("campgn01.dat"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(vz::build::buildCampaign(c).bytes) <= 0)
            qFatal("bench: cannot write %s", qPrintable(file));
        return file;
    }();
    return path;
}

vz::EditorTables tables()
{
    vz::EditorTables loaded;
    vz::loadEditorTables(vz::defaultEditorFolder(), &loaded);
    return loaded;
}

// The main window showing the campaign: the panel, the tabs and the player's sheet.
void BM_MainWindowShows40Pilots(benchmark::State &state)
{
    vz::ui::TVEVoduroAppForm window(vz::defaultEditorFolder());
    window.show();
    const QString &path = fortyPilotCampaign();
    for (auto _ : state) {
        window.LoadCampaign(path);
        window.FillFormPilot(vz::layout::PlayerPilot);
        benchmark::DoNotOptimize(window.grab());
    }
    if (quiet.shown)
        state.SkipWithError("the main window showed a box");
}

// The squadron window filled from the same campaign: every sheet read, the table and its columns
// sized, the career charts set.
void BM_SquadronWindowShows40Pilots(benchmark::State &state)
{
    vz::ui::TRosterForm form([] { return vz::CsvStyle::French; });
    form.show();
    const vz::EditorTables t = tables();
    const QString &path = fortyPilotCampaign();
    for (auto _ : state) {
        form.setCampaign(path, t, vz::defaultEditorFolder());
        benchmark::DoNotOptimize(form.grab());
    }
    if (form.roster().rows.size() != 40)
        state.SkipWithError("the table does not show 40 pilots");
}

// The core alone: the rows from the readers, without a window.
void BM_SquadronTable40Pilots(benchmark::State &state)
{
    const vz::EditorTables t = tables();
    const vz::TTextData statuses;
    const vz::RegionalFormat format;
    const QString &path = fortyPilotCampaign();
    for (auto _ : state)
        benchmark::DoNotOptimize(vz::loadRoster(path, t, statuses, format).rows.size());
}

} // namespace

BENCHMARK(BM_MainWindowShows40Pilots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SquadronWindowShows40Pilots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SquadronTable40Pilots)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    vz::ui::setSeams(&quiet);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vz::ui::setSeams(nullptr);
    return 0;
}
