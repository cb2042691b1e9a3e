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

#include "canvas/interaction/CanvasItemSelection.h"
#include "canvas/state/Canvas.h"
#include "canvas/state/WindowActions.h"
#include "canvas/view/CanvasView.h"

#include "WindowSession.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>

#include <malloc.h>

#include <cstdlib>

using namespace corvantis;
using namespace corvantis::bench::window;

namespace {

void BM_OpenMemory(benchmark::State &state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        Session::Open empty = session->open(packages->emptyPath(), 1);
        malloc_trim(0);
        const long before = residentKilobytes("VmRSS");
        resetPeak();
        Session::Open map = session->open(packages->path(count), count);
        const long peak = residentKilobytes("VmHWM");
        const long after = residentKilobytes("VmRSS");
        state.counters["peak_bytes_per_topic"] = double(peak - before) * 1024 / count;
        state.counters["kept_bytes_per_topic"] = double(after - before) * 1024 / count;
        session->close(map);
        session->close(empty);
    }
}

void BM_OpenToFirstPaint(benchmark::State &state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        Session::Open open = session->open(packages->path(count), count);
        state.PauseTiming();
        session->close(open);
        state.ResumeTiming();
    }
}

// Triggers the window's command and runs until the topics show the new
// selection, a frame has been painted and the settled selection went out.
void selectionChange(Session::Open &open, const QString &command, qsizetype selected)
{
    const auto *selection = open.view->findChild<CanvasItemSelection *>();
    Canvas *canvas = open.window->canvas();
    bool settled = false;
    const QMetaObject::Connection connection =
        QObject::connect(canvas, &Canvas::debouncedSelectedItemsChanged, [&](const QList<CanvasItem> &items) {
            settled = canvas->debouncedSelection().size() == selected && items.size() == selected;
        });
    const int paints = open.counter->paints;
    QAction *action = open.window->actions().action(command);
    if (!action->isEnabled())
        qFatal("%s is disabled", qPrintable(command));
    action->trigger();
    runUntil([&] { return selection->shownSelection().size() == selected && open.counter->paints > paints && settled; });
    QObject::disconnect(connection);
    // The commands judge their enabled state from the settled selection on the next turn.
    QApplication::processEvents();
}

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
        return writeMap(std::atoi(argv[2]), QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    return runWindowBenchmarks(argc, argv);
}
