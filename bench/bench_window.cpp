// What a person does after opening a map, in a full document window with
// every layer and listener, each until the window has shown the change: one
// label edit and closing the window at 1,000, 10,000 and 100,000 topics;
// each of four Zoom Out steps from 100 % (until the frames at the new zoom
// are reported and painted) at 1,000 and 10,000. Process CPU time: the
// settled outputs come after waits in which nothing runs.

#include "canvas/state/Canvas.h"
#include "canvas/state/WindowActions.h"
#include "document/Bindings.h"

#include "RunBenchmarks.h"
#include "WindowSession.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>

#include <ctime>

using namespace corvantis;
using namespace corvantis::bench;

namespace {

Packages *packages = nullptr;
Session *session = nullptr;

double processSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

// Runs until the canvas holds a new item list and a frame was painted after it.
template <typename Change>
void untilShown(Session::Open &open, Change change)
{
    bool reported = false;
    const QMetaObject::Connection connection =
        QObject::connect(open.window->canvas(), &Canvas::itemsChanged, [&reported] { reported = true; });
    const int paints = open.counter->paints;
    change();
    runUntil([&] { return reported && open.counter->paints > paints; });
    QObject::disconnect(connection);
}

void BM_LabelEdit(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = session->open(packages->path(count), count);
    int edits = 0;
    for (auto _ : state) {
        // The central topic, which the opened window shows.
        const TopicBinding binding = open.window->canvas()->items().first().topic;
        Topic topic = *binding.get();
        topic.label = QStringLiteral("Edited %1").arg(++edits);
        untilShown(open, [&] { binding.set(topic); });
    }
    session->close(open);
}

void BM_ZoomOutSteps(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = session->open(packages->path(count), count);
    QAction *zoomOut = open.window->actions().action(QStringLiteral("ZoomOutButton"));
    QList<double> steps(4, 0);
    for (auto _ : state) {
        for (double &step : steps) {
            const double start = processSeconds();
            untilShown(open, [&] { zoomOut->trigger(); });
            step += processSeconds() - start;
        }
        state.PauseTiming();
        QAction *actualSize = open.window->actions().action(QStringLiteral("ZoomActualSizeButton"));
        untilShown(open, [&] { actualSize->trigger(); });
        state.ResumeTiming();
    }
    for (int i = 0; i < steps.size(); ++i)
        state.counters[QStringLiteral("step%1_ms").arg(i + 1).toStdString()] = steps.at(i) * 1000 / state.iterations();
    session->close(open);
}

void BM_Close(benchmark::State &state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Session::Open open = session->open(packages->path(count), count);
        state.ResumeTiming();
        session->close(open);
    }
}

BENCHMARK(BM_LabelEdit)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ZoomOutSteps)->Arg(1000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_Close)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    Packages written;
    written.write({1000, 10000, 100000});
    return runWindowBenchmarks(argc, argv, written, packages, session);
}
