/*
 * Covers the canvas's plain state and the settled signals that follow from it. Each setter
 * announces its value at once, while the debounced signals come only after about 300 ms without a
 * further change. A settled selection is followed by its items, and a settled item list by a
 * content size signal if the count changed and is not zero. Item changes made during a drag or an
 * edit are held until that state ends, but selections are not. The tests run on the real event
 * loop, so their waits and time bounds are part of what they check.
 */
#include "canvas/state/Canvas.h"

#include "canvas/state/CanvasItemBuilders.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

// Longer than the settle interval, for waits in which nothing may arrive.
constexpr int kQuiet = 350;

// All items of one list share the same centre. Another `y` gives a list of the same length with
// other frames.
QList<CanvasItem> itemsNamed(const QStringList &identifiers, double y = 0)
{
    QList<CanvasItem> items;
    for (const QString &identifier : identifiers)
        items << makeItem({identifier, std::nullopt, frameAround(0, y)});
    return items;
}

QStringList sorted(const QSet<QString> &set)
{
    // A QSet has no fixed order, so it must be sorted before it can be compared as text.
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list;
}

// Waits for the next settled list of selected items (which every pipeline
// but the count's ends with) and gives the time it took.
qint64 waitForSelectedItems(Canvas &canvas)
{
    // Only emissions after this point count, so call this while the delivery is still pending. If
    // none comes within two seconds the test is marked as failed, but the elapsed time is still
    // returned.
    QSignalSpy spy(&canvas, &Canvas::debouncedSelectedItemsChanged);
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(spy.wait(2000));
    return timer.elapsed();
}

// Every settled delivery, in order, as text.
struct Deliveries
{
    // With `context` as receiver the connections end together with this object, so a canvas that
    // lives longer does not write into a log that is gone. An empty list is still logged, as
    // "items " with nothing after it.
    explicit Deliveries(Canvas &canvas)
    {
        QObject::connect(&canvas, &Canvas::debouncedSelectionChanged, &context,
                         [this](const QSet<QString> &selection) { log << "selection " + sorted(selection).join(','); });
        QObject::connect(&canvas, &Canvas::debouncedSelectedItemsChanged, &context,
                         [this](const QList<CanvasItem> &items) { log << "items " + identifiersOf(items).join(','); });
        QObject::connect(&canvas, &Canvas::debouncedContentSizeNeedsUpdate, &context,
                         [this] { log << QStringLiteral("size"); });
    }
    QObject context;
    QStringList log;
};

} // namespace

TEST(Canvas, StartsEmptyAndAnnouncesEveryAssignmentEvenOfEqualValues)
{
    Canvas canvas;
    EXPECT_TRUE(canvas.selection().isEmpty());
    EXPECT_TRUE(canvas.items().isEmpty());
    EXPECT_EQ(canvas.numberOfItems(), 0);
    EXPECT_FALSE(canvas.isDragging() || canvas.isResizing() || canvas.isEditing());
    EXPECT_EQ(canvas.bounds(), QRectF());
    EXPECT_EQ(canvas.contentSize(), QSizeF(0, 0));

    QSignalSpy selection(&canvas, &Canvas::selectionChanged);
    QSignalSpy items(&canvas, &Canvas::itemsChanged);
    QSignalSpy dragging(&canvas, &Canvas::isDraggingChanged);
    QSignalSpy resizing(&canvas, &Canvas::isResizingChanged);
    QSignalSpy editing(&canvas, &Canvas::isEditingChanged);
    QSignalSpy bounds(&canvas, &Canvas::boundsChanged);
    QSignalSpy contentSize(&canvas, &Canvas::contentSizeChanged);
    // Empty items and the three false flags match the starting state even in the first round, and
    // the second round repeats every value. Each spy must still count two.
    for (int i = 0; i < 2; ++i) {
        canvas.setSelection({QStringLiteral("A")});
        canvas.setItems({});
        canvas.setDragging(false);
        canvas.setResizing(false);
        canvas.setEditing(false);
        canvas.setBounds(QRectF(1, 2, 3, 4));
        canvas.setContentSize(QSizeF(5, 6));
    }
    for (const QSignalSpy *spy : {&selection, &items, &dragging, &resizing, &editing, &bounds, &contentSize})
        EXPECT_EQ(spy->count(), 2);
    EXPECT_EQ(selection.last().first().value<QSet<QString>>(), QSet<QString>{QStringLiteral("A")});
    EXPECT_EQ(bounds.last().first().toRectF(), QRectF(1, 2, 3, 4));
}

TEST(Canvas, WritesTheItemCountOnlyWhenItChanges)
{
    Canvas canvas;
    QSignalSpy count(&canvas, &Canvas::numberOfItemsChanged);
    QStringList order;
    QObject::connect(&canvas, &Canvas::itemsChanged, [&] { order << QStringLiteral("items"); });
    QObject::connect(&canvas, &Canvas::numberOfItemsChanged, [&] { order << QStringLiteral("count"); });

    canvas.setItems(itemsNamed({"A", "B"}));
    EXPECT_EQ(order, (QStringList{"items", "count"}));
    EXPECT_EQ(canvas.numberOfItems(), 2);
    // The items are different but there are still two of them, so the count signal stays at one
    // emission.
    canvas.setItems(itemsNamed({"C", "D"}, 50));
    EXPECT_EQ(count.count(), 1);
    canvas.setItems({});
    ASSERT_EQ(count.count(), 2);
    EXPECT_EQ(count.last().first().value<qsizetype>(), 0);
}

TEST(Canvas, AFreshCanvasDeliversNothing)
{
    Canvas canvas;
    Deliveries deliveries(canvas);
    // Runs the event loop past the settle interval: the starting values are not a change and must
    // not settle.
    QTest::qWait(kQuiet);
    EXPECT_TRUE(deliveries.log.isEmpty());
    EXPECT_TRUE(canvas.debouncedSelection().isEmpty());
    EXPECT_TRUE(canvas.debouncedSelectedItems().isEmpty());
}

TEST(Canvas, ABurstOfSelectionChangesSettlesOnceOnTheLastWithItsItems)
{
    Canvas canvas;
    canvas.setItems(itemsNamed({"A", "B", "C"}));
    // The items set above settle too. Waiting for that first keeps their delivery out of the log.
    waitForSelectedItems(canvas);
    Deliveries deliveries(canvas);

    const QStringList picks{"A", "B", "C", "A", "B", "C", "A", "B", "C", "B"};
    // Each pick follows the one before after about 100 ms, well inside the interval, and so
    // restarts the wait. Ten changes over some 900 ms end in a single delivery.
    for (const QString &pick : picks) {
        canvas.setSelection({pick, QStringLiteral("C")});
        // There is no pause after the last pick, so the time measured below starts at the final
        // change.
        if (&pick != &picks.last())
            QTest::qWait(100);
    }
    EXPECT_TRUE(deliveries.log.isEmpty());
    // The bound lies slightly under 300 ms to allow for timer inaccuracy.
    EXPECT_GE(waitForSelectedItems(canvas), 295);

    EXPECT_EQ(deliveries.log, (QStringList{"selection B,C", "items B,C"}));
    EXPECT_EQ(sorted(canvas.debouncedSelection()), (QStringList{"B", "C"}));
    EXPECT_EQ(identifiersOf(canvas.debouncedSelectedItems()), (QStringList{"B", "C"}));
}

TEST(Canvas, RepeatedSelectionsAndSelectionsDuringADragAreDelivered)
{
    Canvas canvas;
    canvas.setItems(itemsNamed({"A", "B"}));
    waitForSelectedItems(canvas);
    Deliveries deliveries(canvas);

    canvas.setSelection({QStringLiteral("A")});
    waitForSelectedItems(canvas);
    // The same selection again is delivered again: the settled value is not compared with the one
    // before it.
    canvas.setSelection({QStringLiteral("A")});
    waitForSelectedItems(canvas);
    // A drag holds back item changes, not selections, so B settles while the drag is still on.
    canvas.setDragging(true);
    canvas.setSelection({QStringLiteral("B")});
    waitForSelectedItems(canvas);

    EXPECT_EQ(deliveries.log, (QStringList{"selection A", "items A", "selection A", "items A", "selection B",
                                           "items B"}));
}

TEST(Canvas, ItemChangesWhileBusySettleOnlyAfterTheBusyStateEnds)
{
    Canvas canvas;
    // Neither item is on the canvas yet. The selection is kept and matched against the items once
    // they settle, which later gives A,C.
    canvas.setSelection({QStringLiteral("A"), QStringLiteral("C")});
    waitForSelectedItems(canvas);
    Deliveries deliveries(canvas);

    canvas.setDragging(true);
    canvas.setItems(itemsNamed({"A"}));
    canvas.setItems(itemsNamed({"A", "B"}));
    canvas.setItems(itemsNamed({"A", "B", "C"}));
    QTest::qWait(kQuiet);
    EXPECT_TRUE(deliveries.log.isEmpty());

    canvas.setDragging(false);
    // The interval runs from the end of the drag, although the last list is already older than
    // that by now. Of the three lists only the last is delivered.
    EXPECT_GE(waitForSelectedItems(canvas), 295);
    // The size signal comes after the selected items, so it is given a little more time to arrive.
    QTest::qWait(50);
    EXPECT_EQ(deliveries.log, (QStringList{"items A,C", "size"}));
}

TEST(Canvas, ABusyStateNeitherRestartsNorCancelsAWaitThatPassedBeforeIt)
{
    Canvas canvas;
    canvas.setSelection({QStringLiteral("A"), QStringLiteral("B")});
    waitForSelectedItems(canvas);
    Deliveries deliveries(canvas);

    // This list is due 300 ms from here, thus about 150 ms after editing starts. The bound of 250
    // ms below would be missed if the busy state restarted the wait.
    canvas.setItems(itemsNamed({"A"}));
    QTest::qWait(150);
    canvas.setEditing(true);
    canvas.setItems(itemsNamed({"A", "B"}));
    // The first list settles on time; the one made while editing does not.
    EXPECT_LT(waitForSelectedItems(canvas), 250);
    QTest::qWait(50);
    // Both A and B are selected and on the canvas by now, yet only A is delivered: what settles is
    // the list that began the wait, not the current one.
    EXPECT_EQ(deliveries.log, (QStringList{"items A", "size"}));

    canvas.setEditing(false);
    waitForSelectedItems(canvas);
    QTest::qWait(50);
    EXPECT_EQ(deliveries.log, (QStringList{"items A", "size", "items A,B", "size"}));
}

TEST(Canvas, ContentSizeSignalNeedsAtLeastOneItemAndOnlyFollowsCountChanges)
{
    Canvas canvas;
    Deliveries deliveries(canvas);
    const auto settle = [&] {
        // Settled signals need the event loop to run, so clearing the log right after `setItems()`
        // loses none of them.
        deliveries.log.clear();
        waitForSelectedItems(canvas);
        QTest::qWait(50);
    };

    canvas.setItems(itemsNamed({"A"}));
    settle();
    // Nothing is selected, so the settled list is empty, but it is delivered all the same.
    EXPECT_EQ(deliveries.log, (QStringList{"items ", "size"}));

    // Same length: the items settle again, the count is not touched.
    canvas.setItems(itemsNamed({"B"}));
    settle();
    EXPECT_EQ(deliveries.log, (QStringList{"items "}));

    // No items: no size signal.
    canvas.setItems({});
    settle();
    // The count did change here, from 1 to 0, but a size signal also needs at least one item.
    EXPECT_EQ(deliveries.log, (QStringList{"items "}));

    canvas.setItems(itemsNamed({"A", "B"}));
    settle();
    EXPECT_EQ(deliveries.log, (QStringList{"items ", "size"}));
}

TEST(Canvas, ADestroyedCanvasDeliversNothingStillPending)
{
    auto canvas = std::make_unique<Canvas>();
    int delivered = 0;
    QObject context;
    QObject::connect(canvas.get(), &Canvas::debouncedSelectionChanged, &context, [&] { ++delivered; });
    QObject::connect(canvas.get(), &Canvas::debouncedSelectedItemsChanged, &context, [&] { ++delivered; });
    QObject::connect(canvas.get(), &Canvas::debouncedContentSizeNeedsUpdate, &context, [&] { ++delivered; });

    canvas->setItems(itemsNamed({"A"}));
    canvas->setSelection({QStringLiteral("A")});
    // 100 ms is inside the interval, so both changes are still pending when the canvas is
    // destroyed. The second wait outlasts what was left of it.
    QTest::qWait(100);
    canvas.reset();
    QTest::qWait(kQuiet);
    EXPECT_EQ(delivered, 0);
}
