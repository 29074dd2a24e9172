// Google Benchmark of the readers and of the erase, on small inputs and on big ones (gaps and
// tails that no reader needs). Run through scripts/bench; VAZAVOD_BENCH_DIR names where the
// inputs are kept between runs, VAZAVOD_BENCH_SIZE their big part in bytes.

#include "benchdata.h"

#include "campaign/backups.h"
#include "campaign/bytes.h"
#include "campaign/campaignview.h"
#include "campaign/campaignwriter.h"
#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "campaign/filelist.h"
#include "campaign/inifile.h"
#include "campaign/layout.h"
#include "campaign/pilotsheet.h"
#include "campaign/regionalformat.h"
#include "campaign/squadronfile.h"
#include "campaign/texttable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

// A missing variable, one that is not a number and one too large for an int all read as 0, so they
// fall back to 100,000,000 bytes, as negative values do. A size taken from the environment
// therefore stays below 2^31.
qint64 bigSize()
{
    const qint64 size = qEnvironmentVariableIntValue("VAZAVOD_BENCH_SIZE");
    return size > 0 ? size : 100ll * 1000 * 1000;
}

// The inputs are made on the first call and the same paths are returned afterwards. The benchmarks
// call this while passing arguments, before their timed loop starts, so writing the files is not
// measured.
const vz::bench::BenchFiles &files()
{
    static const vz::bench::BenchFiles f = [] {
        QString dir = qEnvironmentVariable("VAZAVOD_BENCH_DIR");
        if (dir.isEmpty())
            dir = QDir::temp().filePath(QStringLiteral("vazavod-bench"));
        return vz::bench::makeBenchFiles(dir, bigSize());
    }();
    return f;
}

const vz::EditorTables &tables()
{
    static const vz::EditorTables t = [] {
        vz::EditorTables loaded;
        vz::loadEditorTables(vz::defaultEditorFolder(), &loaded);
        return loaded;
    }();
    return t;
}

void show(benchmark::State &state, const QString &path)
{
    const vz::RegionalFormat format;
    for (auto _ : state) {
        const vz::CampaignView view = vz::loadCampaignView(path, tables(), format);
        // Every line's text, as the window and the command line make them.
        for (const vz::PilotResult &pilot : view.pilots) {
            if (!pilot.sheet)
                continue;
            for (const vz::VictoryLine &line : pilot.sheet->victories)
                benchmark::DoNotOptimize(vz::victoryLineText(line));
            for (const vz::MedalLine &line : pilot.sheet->medals)
                benchmark::DoNotOptimize(vz::medalLineText(line));
        }
        benchmark::DoNotOptimize(view.pilots.size());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

void BM_ShowSmall(benchmark::State &state)
{
    show(state, files().small);
}
void BM_ShowGap(benchmark::State &state)
{
    show(state, files().gap);
}
void BM_ShowTrailer(benchmark::State &state)
{
    show(state, files().trailer);
}
// The counts in this name and the next hold at the default size; with VAZAVOD_BENCH_SIZE=50000000
// the files have 300,000 records and 3,250,000 victories.
void BM_Show600kRecords(benchmark::State &state)
{
    show(state, files().manyPilots);
}
void BM_Show6500kVictories(benchmark::State &state)
{
    show(state, files().manyVictories);
}

void textTable(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        vz::TTextData table;
        table.LoadFromFile(path);
        // Code 0 is on the last line of the big table, behind all the filler.
        benchmark::DoNotOptimize(table.LookupCode(0));
    }
}
void BM_TextTableSmall(benchmark::State &state)
{
    textTable(state, vz::defaultEditorFolder() + QStringLiteral("Medals.txt"));
}
void BM_TextTableBig(benchmark::State &state)
{
    textTable(state, files().bigTextTable);
}

void ini(benchmark::State &state, const QString &path)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(vz::IniFile(path).readString(QStringLiteral("Vornel"), QStringLiteral("Bunny")));
}
void BM_IniSmall(benchmark::State &state)
{
    ini(state, files().demoFolder + QStringLiteral("/Da2Sim.ini"));
}
void BM_IniBig(benchmark::State &state)
{
    ini(state, files().bigIni);
}
// A megabyte of short lines, the key at the end: a read, a write and a read again, each of which
// must read every line once.
void BM_IniShortLinesWrite(benchmark::State &state)
{
    QByteArray content;
    while (content.size() < 1024 * 1024)
        content += "ab\n";
    content += "[Vornel]\nBunny=1\n";
    const QString path = QFileInfo(files().bigIni).dir().filePath(QStringLiteral("ShortLines.ini"));
    int value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            throw vz::Error(QStringLiteral("cannot write ") + path);
        file.close();
        state.ResumeTiming();
        vz::IniFile ini(path);
        benchmark::DoNotOptimize(ini.readString(QStringLiteral("Vornel"), QStringLiteral("Bunny")));
        ini.writeString(QStringLiteral("Vornel"), QStringLiteral("Bunny"), QString::number(++value % 2));
        benchmark::DoNotOptimize(ini.readString(QStringLiteral("Vornel"), QStringLiteral("Bunny")));
    }
    QFile::remove(path);
}

void squadrons(benchmark::State &state, const QString &folder)
{
    for (auto _ : state) {
        const vz::Bytes bytes = vz::readFileBytes(vz::squadronFilePath(folder));
        const vz::SquadronList list = vz::readSquadronNames(bytes);
        // Every record with its lines, as the command line shows them.
        for (const qint64 offset : list.offsets) {
            const vz::SquadronRecord record = vz::squadronRecord(bytes, offset);
            benchmark::DoNotOptimize(vz::squadronAirfieldLines(record));
            benchmark::DoNotOptimize(vz::squadronPlaneLines(record));
        }
    }
}
void BM_SquadronFileSmall(benchmark::State &state)
{
    squadrons(state, files().demoFolder);
}
void BM_SquadronFileBig(benchmark::State &state)
{
    squadrons(state, files().bigFolder);
}

void fileList(benchmark::State &state, const QString &folder)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(vz::readFilelist(vz::filelistPath(folder)).names());
}
void BM_FileListSmall(benchmark::State &state)
{
    fileList(state, files().demoFolder);
}
void BM_FileListBig(benchmark::State &state)
{
    fileList(state, files().bigFolder);
}

// Each erase works on a fresh copy (not timed) of the campaign, the first victory of the tab's pilot.
void erase(benchmark::State &state, const QString &source)
{
    const QString copy = source + QStringLiteral(".erase");
    const vz::RegionalFormat format;
    for (auto _ : state) {
        state.PauseTiming();
        // QFile::copy does not overwrite, so a copy left by the last iteration or by an
        // interrupted run has to go first.
        QFile::remove(copy);
        QFile::copy(source, copy);
        const vz::CampaignModel model = vz::readCampaign(copy, vz::TTextData(), format).model;
        // The player has roster index 0 and the listed wingmen follow, so eraseTab serves as the
        // index. The pilot is looked up in the fresh copy, the same bytes that the timed erase
        // then meets.
        const vz::edit::ShownPilot pilot = vz::edit::pilotInFile(copy, model.roster.at(files().eraseTab).offset);
        state.ResumeTiming();
        vz::edit::eraseVictory(copy, pilot, 0);
    }
    QFile::remove(copy);
    // The size comes from the source because the copy is already gone.
    state.SetBytesProcessed(state.iterations() * QFileInfo(source).size());
}
void BM_EraseSmall(benchmark::State &state)
{
    erase(state, files().small);
}
void BM_EraseGap(benchmark::State &state)
{
    erase(state, files().gap);
}
void BM_EraseTrailer(benchmark::State &state)
{
    erase(state, files().trailer);
}

// The erase as the command line runs it, on a fresh copy (not timed) of the campaign: one read
// finds the pilot and stamps its record, the erase writes from that same read under the lock.
// With a store, the first edit of a run: its backup is made under the same lock.
void stampedErase(benchmark::State &state, const QString &source, int tab, bool backUp)
{
    const QString copy = source + QStringLiteral(".erase");
    QTemporaryDir store;
    const vz::RegionalFormat format;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::copy(source, copy);
        QDir(store.path()).removeRecursively();
        vz::backups::forgetThisRun();
        state.ResumeTiming();
        std::optional<vz::backups::BackupOnWrite> backupFirst;
        if (backUp)
            backupFirst.emplace(copy, vz::backups::Store{store.path(), vz::backups::DefaultKept});
        const vz::Bytes bytes = vz::readFileBytes(copy);
        const vz::CampaignModel model = vz::buildCampaignModel(bytes, vz::TTextData(), format);
        const qint64 offset = model.roster.at(tab).offset;
        const auto [k, m] = vz::recordCounts(bytes, offset);
        const vz::edit::ShownPilot pilot{offset, k, m, vz::edit::stampOf(bytes, offset, vz::layout::recordSize(k, m))};
        vz::edit::eraseVictory(bytes, pilot, 0);
    }
    QFile::remove(copy);
    state.SetBytesProcessed(state.iterations() * QFileInfo(source).size());
}

// A backup put back over the campaign it was made of (no backup of the campaign first).
void restore(benchmark::State &state, const QString &source)
{
    const QString copy = source + QStringLiteral(".restore");
    QFile::remove(copy);
    QFile::copy(source, copy);
    for (auto _ : state) {
        try {
            vz::backups::restoreBackup(copy, source);
        } catch (const vz::Error &) {
            // A shape without squadron records is no backup a restore accepts.
            state.SkipWithError("refused: this shape does not read as a campaign");
            break;
        }
    }
    QFile::remove(copy);
    state.SetBytesProcessed(state.iterations() * QFileInfo(source).size());
}

void BM_FirstEditBackupSmall(benchmark::State &state)
{
    stampedErase(state, files().small, files().eraseTab, true);
}
void BM_RestoreSmall(benchmark::State &state)
{
    restore(state, files().small);
}

} // namespace

BENCHMARK(BM_ShowSmall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowGap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowTrailer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Show600kRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Show6500kVictories)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextTableSmall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextTableBig)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IniSmall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IniBig)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IniShortLinesWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SquadronFileSmall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SquadronFileBig)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FileListSmall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FileListBig)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EraseSmall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EraseGap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EraseTrailer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstEditBackupSmall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestoreSmall)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Qt took the C library's locale from the environment: with French installed, the flags'
    // decimal points would not parse ("0.2") and the figures would print with commas.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // For scripts/bench: make the inputs and list the big campaigns, one a line: name, path, the
    // tab of a pilot with a victory (-1 when none), description, separated by tabs.
    if (argc == 2 && std::strcmp(argv[1], "--make-inputs") == 0) {
        for (const vz::bench::Shape &shape : files().shapes)
            std::printf("%s\t%s\t%d\t%s\n", qPrintable(shape.name), qPrintable(shape.path), shape.eraseTab,
                        qPrintable(shape.description));
        return 0;
    }
    // The shapes past the first four, which have their own benchmarks above. Their names are known
    // without making the files, so that a filtered run (the smoke test) makes only what it needs.
    for (const char *name : {"NearMiss", "Markerless", "FarNames", "ManyMedals", "FullSheets"}) {
        benchmark::RegisterBenchmark((std::string("BM_Show") + name).c_str(), [name](benchmark::State &state) {
            for (const vz::bench::Shape &shape : files().shapes) {
                if (shape.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                    return show(state, shape.path);
            }
            state.SkipWithError("no such shape");
        })->Unit(benchmark::kMillisecond);
    }
    // The write paths on every shape: the erase as the command line runs it, the first edit with
    // its backup, the restore.
    const auto shapeNamed = [](const char *name) -> const vz::bench::Shape * {
        for (const vz::bench::Shape &shape : files().shapes) {
            if (shape.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return &shape;
        }
        return nullptr;
    };
    for (const char *name : {"Gap", "Trailer", "ManyPilots", "ManyVictories", "NearMiss", "Markerless", "FarNames",
                             "ManyMedals", "FullSheets"}) {
        const auto onShape = [name, shapeNamed](auto run) {
            return [name, shapeNamed, run](benchmark::State &state) {
                const vz::bench::Shape *shape = shapeNamed(name);
                if (!shape || shape->eraseTab < 0)
                    return state.SkipWithError("no such shape, or no victory to erase");
                run(state, *shape);
            };
        };
        benchmark::RegisterBenchmark((std::string("BM_EraseStamped") + name).c_str(),
                                     onShape([](benchmark::State &state, const vz::bench::Shape &shape) {
                                         stampedErase(state, shape.path, shape.eraseTab, false);
                                     }))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_EraseFirstEditBackup") + name).c_str(),
                                     onShape([](benchmark::State &state, const vz::bench::Shape &shape) {
                                         stampedErase(state, shape.path, shape.eraseTab, true);
                                     }))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            (std::string("BM_Restore") + name).c_str(),
            onShape([](benchmark::State &state, const vz::bench::Shape &shape) { restore(state, shape.path); }))
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const vz::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
