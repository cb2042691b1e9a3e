// What a frame of the real window costs: one repaint of the whole canvas
// with 1,000 and with 10,000 topics in view, the same at half the actual
// size where every box is drawn in full (label text, stroked border), with
// none and with every topic selected, and Select All there, one repaint of the themed maps
// up to 100,000 topics at a quarter of the actual size (the same 170-odd
// topics in view at every size), and, with most of a themed map
// in view (four Zoom Out steps), selecting every topic and deselecting them
// again until the window is idle. Opening the same themed maps in the same
// run gives the figure the others are read against. All in process time,
// so the work Qt hands to its threads counts too.

#include "BenchMaps.h"
#include "RunBenchmarks.h"
#include "WindowSession.h"

#include "canvas/view/TopicItem.h"

#include <benchmark/benchmark.h>

#include <QGraphicsScene>

using namespace corvantis;
using namespace corvantis::bench;

namespace {

// The fanned maps keep their topics close together: at a quarter of the
// actual size (three Zoom Out steps) a window of this size shows every topic
// of the maps measured, up to 10,000.
constexpr QSize kWindowSize(1600, 1000);
const QString kFannedName = QStringLiteral("Fanned");
constexpr int kStepsToQuarterSize = 3;
constexpr int kStepsToHalfSize = 2;
constexpr int kZoomOutSteps = 4;

Packages *packages = nullptr;
Session *session = nullptr;

int topicsOnScreen(const CanvasView &view)
{
    int count = 0;
    for (const QGraphicsItem *item : view.scene()->items()) {
        if (const auto *topic = qgraphicsitem_cast<const TopicItem *>(item))
            count += topic->isOnScreen();
    }
    return count;
}

// Runs until the window has nothing left to do for a while.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::sendPostedEvents();
    }
}

// Four steps from actual size, whatever zoom the map was saved with.
void zoomOut(Session::Open &open, int steps)
{
    if (open.view->zoom() != 1) {
        open.window->actions().action(QStringLiteral("ZoomActualSizeButton"))->trigger();
        runUntil([&] { return open.view->zoom() == 1; });
    }
    for (int step = 0; step < steps; ++step) {
        const double before = open.view->zoom();
        open.window->actions().action(QStringLiteral("ZoomOutButton"))->trigger();
        runUntil([&] { return open.view->zoom() < before; });
        settle();
        open.view->viewport()->repaint();
    }
}

void BM_OpenToFirstPaint(benchmark::State &state) { measureOpen(state, *session, *packages); }

void measureRepaint(benchmark::State &state, Session::Open &open)
{
    open.view->viewport()->repaint();
    for (auto _ : state)
        open.view->viewport()->repaint();
    state.counters["topics_in_view"] = topicsOnScreen(*open.view);
    session->close(open);
}

// The fanned map of `count` topics in the window, `steps` Zoom Out steps
// from the actual size, every topic in view.
Session::Open openFannedInView(int count, int steps)
{
    Session::Open open = session->open(packages->path(count, kFannedName), count);
    open.window->resize(kWindowSize);
    settle();
    zoomOut(open, steps);
    if (topicsOnScreen(*open.view) != count)
        qFatal("the fanned map of %d topics is not all in view", count);
    return open;
}

// The whole fanned map of `state.range(0)` topics in view.
void BM_Repaint(benchmark::State &state)
{
    Session::Open open = openFannedInView(int(state.range(0)), kStepsToQuarterSize);
    measureRepaint(state, open);
}

// The whole fanned map at half the actual size, unselected (0) or all
// selected (1): every box big enough on screen to show its text.
void BM_RepaintAtHalf(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = openFannedInView(count, kStepsToHalfSize);
    if (state.range(1)) {
        selectionChange(open, QStringLiteral("SelectAllButton"), count);
        settle();
    }
    measureRepaint(state, open);
}

// Select All until the window is idle, deselected again between runs.
void measureSelectAll(benchmark::State &state, Session::Open &open, int count)
{
    for (auto _ : state) {
        selectionChange(open, QStringLiteral("SelectAllButton"), count);
        settle();
        state.PauseTiming();
        selectionChange(open, QStringLiteral("DeselectAllButton"), 0);
        settle();
        state.ResumeTiming();
    }
    session->close(open);
}

// Select All on the whole fanned map at half the actual size, until the
// window is idle again.
void BM_SelectAllAtHalf(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = openFannedInView(count, kStepsToHalfSize);
    measureSelectAll(state, open, count);
}

// The themed map at a quarter of the actual size: however large the map,
// about the same topics are in view.
void BM_RepaintThemedAtQuarter(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = session->open(packages->path(count), count);
    open.window->resize(kWindowSize);
    settle();
    zoomOut(open, kStepsToQuarterSize);
    measureRepaint(state, open);
}

void BM_SelectAllZoomedOut(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = session->open(packages->path(count), count);
    zoomOut(open, kZoomOutSteps);
    state.counters["topics_in_view"] = topicsOnScreen(*open.view);
    measureSelectAll(state, open, count);
}

void BM_DeselectAllZoomedOut(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = session->open(packages->path(count), count);
    zoomOut(open, kZoomOutSteps);
    for (auto _ : state) {
        state.PauseTiming();
        selectionChange(open, QStringLiteral("SelectAllButton"), count);
        settle();
        state.ResumeTiming();
        selectionChange(open, QStringLiteral("DeselectAllButton"), 0);
        settle();
    }
    session->close(open);
}

BENCHMARK(BM_OpenToFirstPaint)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_Repaint)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_RepaintAtHalf)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_SelectAllAtHalf)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_RepaintThemedAtQuarter)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_SelectAllZoomedOut)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_DeselectAllZoomedOut)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    Packages written;
    written.write({1000, 10000, 100000});
    written.write({1000, 10000}, &corvantis::bench::mapOf, kFannedName);
    return runWindowBenchmarks(argc, argv, written, packages, session);
}
