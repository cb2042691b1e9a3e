/*
 * These tests pin how the canvas gets its size: a content size worked out from the item frames, an
 * ideal size that also covers the visible area, and the bounds written back to the canvas. The
 * first two are checked as plain calculations. The others attach a CanvasSize to a Canvas and
 * count signals, so the order in which the objects, spies and items are set up decides what is
 * counted.
 */
#include "canvas/state/Canvas.h"
#include "canvas/view/CanvasSize.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace corvantis {
namespace {

CanvasItem item(const QString &identifier, std::optional<QString> parent, const QRectF &frame,
                std::optional<Point> position = std::nullopt)
{
    Topic topic(identifier);
    topic.parentIdentifier = parent;
    topic.position = position;
    return CanvasItem(TopicBinding(), Rect::fromQRectF(frame), topic);
}

// The frames together span (100, 100) to (500, 180), which is 400 by 80 and doubles to 800 by 160.
// The child's own position of 50 must not count, since it has a parent.
QList<CanvasItem> centralAndChild(std::optional<Point> centralPosition)
{
    return {item("C", std::nullopt, QRectF(100, 100, 200, 80), centralPosition),
            item("K", QString("C"), QRectF(400, 120, 100, 40), Point{50, 0})};
}

TEST(RenderCanvasSizeTest, ContentSizeIsTwiceTheFramesWidenedByTheCentralOffset)
{
    EXPECT_EQ(CanvasSize::contentSize({}), QSizeF(0, 0));
    EXPECT_EQ(CanvasSize::contentSize(centralAndChild(Point{0, 0})), QSizeF(800, 160));
    EXPECT_EQ(CanvasSize::contentSize(centralAndChild(std::nullopt)), QSizeF(800, 160));
    // The offset is added on both sides by its absolute value: 800 + 2 * 50 is 900 and 160 + 2 *
    // 30 is 220. A missing position counts as no offset.
    EXPECT_EQ(CanvasSize::contentSize(centralAndChild(Point{50, -30})), QSizeF(900, 220));
    // Without a floating item only the frames count.
    EXPECT_EQ(CanvasSize::contentSize({item("K", QString("C"), QRectF(10, 10, 50, 20), Point{500, 500})}),
              QSizeF(100, 40));
}

TEST(RenderCanvasSizeTest, IdealSizeIsNeverSmallerThanTheVisibleArea)
{
    EXPECT_EQ(CanvasSize::idealSize(QSizeF(1024, 768), QSizeF(800, 160)), QSizeF(1024, 768));
    // Each axis is decided alone: the width comes from the content, the height from the visible
    // area.
    EXPECT_EQ(CanvasSize::idealSize(QSizeF(1024, 768), QSizeF(1600, 400)), QSizeF(1600, 768));
}

TEST(RenderCanvasSizeTest, BoundsTakeTheFirstVisibleSizeAndEachChange)
{
    Canvas canvas;
    canvas.setBounds(QRectF(5, 6, 0, 0));
    CanvasSize size(&canvas);
    // The spy starts after the first setBounds, so it counts only changes made through CanvasSize.
    QSignalSpy bounds(&canvas, &Canvas::boundsChanged);
    size.setVisibleSize(QSizeF(1024, 768));
    EXPECT_EQ(canvas.bounds(), QRectF(5, 6, 1024, 768));
    size.setVisibleSize(QSizeF(1024, 768));
    size.setVisibleSize(QSizeF(800, 600));
    EXPECT_EQ(canvas.bounds(), QRectF(5, 6, 800, 600));
    // Three calls give two changes because the repeated size writes nothing. The origin (5, 6) is
    // kept throughout.
    EXPECT_EQ(bounds.count(), 2);
}

TEST(RenderCanvasSizeTest, SettledItemsUpdateTheContentSizeOnlyWhenItChanges)
{
    Canvas canvas;
    // Attached before the items are set, so that it hears the canvas settle.
    CanvasSize size(&canvas);
    size.setVisibleSize(QSizeF(1024, 768));
    QSignalSpy contentSize(&canvas, &Canvas::contentSizeChanged);
    QSignalSpy ideal(&size, &CanvasSize::idealSizeChanged);
    canvas.setItems(centralAndChild(Point{0, 0}));
    // The canvas settles 300 ms after the count changed.
    ASSERT_TRUE(contentSize.wait(2000));
    EXPECT_EQ(canvas.contentSize(), QSizeF(800, 160));
    EXPECT_EQ(size.heldContentSize(), QSizeF(800, 160));
    EXPECT_EQ(size.idealSize(), QSizeF(1024, 768));
    // One signal is expected although the content fits in the visible area on both axes and the
    // ideal size equals that area.
    EXPECT_EQ(ideal.count(), 1);
    // The same result writes nothing.
    size.update();
    EXPECT_EQ(contentSize.count(), 1);
    EXPECT_EQ(ideal.count(), 1);
}

TEST(RenderCanvasSizeTest, ZoomChangeRecomputesFromTheItemsThreeHundredMillisecondsLater)
{
    Canvas canvas;
    canvas.setItems(centralAndChild(Point{0, 0}));
    // Let the canvas's own settling pass before anyone listens.
    QTest::qWait(400);
    // Created after the canvas has settled, so only the zoom change can cause the signal awaited
    // below.
    CanvasSize size(&canvas);
    QSignalSpy ideal(&size, &CanvasSize::idealSizeChanged);
    QElapsedTimer clock;
    clock.start();
    size.setZoom(2);
    QTest::qWait(150);
    EXPECT_EQ(ideal.count(), 0);
    ASSERT_TRUE(ideal.wait(1000));
    // The limit is a little under 300 because a timer may fire slightly early.
    EXPECT_GE(clock.elapsed(), 290);
    // The content size is the same as at zoom 1: the frames are taken as they are, not multiplied
    // by the zoom.
    EXPECT_EQ(size.heldContentSize(), QSizeF(800, 160));
    // The same zoom again starts no wait.
    size.setZoom(2);
    // Waits longer than the 300 ms delay, so a recomputation started by the repeated zoom would be
    // caught.
    EXPECT_FALSE(ideal.wait(500));
}

} // namespace
} // namespace corvantis
