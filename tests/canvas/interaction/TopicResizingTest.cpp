/*
 * Checks how dragging an edge handle changes a topic's width, first through the plain function
 * resizedWidth, then through pointer gestures on a live canvas. The gesture tests follow one path:
 * select, take the handle's centre, press and move, compare the width on view, release, and
 * compare the width stored in the topic's style. Selection has to come first, because an
 * unselected topic has no handle to take hold of. Waits of kSettleMs stand where a changed
 * document must be laid out before it is measured again.
 */
#include "canvas/interaction/InteractionDragFixture.h"

#include "canvas/view/TopicLayout.h"

using namespace corvantis;
using namespace corvantis::testing;

namespace {

using Edge = ResizeHandle::Edge;

// The topic stays centred, so a travel counts at both edges: the width is the start plus or minus
// twice the travel, taken without its sign and then raised to the floor of 120.
TEST(ResizedWidth, FollowsTheHeldEdgeAndNeverGoesBelowTheSmallestWidth)
{
    struct Case
    {
        double start, travel;
        Edge edge;
        double width;
    };
    // Leading 150 gives 200 - 300 = -100, mirrored to 100 and raised to 120; leading 250 gives
    // -300, mirrored to 300. Trailing 1000 gives 2200, so a drag has no upper limit here.
    const Case cases[] = {
        {200, 10, Edge::trailing, 220},   {200, -10, Edge::leading, 220}, {200, -10, Edge::trailing, 180},
        {200, 10, Edge::leading, 180},    {200, 150, Edge::leading, 120}, {200, 250, Edge::leading, 300},
        {200, 1000, Edge::trailing, 2200}, {0, 0, Edge::trailing, 120},   {400, 0, Edge::leading, 400},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " " << c.travel);
        EXPECT_EQ(resizedWidth(c.start, c.travel, c.edge), c.width);
    }
}

class TopicResizingTest : public InteractionDragFixture
{
protected:
    // Empty when the topic shows no handle, which lets the tests use the result directly as a
    // condition.
    std::optional<ResizeHandle> handle(const char *name, Edge edge) const
    {
        return resizing->handle(QString::fromLatin1(name), edge);
    }

    // Dereferences the handle unchecked, so the topic must be showing its handles when this is
    // called.
    QPoint handleCentre(const char *name, Edge edge) const { return at(handle(name, edge)->centre); }

    // The width on view, which runs ahead of the document while a drag is under way.
    double outerWidth(const char *name) const
    {
        return view->topicItem(QString::fromLatin1(name))->topicLayout().outer.width();
    }

    // The width in the document. A topic without a style and a style without a width both give
    // nullopt, so a test that cares about the difference must look at the style itself.
    std::optional<double> storedWidth(const char *name) const
    {
        const Topic t = stored(QString::fromLatin1(name));
        return t.style ? t.style->maxLayoutWidth : std::nullopt;
    }
};

TEST_F(TopicResizingTest, HandlesShowOnlyOnSelectedTopicsThatAreNotEdited)
{
    EXPECT_FALSE(handle("L", Edge::leading));
    select({"L", "U"});
    // Asserted rather than expected, because the lines below dereference these handles.
    ASSERT_TRUE(handle("L", Edge::leading));
    ASSERT_TRUE(handle("U", Edge::trailing));
    // Centred on the edges of the selection band.
    const QRectF box = frame("L");
    EXPECT_NEAR(handle("L", Edge::leading)->centre.x(), box.left() - topic_metrics::selectionPadding, 1e-9);
    EXPECT_NEAR(handle("L", Edge::trailing)->centre.x(), box.right() + topic_metrics::selectionPadding, 1e-9);

    select({"U"});
    EXPECT_FALSE(handle("L", Edge::leading));
    beginLabelEditing();
    // Runs the event loop for a moment so that the start of editing can take effect before the
    // handle is looked up.
    QTest::qWait(20);
    EXPECT_FALSE(handle("U", Edge::leading));
}

TEST_F(TopicResizingTest, TheTrailingHandleWidensByTwiceItsTravelAndStoresOnRelease)
{
    select({"R1"});
    const double start = outerWidth("R1");
    const int stepsBefore = model->undoStack()->count();
    // Taken before the press, since the handle moves along with the edge; the release point is
    // reckoned from this fixed start.
    const QPoint from = handleCentre("R1", Edge::trailing);

    // Only the 10 across counts, giving 2 * 10 = 20 more width; the 25 down must change neither
    // width nor position.
    pressAndMove(from, {10, 25});
    EXPECT_TRUE(canvas->isResizing());
    EXPECT_FALSE(canvas->isDragging());
    // The other handle gives way; the view shows the width, the document not yet.
    EXPECT_EQ(handle("R1", Edge::leading)->opacity, 0);
    EXPECT_EQ(outerWidth("R1"), start + 20);
    EXPECT_EQ(storedWidth("R1"), std::nullopt);
    release(from + QPoint(10, 25));

    EXPECT_FALSE(canvas->isResizing());
    EXPECT_EQ(storedWidth("R1"), start + 20);
    // Only the width changed: no move, no new selection.
    EXPECT_EQ(position("R1"), (Point{260, -70}));
    EXPECT_EQ(canvas->selection(), ids({"R1"}));
    // The whole gesture is one undo step, however many moves it was made of.
    ASSERT_EQ(model->undoStack()->count(), stepsBefore + 1);
    QTest::qWait(kSettleMs);
    EXPECT_EQ(outerWidth("R1"), start + 20);
    model->undoStack()->undo();
    // Undo brings back the absence of a width, not the number the topic happened to be laid out
    // with.
    EXPECT_EQ(storedWidth("R1"), std::nullopt);
}

TEST_F(TopicResizingTest, TheLeadingHandleNarrowsTowardsTheCentreDownToTheSmallestWidth)
{
    select({"R1"});
    const QPoint from = handleCentre("R1", Edge::leading);
    pressAndMove(from, {5, 0}, 1);
    release(from + QPoint(5, 0));
    // Dragged past the far edge, the topic grows again; here it stops at the floor.
    QTest::qWait(kSettleMs);
    // Read again because the first drag moved the edge. This second drag takes 2 * 40 = 80 off the
    // width: enough to pass the floor, not enough for the mirrored width to rise above it.
    const QPoint again = handleCentre("R1", Edge::leading);
    pressAndMove(again, {40, 0}, 2);
    release(again + QPoint(40, 0));
    EXPECT_EQ(storedWidth("R1"), topic_metrics::minWidth);
}

TEST_F(TopicResizingTest, ATopicWithoutAStyleKeepsItsWidthInANewStyle)
{
    Document document = model->document();
    (*(*document.contents->topics)[0].children)[3].style.reset();
    model->replaceDocument(document);
    QTest::qWait(kSettleMs);
    select({"U"});
    // The premise of the test: there is no style yet for the width to go into.
    ASSERT_FALSE(stored("U").style);
    const double start = outerWidth("U");
    const QPoint from = handleCentre("U", Edge::leading);
    pressAndMove(from, {-30, 0});
    release(from + QPoint(-30, 0));
    const Topic u = stored("U");
    ASSERT_TRUE(u.style);
    // Comparing whole styles shows that the new style holds the width and nothing else; 30
    // outwards on the leading edge adds 60.
    TopicStyle expected;
    expected.maxLayoutWidth = start + 60;
    EXPECT_EQ(*u.style, expected);
}

TEST_F(TopicResizingTest, AtZoomTwoTheWidthFollowsThePointerAndHandlesKeepTheirSize)
{
    select({"R1"});
    const auto onScreen = [this] { return view->mapFromScene(handle("R1", Edge::trailing)->rect()).boundingRect(); };
    const QRectF handleOnScreen = onScreen();
    setZoom(2);
    const double start = outerWidth("R1");
    // Read after setZoom, because zooming moves the handle to other pixels.
    const QPoint from = handleCentre("R1", Edge::trailing);
    EXPECT_EQ(onScreen().size(), handleOnScreen.size());
    pressAndMove(from, {20, 0});
    release(from + QPoint(20, 0));
    // 20 pixels at zoom 2 are 10 of the map's units at each edge.
    EXPECT_EQ(storedWidth("R1"), start + 20);
}

TEST_F(TopicResizingTest, ATopicSmallerOnScreenThanAHandleShowsNone)
{
    select({"R1"});
    setZoom(0.25);
    // Guards the premise; without it the missing handle below would prove nothing about size.
    ASSERT_LT(frame("R1").height(), ResizeHandlesItem::kSide);
    EXPECT_FALSE(handle("R1", Edge::leading));
    // The topic is still marked as selected, so the handle is not missing for lack of a selection.
    EXPECT_TRUE(view->topicItem(QStringLiteral("R1"))->isSelectionTinted());
    setZoom(1);
    EXPECT_TRUE(handle("R1", Edge::leading));
}

TEST_F(TopicResizingTest, NoHandlesWhileTheTopicMoves)
{
    select({"R1"});
    // Pressing on the centre instead of a handle starts a move rather than a resize.
    const QPoint from = centreOf("R1");
    pressAndMove(from, {30, 0});
    EXPECT_FALSE(handle("R1", Edge::leading));
    release(from + QPoint(30, 0));
    EXPECT_TRUE(handle("R1", Edge::leading));
}

} // namespace

namespace {

// A resize undone leaves the topic at its natural width again: laid out as
// wide as its label wants, never below the smallest or above the largest
// width, for a short and for a long label alike.
TEST_F(TopicResizingTest, AnUndoneResizeGivesTheNaturalWidthBack)
{
    Document document = model->document();
    (*(*document.contents->topics)[0].children)[0].label = QStringLiteral("L");
    (*(*document.contents->topics)[0].children)[3].label = QString(200, QLatin1Char('w'));
    model->replaceDocument(document);
    QTest::qWait(kSettleMs);
    for (const char *name : {"L", "U"}) {
        SCOPED_TRACE(name);
        const double natural = outerWidth(name);
        EXPECT_GE(natural, topic_metrics::minWidth);
        EXPECT_LE(natural, topic_metrics::maxWidth);
        select({name});
        const QPoint from = handleCentre(name, Edge::trailing);
        // Takes 140 off the width. L already sits at the smallest width and ends there again, yet
        // a width is stored all the same, which gives the undo below something to take back.
        pressAndMove(from, {-70, 0});
        release(from + QPoint(-70, 0));
        ASSERT_TRUE(storedWidth(name));
        model->undoStack()->undo();
        EXPECT_EQ(storedWidth(name), std::nullopt);
        QTest::qWait(kSettleMs);
        EXPECT_EQ(outerWidth(name), natural);
    }
    // The short label sits at the floor, the long one at the ceiling.
    EXPECT_EQ(outerWidth("L"), topic_metrics::minWidth);
    EXPECT_EQ(outerWidth("U"), topic_metrics::maxWidth);
}

} // namespace
