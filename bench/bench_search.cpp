// One keystroke in the search panel over maps of 1,000 and 10,000 topics,
// every topic matching: the search pass, the new rows of the model and the
// layout of the list.

#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemFlattening.h"
#include "canvas/state/WindowContext.h"
#include "document/DocumentModel.h"
#include "panels/SearchResultsModel.h"
#include "panels/SearchView.h"

#include "BenchMaps.h"
#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>

using namespace corvantis;

namespace {

void BM_SearchKeystroke(benchmark::State &state)
{
    const int count = int(state.range(0));
    DocumentModel model(bench::mapOf(count));
    Canvas canvas;
    canvas.setItems(flattenCanvasItems(model));
    WindowContext context(&model, &canvas);
    SearchView view(context);
    view.resize(340, 700);
    view.show();
    QApplication::processEvents();
    view.field()->setText(QStringLiteral("Topic numbe"));
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        view.field()->setText(longer ? QStringLiteral("Topic number") : QStringLiteral("Topic numbe"));
        view.list()->doItemsLayout();
        if (view.model()->rowCount() != count)
            state.SkipWithError("not every topic was found");
    }
}

BENCHMARK(BM_SearchKeystroke)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
