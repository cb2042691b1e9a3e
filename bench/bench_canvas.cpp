// Building the canvas of maps of 1,000 and 10,000 topics from scratch (every
// topic item laid out, the frames reported, the branches made and the view
// painted), set against one label edit on the same maps (the edited topic
// relaid, the frames reported again and the view repainted), and one frame
// of the view painted again on the same maps.

#include "canvas/state/Canvas.h"
#include "canvas/view/CanvasView.h"
#include "document/DocumentModel.h"
#include "canvas/state/WindowContext.h"

#include "BenchMaps.h"
#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

using namespace corvantis;
using corvantis::bench::mapOf;

namespace {

struct Window
{
    explicit Window(const Document &document) : model(document) {}

    void show()
    {
        view = std::make_unique<CanvasView>(&context);
        view->resize(1280, 800);
        view->show();
    }
    // Runs the event loop until the canvas holds `count` items, then once
    // more for the paint that follows.
    void settle(qsizetype count)
    {
        while (canvas.items().size() != count)
            QApplication::processEvents();
        QApplication::processEvents();
    }

    DocumentModel model;
    Canvas canvas;
    WindowContext context{&model, &canvas};
    std::unique_ptr<CanvasView> view;
};

void BM_BuildCanvas(benchmark::State &state)
{
    const int count = int(state.range(0));
    const Document document = mapOf(count);
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<Window>(document);
        state.ResumeTiming();
        window->show();
        window->settle(count);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void BM_EditLabel(benchmark::State &state)
{
    const int count = int(state.range(0));
    Window window(mapOf(count));
    window.show();
    window.settle(count);
    // A topic on the deepest level.
    const qsizetype edited = count - 1;
    int round = 0;
    for (auto _ : state) {
        const TopicBinding binding = window.canvas.items().at(edited).topic;
        Topic topic = *binding.get();
        const QString label = QStringLiteral("Edited label, round %1").arg(++round);
        topic.label = label;
        binding.set(topic);
        while (window.canvas.items().at(edited).proxy->label() != label)
            QApplication::processEvents();
        QApplication::processEvents();
    }
}

void BM_PaintFrame(benchmark::State &state)
{
    const int count = int(state.range(0));
    Window window(mapOf(count));
    window.show();
    window.settle(count);
    for (auto _ : state)
        window.view->viewport()->repaint();
}

BENCHMARK(BM_BuildCanvas)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditLabel)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
