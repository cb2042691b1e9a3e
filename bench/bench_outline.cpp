// Building the outline of maps of 1,000 and 10,000 topics (the model and a
// tree view showing it expanded, laid out and painted) against one label edit
// on the deepest level of the same maps, written through the outline into the
// document and shown again.

#include "document/DocumentModel.h"
#include "panels/OutlineDelegate.h"
#include "panels/OutlineModel.h"

#include "BenchMaps.h"
#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeView>

#include <memory>

using namespace corvantis;

namespace {

struct Outline
{
    explicit Outline(DocumentModel &document) : model(&document)
    {
        view.setItemDelegate(new OutlineDelegate(&view));
        view.setHeaderHidden(true);
        view.setModel(&model);
        view.resize(300, 800);
        view.expandAll();
        view.show();
        // Laid out and painted.
        QApplication::processEvents();
    }

    OutlineModel model;
    QTreeView view;
};

void BM_BuildOutline(benchmark::State &state)
{
    DocumentModel document(bench::mapOf(int(state.range(0))));
    for (auto _ : state) {
        auto outline = std::make_unique<Outline>(document);
        benchmark::DoNotOptimize(outline->model.rowCount());
        state.PauseTiming();
        outline.reset();
        state.ResumeTiming();
    }
}

void BM_EditLabelInOutline(benchmark::State &state)
{
    const int count = int(state.range(0));
    DocumentModel document(bench::mapOf(count));
    Outline outline(document);
    QModelIndex deepest = outline.model.index(0, 0);
    while (outline.model.rowCount(deepest) > 0)
        deepest = outline.model.index(outline.model.rowCount(deepest) - 1, 0, deepest);
    outline.model.beginLabelEdit();
    int round = 0;
    for (auto _ : state) {
        outline.model.setData(deepest, QStringLiteral("Edited %1").arg(++round));
        // The changed row is measured again and the view repainted.
        QApplication::processEvents();
    }
}

BENCHMARK(BM_BuildOutline)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditLabelInOutline)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
