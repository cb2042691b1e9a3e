#include "canvas/interaction/InteractionDragFixture.h"

#include "canvas/interaction/RubberBandItem.h"

#include <QGraphicsScene>
#include <QMouseEvent>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

using TopicDraggingTest = InteractionDragFixture;

bool bandShown(const QGraphicsScene *scene)
{
    for (QGraphicsItem *item : scene->items()) {
        if (dynamic_cast<RubberBandItem *>(item))
            return true;
    }
    return false;
}

TEST_F(TopicDraggingTest, DragMovesTheTopicAndItsSubtreeAndStoresThePositionOnceAtTheEnd)
{
    select({"R1"});
    const QPointF childOffset = frame("R1a").center() - frame("R1").center();
    const int stepsBefore = model->undoStack()->count();
    const QPoint from = centreOf("R1");

    pressAndMove(from, {40, 30});
    EXPECT_TRUE(canvas->isDragging());
    EXPECT_TRUE(dragging->isDragging());
    // Only the view has moved so far.
    EXPECT_EQ(position("R1"), (Point{260, -70}));
    EXPECT_EQ(model->undoStack()->count(), stepsBefore);
    EXPECT_FALSE(bandShown(view->scene()));
    release(from + QPoint(40, 30));

    EXPECT_FALSE(canvas->isDragging());
    EXPECT_EQ(position("R1"), (Point{300, -40}));
    // The child keeps its place relative to its parent and moves with it.
    EXPECT_EQ(position("R1a"), (Point{150, 0}));
    QTest::qWait(kSettleMs);
    EXPECT_EQ(frame("R1a").center() - frame("R1").center(), childOffset);
    EXPECT_EQ(canvas->selection(), ids({"R1"}));
    // Nothing else moved.
    EXPECT_EQ(position("L"), (Point{-260, 0}));

    ASSERT_EQ(model->undoStack()->count(), stepsBefore + 1);
    model->undoStack()->undo();
    EXPECT_EQ(position("R1"), (Point{260, -70}));
}

TEST_F(TopicDraggingTest, PressOnAnUnselectedTopicSelectsItWithoutMovingIt)
{
    const QPoint from = centreOf("L");
    pressAndMove(from, {60, 0});
    EXPECT_FALSE(canvas->isDragging());
    EXPECT_FALSE(bandShown(view->scene()));
    release(from + QPoint(60, 0));
    EXPECT_EQ(canvas->selection(), ids({"L"}));
    EXPECT_EQ(position("L"), (Point{-260, 0}));

    // Once the selection has been followed, the next drag moves it.
    QTest::qWait(20);
    pressAndMove(centreOf("L"), {60, 0});
    release(centreOf("L"));
    EXPECT_EQ(position("L"), (Point{-200, 0}));
}

TEST_F(TopicDraggingTest, AtZoomTwoTheStoredPositionMovesByHalfThePointerTravel)
{
    setZoom(2);
    select({"R1"});
    const QPoint from = centreOf("R1");
    pressAndMove(from, {100, -40});
    release(from + QPoint(100, -40));
    EXPECT_EQ(position("R1"), (Point{310, -90}));
}

TEST_F(TopicDraggingTest, RootAndFloatingTopicsMoveWithoutMirroring)
{
    for (const char *name : {"C", "F"}) {
        SCOPED_TRACE(name);
        const QString identifier = QString::fromLatin1(name);
        const Point before = position(identifier);
        select({name});
        const QPoint from = centreOf(identifier);
        pressAndMove(from, {-500, 20}, 10);
        release(from + QPoint(-500, 20));
        EXPECT_EQ(position(identifier), (Point{before.x - 500, before.y + 20}));
        QTest::qWait(kSettleMs);
    }
    // The central topic's children stayed where they were, relative to it.
    EXPECT_EQ(position("R1a"), (Point{150, 0}));
    EXPECT_EQ(position("L"), (Point{-260, 0}));
}

TEST_F(TopicDraggingTest, CrossingTheParentMirrorsTheChildrenAtOnceAndBackAgain)
{
    select({"R1"});
    const QPoint from = centreOf("R1");
    const int stepsBefore = model->undoStack()->count();

    pressAndMove(from, {-400, 0}, 20);
    // Written the moment the topic crossed, before the drop.
    EXPECT_EQ(position("R1a"), (Point{-150, 0}));
    EXPECT_EQ(position("R1"), (Point{260, -70}));
    // Back to the right: mirrored again.
    for (int step = 1; step <= 20; ++step) {
        QTest::mouseMove(viewport(), from + QPoint(-400 + 30 * step, 0));
        QTest::qWait(5);
    }
    EXPECT_EQ(position("R1a"), (Point{150, 0}));
    for (int step = 1; step <= 20; ++step) {
        QTest::mouseMove(viewport(), from + QPoint(200 - 30 * step, 0));
        QTest::qWait(5);
    }
    release(from + QPoint(-400, 0));
    EXPECT_EQ(position("R1"), (Point{-140, -70}));
    EXPECT_EQ(position("R1a"), (Point{-150, 0}));

    // The whole gesture is one step.
    ASSERT_EQ(model->undoStack()->count(), stepsBefore + 1);
    model->undoStack()->undo();
    EXPECT_EQ(position("R1"), (Point{260, -70}));
    EXPECT_EQ(position("R1a"), (Point{150, 0}));
}

TEST_F(TopicDraggingTest, WithoutTheMirroringStyleNothingIsMirrored)
{
    // R2 has a (folded) child and no style.
    select({"R2"});
    const QPoint from = centreOf("R2");
    pressAndMove(from, {-500, 0}, 20);
    release(from + QPoint(-500, 0));
    EXPECT_EQ(position("R2"), (Point{-240, 70}));
    EXPECT_EQ(position("R2a"), (Point{200, 0}));
}

TEST_F(TopicDraggingTest, APressWithoutTravelWritesNothingAndADragIsNoClick)
{
    select({"U"});
    const int stepsBefore = model->undoStack()->count();
    const QPoint from = centreOf("U");
    QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, from);
    EXPECT_EQ(model->undoStack()->count(), stepsBefore);
    EXPECT_FALSE(canvas->isDragging());

    // A short drag, then the press that would make it a double click.
    pressAndMove(from, {3, 0}, 1);
    release(from + QPoint(3, 0));
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, from + QPoint(3, 0));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, from + QPoint(3, 0));
    EXPECT_FALSE(isEditingLabel());
    EXPECT_EQ(position("U"), (Point{3, 150}));
}

} // namespace

namespace {

TEST_F(TopicDraggingTest, ATopicWhoseLabelIsEditedDoesNotMove)
{
    select({"U"});
    beginLabelEditing();
    ASSERT_TRUE(QTest::qWaitFor([this] { return view->topicItem("U")->isEditingLabel(); }));
    const QPoint from = centreOf("U");
    pressAndMove(from, {50, 0});
    release(from + QPoint(50, 0));
    EXPECT_FALSE(canvas->isDragging());
    EXPECT_EQ(position("U"), (Point{0, 150}));
}

} // namespace

namespace {

// Where the pointer lets go, there the topic stays: the release can come
// farther on than the last move reported (moves are merged when the pointer
// is fast), and the canvas growing to hold the dropped topic moves nothing.
TEST_F(TopicDraggingTest, TheTopicStaysWhereItWasLetGo)
{
    for (const QPoint travel : {QPoint(30, 20), QPoint(-250, 330), QPoint(400, -250)}) {
        select({"F"});
        const QPoint from = centreOf("F");
        pressAndMove(from, travel - QPoint(25, 10), 8);
        release(from + travel);
        QTest::qWait(2 * kSettleMs);
        EXPECT_EQ(centreOf("F"), from + travel) << travel.x() << "," << travel.y();
    }
}

TEST_F(TopicDraggingTest, AMirroringTopicWithoutChildrenWritesOnlyItsPosition)
{
    Document document = model->document();
    for (Topic &child : *(*document.contents->topics)[0].children) {
        if (child.identifier == QStringLiteral("U")) {
            child.style = TopicStyle{};
            child.style->mirrorChildren = true;
        }
    }
    model->replaceDocument(document);
    QTest::qWait(kSettleMs);
    select({"U"});
    const int stepsBefore = model->undoStack()->count();
    const QPoint from = centreOf("U");
    // From level with the parent to its right side and back: nothing to mirror.
    pressAndMove(from, {200, 0}, 10);
    EXPECT_EQ(model->undoStack()->count(), stepsBefore);
    release(from + QPoint(200, 0));
    EXPECT_EQ(model->undoStack()->count(), stepsBefore + 1);
    EXPECT_EQ(position("U"), (Point{200, 150}));
    EXPECT_FALSE(stored("U").children && !stored("U").children->isEmpty());
}

TEST_F(TopicDraggingTest, ALostGrabCommitsAndTheNextDragStartsFresh)
{
    select({"R1"});
    const QPoint from = centreOf("R1");
    pressAndMove(from, {-400, 0}, 20);
    EXPECT_EQ(position("R1a"), (Point{-150, 0}));
    // The release went to another window: the next move comes without the
    // button, and the move ends where it is.
    const QPointF last = from + QPoint(-400, 0);
    QMouseEvent buttonless(QEvent::MouseMove, last, view->viewport()->mapToGlobal(last), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &buttonless);
    EXPECT_FALSE(canvas->isDragging());
    EXPECT_EQ(position("R1"), (Point{-140, -70}));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, from + QPoint(-400, 0));
    QTest::qWait(kSettleMs);

    // The next drag judges sides from where the topic now is.
    const QPoint again = centreOf("R1");
    pressAndMove(again, {400, 0}, 20);
    release(again + QPoint(400, 0));
    EXPECT_EQ(position("R1"), (Point{260, -70}));
    EXPECT_EQ(position("R1a"), (Point{150, 0}));
}

TEST_F(TopicDraggingTest, AJustAddedSelectedTopicDragsAtOnce)
{
    // Selected before its view exists, as a new topic is.
    canvas->setSelection(ids({"N"}));
    Document document = model->document();
    (*document.contents->topics)[0].children->append(topic("N", "C", {0, -200}));
    model->replaceDocument(document);
    ASSERT_TRUE(QTest::qWaitFor([this] { return canvas->items().size() == kShownTopics + 2; }));
    const QPoint from = centreOf("N");
    pressAndMove(from, {50, 0});
    EXPECT_TRUE(canvas->isDragging());
    release(from + QPoint(50, 0));
    EXPECT_EQ(position("N"), (Point{50, -200}));
}

} // namespace
