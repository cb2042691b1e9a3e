// Opening and saving maps of 1,000, 10,000 and 100,000 topics as a window
// does (the package read from disk, then saved over itself), with the peak
// memory each step adds to what was held before it. A save after an edit of
// one label is set against an unedited save and against the open.

#include "BenchMaps.h"
#include "RunBenchmarks.h"

#include "window/DocumentStorage.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

#include <map>
#include <memory>
#include <optional>

using namespace corvantis;

namespace {

// Resident memory in bytes, as the kernel counts it ("VmRSS" or "VmHWM").
qint64 residentBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

// The peak resident memory a step adds to what is held when it starts: freed
// memory goes back to the system first, then the kernel's high-water mark
// restarts from the current size.
class PeakMemory
{
public:
    PeakMemory()
    {
        malloc_trim(0);
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (reset.open(QIODevice::WriteOnly))
            reset.write("5");
        m_start = residentBytes("VmRSS");
    }
    double addedMegabytes() const { return double(residentBytes("VmHWM") - m_start) / (1024 * 1024); }

private:
    qint64 m_start = 0;
};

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
