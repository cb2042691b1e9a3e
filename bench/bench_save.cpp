// Opening and saving maps of 1,000, 10,000 and 100,000 topics as a window
// does (the package read from disk, then saved over itself), with the peak
// memory each step adds to what was held before it. A save after an edit of
// one label is set against an unedited save and against the open.

#include "BenchMaps.h"
#include "PeakMemory.h"
#include "RunBenchmarks.h"

#include "window/DocumentStorage.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <optional>

using namespace corvantis;
using corvantis::bench::PeakMemory;

namespace {

struct Package
{
    QTemporaryDir folder{QStringLiteral("/tmp/corvantis-bench-save-XXXXXX")};
    QString path = folder.filePath(QStringLiteral("Map.corvantis"));
};

// One package per size, written once and reused by every measurement.
const Package &packageOf(int topics)
{
    static std::map<int, std::unique_ptr<Package>> packages;
    std::unique_ptr<Package> &package = packages[topics];
    if (!package) {
        package = std::make_unique<Package>();
        QString error;
        if (!writeDocumentPackage(bench::mapOf(topics), package->path, &error))
            qFatal("could not write the map: %s", qPrintable(error));
    }
    return *package;
}

Document open(const QString &path)
{
    QString error;
    std::optional<Document> document = readDocumentPackage(path, &error);
    if (!document)
        qFatal("could not open the map: %s", qPrintable(error));
    return std::move(*document);
}

void saveOrFail(const Document &document, const QString &path)
{
    QString error;
    if (!writeDocumentPackage(document, path, &error))
        qFatal("could not save the map: %s", qPrintable(error));
}

void BM_Open(benchmark::State &state)
{
    const Package &package = packageOf(int(state.range(0)));
    double peak = 0;
    for (auto _ : state) {
        const PeakMemory memory;
        Document document = open(package.path);
        peak = memory.addedMegabytes();
        benchmark::DoNotOptimize(document);
    }
    state.counters["peak_MB"] = peak;
}

void BM_SaveUnedited(benchmark::State &state)
{
    const Package &package = packageOf(int(state.range(0)));
    const Document document = open(package.path);
    double peak = 0;
    for (auto _ : state) {
        const PeakMemory memory;
        saveOrFail(document, package.path);
        peak = memory.addedMegabytes();
    }
    state.counters["peak_MB"] = peak;
}

void BM_SaveAfterOneLabelEdit(benchmark::State &state)
{
    const Package &package = packageOf(int(state.range(0)));
    Document document = open(package.path);
    int edit = 0;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        (*document.contents->topics)[0].label = QStringLiteral("Edited %1").arg(++edit);
        state.ResumeTiming();
        const PeakMemory memory;
        saveOrFail(document, package.path);
        peak = memory.addedMegabytes();
    }
    state.counters["peak_MB"] = peak;
}

BENCHMARK(BM_Open)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveUnedited)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveAfterOneLabelEdit)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
