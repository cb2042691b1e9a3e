// Placing a new or centred topic on a crowded map: the free place is found
// below a column of topics that each block one step, the worst case of the
// search, so the cost of a placement shows how it grows with the map.

#include "canvas/state/TopicPlacement.h"

#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

using namespace corvantis;

namespace {

CanvasItem itemAt(const QString &identifier, const std::optional<QString> &parent, const Point &position,
                  const Point &centre)
{
    Topic topic(identifier);
    topic.parentIdentifier = parent;
    topic.position = position;
    return CanvasItem(TopicBinding(), Rect{{centre.x - 50, centre.y - 20}, {100, 40}}, topic);
}

// A root at the centre with `count` children straight below it, one
// sibling spacing apart, and a floating topic away from them.
QList<CanvasItem> columnUnderTheCentre(int count)
{
    QList<CanvasItem> items;
    items.append(itemAt(QStringLiteral("R"), std::nullopt, Point{}, Point{}));
    for (int index = 1; index <= count; ++index) {
        const Point below{0, index * 60.0};
        items.append(itemAt(QStringLiteral("C%1").arg(index), QStringLiteral("R"), below, below));
    }
    items.append(itemAt(QStringLiteral("F"), std::nullopt, Point{900, 900}, Point{900, 900}));
    return items;
}

void BM_CentreBelowAColumn(benchmark::State &state)
{
    const QList<CanvasItem> items = columnUnderTheCentre(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(centredFloatingPosition(items.last(), items));
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_CentreBelowAColumn)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
