// Opening a package as the user does: in a full document window, with every
// layer and listener the window attaches, from reading the package to the
// first frame painted with every topic in it; at 1,000, 10,000 and 100,000
// topics. Then selecting every topic and deselecting them again, on maps of
// 1,000 and 10,000 topics, each until the window has shown the change and
// its settled outputs have gone out. And the memory the open takes: the
// peak above a window with an empty map, per topic, at 100,000 topics.
//
// The packages are written by a child process before the application
// starts, so that none of their making stays in this process's memory.
//
// `bench_open --write-map <count> <path>` only writes such a package (to try
// the program on it).

#include "PeakMemory.h"
#include "RunBenchmarks.h"
#include "WindowSession.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <malloc.h>

#include <cstdlib>

using namespace corvantis;
using namespace corvantis::bench;

namespace {

Packages *packages = nullptr;
Session *session = nullptr;

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        qFatal("cannot reset the peak resident size");
}

void BM_OpenMemory(benchmark::State &state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        Session::Open empty = session->open(packages->emptyPath(), 1);
        malloc_trim(0);
        const qint64 before = residentBytes("VmRSS");
        resetPeak();
        Session::Open map = session->open(packages->path(count), count);
        const qint64 peak = residentBytes("VmHWM");
        const qint64 after = residentBytes("VmRSS");
        state.counters["peak_bytes_per_topic"] = double(peak - before) / count;
        state.counters["kept_bytes_per_topic"] = double(after - before) / count;
        session->close(map);
        session->close(empty);
    }
}

void BM_OpenToFirstPaint(benchmark::State &state) { measureOpen(state, *session, *packages); }

void BM_SelectAll(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = session->open(packages->path(count), count);
    for (auto _ : state) {
        selectionChange(open, QStringLiteral("SelectAllButton"), count);
        state.PauseTiming();
        selectionChange(open, QStringLiteral("DeselectAllButton"), 0);
        state.ResumeTiming();
    }
    session->close(open);
}

void BM_DeselectAll(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = session->open(packages->path(count), count);
    for (auto _ : state) {
        state.PauseTiming();
        selectionChange(open, QStringLiteral("SelectAllButton"), count);
        state.ResumeTiming();
        selectionChange(open, QStringLiteral("DeselectAllButton"), 0);
    }
    session->close(open);
}

// First, while the process is fresh.
BENCHMARK(BM_OpenMemory)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenToFirstPaint)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
// Process time: the settled outputs come after a wait in which nothing runs.
BENCHMARK(BM_SelectAll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_DeselectAll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--write-map")
        return writeMap(themedMapOf(std::atoi(argv[2])), QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    Packages written;
    written.write({1000, 10000, 100000});
    return runWindowBenchmarks(argc, argv, written, packages, session);
}
