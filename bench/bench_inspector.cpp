// The style inspector on a map of 10,000 topics: refreshing every row after
// the selection changes, and one fill colour written into the selection
// (the write with the canvas taking the new items), for 100 and 1,000
// selected topics. The two sizes show whether the cost grows with the
// selection alone.

#include "canvas/state/CanvasItemFlattening.h"
#include "document/DocumentModel.h"
#include "inspector/ColorFieldInspector.h"
#include "inspector/StyleFieldRows.h"
#include "inspector/StyleInspectorView.h"

#include "BenchMaps.h"
#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

using namespace corvantis;

namespace {

constexpr int kTopics = 10000;

// Every topic gets the same fill and font, so that every row walks the whole
// selection before it knows the common value.
void shareValues(QList<Topic> &topics)
{
    for (Topic &topic : topics) {
        topic.style->backgroundColor = QColor(255, 128, 0);
        topic.style->fontName = QStringLiteral("DejaVuSans");
        if (topic.children)
            shareValues(*topic.children);
    }
}

struct Map
{
    Map()
    {
        Document document = bench::mapOf(kTopics);
        shareValues(*document.contents->topics);
        model = std::make_unique<DocumentModel>(document);
        items = flattenCanvasItems(*model);
    }

    // `count` items starting at `first`, skipping the root.
    QList<CanvasItem> selection(int first, int count) const { return items.mid(1 + first, count); }

    std::unique_ptr<DocumentModel> model;
    QList<CanvasItem> items;
};

Map &map()
{
    static Map shared;
    return shared;
}

void BM_RefreshAfterSelectionChange(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QList<CanvasItem> first = map().selection(0, count);
    const QList<CanvasItem> second = map().selection(count, count);
    StyleInspectorView inspector(nullptr);
    bool flip = false;
    for (auto _ : state) {
        inspector.setItems(flip ? first : second);
        flip = !flip;
    }
}
BENCHMARK(BM_RefreshAfterSelectionChange)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The write alone, or the write and the canvas taking the new items.
void BM_FillChange(benchmark::State &state)
{
    const int count = int(state.range(0));
    const bool updateCanvas = state.range(1) != 0;
    std::unique_ptr<FieldInspector> row(makeBackgroundColorInspector());
    auto *fill = qobject_cast<ColorFieldInspector *>(row.get());
    fill->setItems(map().selection(0, count), true);
    bool flip = false;
    quint64 gesture = 0;
    for (auto _ : state) {
        fill->choose(flip ? QColor(Qt::red) : QColor(Qt::blue), ++gesture);
        if (updateCanvas)
            benchmark::DoNotOptimize(flattenCanvasItems(*map().model));
        flip = !flip;
    }
    map().model->undoStack()->clear();
}
BENCHMARK(BM_FillChange)
    ->ArgNames({"selected", "canvas"})
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
