#include "canvas/view/RenderHarness.h"

#include "canvas/view/BranchItem.h"
#include "canvas/view/CanvasSize.h"
#include "platform/widgets/Animations.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

namespace corvantis {
namespace {

using namespace testing;

// The canvas's size follows a zoom this long after it, once the frames at
// the new zoom are known.
constexpr int kSizeSettleMilliseconds = 400;

QList<Topic> branchedMap()
{
    return {labelled("C", "Central", {0, 0}, std::nullopt,
                     {labelled("A", "Alpha", {220, -90}, std::nullopt, {labelled("A1", "Deeper", {180, 0})}),
                      labelled("B", "Beta", {-220, 60})})};
}

void setZoom(CanvasViewHarness &harness, double zoom)
{
    Document document = harness.model.document();
    document.viewState->zoomScale = zoom;
    harness.model.setDocument(document);
}

void waitForSize()
{
    QTest::qWait(kSizeSettleMilliseconds);
    settle();
}

// A pick in the zoom picker eases to the new zoom: every step reports the
// frames at that step, so the branches and everything placed from the frames
// follow, and the end is drawn exactly as the same zoom set at once.
TEST(CanvasViewZoomTest, EasedZoomFollowsEveryStepAndEndsAsTheZoomSetAtOnce)
{
    const bool animated = Animations::enabled();
    Animations::setEnabled(true);
    for (const double target : {0.5, 2.0}) {
        SCOPED_TRACE(target);
        CanvasViewHarness eased(documentWith(branchedMap()), QSize(800, 600));
        CanvasViewHarness direct(documentWith(branchedMap()), QSize(800, 600));
        eased.loaded();
        direct.loaded();

        eased.view->easeNextZoomChange();
        setZoom(eased, target);
        int steps = 0;
        QElapsedTimer clock;
        clock.start();
        while (eased.view->zoom() != target && clock.elapsed() < 3000) {
            QTest::qWait(10);
            // The report of the last step is queued; the next step comes
            // from a timer, which this leaves waiting.
            QCoreApplication::sendPostedEvents();
            ++steps;
            const double zoom = eased.view->zoom();
            const QSizeF box = eased.item("A1")->topicLayout().box.size();
            EXPECT_NEAR(eased.reportedFrames().value("A1").size.width, box.width() * zoom, 1e-6);
            // The branch to A1 ends in its box at this step.
            const QRectF frame = eased.reportedFrames().value("A1").toQRectF();
            bool drawn = false;
            for (const BranchDrawing &branch : eased.view->branchItem()->drawings()) {
                if (branch.childIdentifier != "A1")
                    continue;
                drawn = true;
                EXPECT_TRUE(frame.adjusted(-2, -2, 2, 2).contains(branch.path.currentPosition()))
                    << "step " << steps << " zoom " << zoom;
            }
            EXPECT_TRUE(drawn);
        }
        ASSERT_EQ(eased.view->zoom(), target);
        EXPECT_GT(steps, 2);

        setZoom(direct, target);
        settle();
        waitForSize();
        // On a loaded machine a step's size timer can fire before that
        // step's report; the size is taken again from the final frames.
        for (CanvasViewHarness *harness : {&eased, &direct})
            harness->view->canvasSize()->update();
        settle();
        // The frames agree up to rounding: the content's place follows the
        // size, which the eased path reached through other values.
        const QHash<QString, Rect> directFrames = direct.reportedFrames();
        ASSERT_EQ(eased.reportedFrames().keys().size(), directFrames.size());
        for (const auto &[identifier, frame] : eased.reportedFrames().asKeyValueRange()) {
            const QRectF a = frame.toQRectF(), b = directFrames.value(identifier).toQRectF();
            for (const auto &[x, y] : {std::pair{a.x(), b.x()}, {a.y(), b.y()}, {a.width(), b.width()}, {a.height(), b.height()}})
                EXPECT_NEAR(x, y, 1e-9) << identifier.toStdString();
        }
        // The scene follows the size a turn later, which a loaded machine
        // can delay past the settling above.
        QTest::qWaitFor([&] { return eased.view->sceneRect() == direct.view->sceneRect(); }, 2000);
        EXPECT_EQ(eased.view->sceneRect(), direct.view->sceneRect());
        const QImage easedPicture = eased.view->grab().toImage();
        const QImage directPicture = direct.view->grab().toImage();
        EXPECT_EQ(easedPicture, directPicture);
    }
    Animations::setEnabled(animated);
}

// The topics a zoom brings into view are drawn on the frame that shows them,
// not once the canvas's size has followed the zoom.
TEST(CanvasViewZoomTest, TopicsAZoomBringsIntoViewAreDrawnAtOnce)
{
    CanvasViewHarness harness(documentWith({labelled("N", "Near", {0, 0}), labelled("F", "Far", {700, 0})}),
                              QSize(400, 300));
    harness.loaded();
    waitForSize();
    harness.view->centerOn(harness.item("N"));
    harness.view->grab();
    ASSERT_FALSE(harness.item("F")->isOnScreen());

    setZoom(harness, 0.25);
    settle();
    harness.view->grab();
    EXPECT_TRUE(harness.item("F")->isOnScreen());

    setZoom(harness, 1);
    settle();
    harness.view->grab();
    EXPECT_FALSE(harness.item("F")->isOnScreen());
}

// A box small on screen is drawn by cheaper means with the same colours: a
// border wider than half the box covers it whole at any zoom.
TEST(CanvasViewZoomTest, ABorderCoveringTheBoxCoversItAlsoWhenTheBoxIsSmallOnScreen)
{
    Topic topic = labelled("T", "Thick", {0, 0});
    TopicStyle style;
    style.shapeType = TopicShapeType::rectangle;
    style.borderWidth = 100;
    style.borderColor = QColor(Qt::blue);
    style.backgroundColor = QColor(Qt::red);
    topic.style = style;
    CanvasViewHarness harness(documentWith({topic}), QSize(400, 300));
    harness.loaded();
    waitForSize();
    for (double zoom : {1.0, 0.1}) {
        setZoom(harness, zoom);
        settle();
        harness.view->centerOn(harness.item("T"));
        const QImage shot = harness.view->grab().toImage();
        // Above the label, 56 points below the box's top edge.
        const TopicItem *item = harness.item("T");
        const QRectF box = item->topicLayout().box;
        const QPoint point = harness.view->mapFromScene(item->mapToScene(QPointF(box.center().x(), box.top() + 56)));
        EXPECT_EQ(shot.pixelColor(point), QColor(Qt::blue)) << zoom;
    }
}

} // namespace
} // namespace corvantis
