#include "canvas/state/TopicBoxes.h"

#include "canvas/state/CanvasItemBuilders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

CanvasItem boxItem(const QString &identifier, const std::optional<QString> &parent, Point position, double width,
                   double height)
{
    return makeItem({identifier, parent, frameAround(0, 0, width, height), position});
}

// Columns of children under two roots, boxes of many heights (one far taller
// than the rest, some flat, one of negative height), one placed nowhere
// measurable and one whose parent is not on the canvas.
QList<CanvasItem> crowdedMap()
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    QList<CanvasItem> items{boxItem("R", std::nullopt, {0, 0}, 160, 60),
                            boxItem("S", std::nullopt, {900, 300}, 120, 50),
                            boxItem("T", "R", {400, -2000}, 80, 4000),
                            boxItem("N", "R", {nan, 10}, 100, 40),
                            boxItem("O", "missing", {0, 0}, 100, 40),
                            boxItem("Z", "S", {120, 0}, 100, 0),
                            boxItem("Q", "S", {120, 30}, 90, -20)};
    for (int i = 0; i < 60; ++i) {
        const QString parent = i % 3 == 0 ? QStringLiteral("S") : QStringLiteral("R");
        const double height = 20 + (i * 37) % 70;
        items.append(boxItem(QStringLiteral("C%1").arg(i), parent, {200.0 + (i % 4) * 70, -600.0 + i * 23.5},
                             60 + (i * 13) % 90, height));
    }
    return items;
}

// Every drop looked up after the first equals the drop a single scan of
// every box gives, across the crowd, above and below it, with and without a
// subtree that moves along, for boxes flat, tall and not measurable.
TEST(TopicBoxes, RepeatedDropsGiveWhatAScanOfEveryBoxGives)
{
    const QList<CanvasItem> items = crowdedMap();
    const TopicBoxes repeated(items);
    repeated.clearDrop({0, 0}, {100, 40}, 60);
    const QList<Size> sizes{{100, 40}, {300, 20}, {40, 200}, {100, 0}, {std::numeric_limits<double>::infinity(), 40}};
    int dropped = 0;
    for (const Size &size : sizes) {
        for (double x = -100; x <= 1200; x += 65) {
            for (double y = -900; y <= 1200; y += 47) {
                for (const qsizetype moving : {qsizetype(-1), qsizetype(0), qsizetype(1)}) {
                    const double step = size.height * 0.5 + 40;
                    const double scanned = TopicBoxes(items).clearDrop({x, y}, size, step, moving);
                    ASSERT_EQ(repeated.clearDrop({x, y}, size, step, moving), scanned)
                        << "at " << x << ", " << y << " size " << size.width << " x " << size.height
                        << " moving " << moving;
                    dropped += scanned > 0;
                }
            }
        }
    }
    // The fixture is crowded enough for most of the cases to drop.
    EXPECT_GT(dropped, 1000);
}

} // namespace
