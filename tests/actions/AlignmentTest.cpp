/*
 * Checks alignment on a small model and canvas, calling alignSelectedTopics() directly. The
 * fixture places topics of known size; each test selects some of them, aligns them and compares
 * the positions in the document, with the undo stack showing how many steps were made. Positions
 * are topic centres, so an expected value is an edge plus or minus half the topic's size.
 */
#include "ActionFixture.h"

#include "actions/TopicAlignment.h"

namespace corvantis::testing {
namespace {

// Two root topics: A at (-100, 0) drawn 80 x 40, B at (50, 30) drawn 120 x 40.
// Their common rectangle spans x from -140 to 110 and y from -20 to 50.
class AlignmentTest : public ::testing::Test
{
protected:
    AlignmentTest()
    {
        Document document = Document::makeNew();
        Topic a = topicNamed("A");
        a.position = Point{-100, 0};
        Topic b = topicNamed("B");
        b.position = Point{50, 30};
        // C is given no position and is selected only in the test about that case.
        Topic c = topicNamed("C");
        document.contents->topics = QList<Topic>{a, b, c};
        model = std::make_unique<DocumentModel>(document);
        context = std::make_unique<WindowContext>(model.get(), &canvas);
        canvas.setItems(flattenCanvasItems(
            *model, {{"A", frame(0, 0, 80, 40)}, {"B", frame(0, 0, 120, 40)}, {"C", frame(0, 0, 400, 200)}}));
    }

    std::optional<Point> position(int index) const { return (*model->document().contents->topics)[index].position; }

    // Members are destroyed in reverse order, so the context goes before the canvas and the model
    // it was given pointers to.
    std::unique_ptr<DocumentModel> model;
    Canvas canvas;
    std::unique_ptr<WindowContext> context;
};

TEST_F(AlignmentTest, LinesTwoRootTopicsUpOnEachEdgeOfTheirRectangle)
{
    struct Case
    {
        AlignmentEdge edge;
        Point a;
        Point b;
    };
    // With the rectangle's left edge at -140, A (80 wide) goes to -140 + 40 = -100 and B (120
    // wide) to -140 + 60 = -80. The center case puts both at the middle, (-140 + 110) / 2 = -15.
    const Case cases[] = {
        {AlignmentEdge::left, {-100, 0}, {-80, 30}},  {AlignmentEdge::center, {-15, 0}, {-15, 30}},
        {AlignmentEdge::right, {70, 0}, {50, 30}},    {AlignmentEdge::top, {-100, 0}, {50, 0}},
        {AlignmentEdge::middle, {-100, 15}, {50, 15}}, {AlignmentEdge::bottom, {-100, 30}, {50, 30}},
    };
    canvas.setSelection({"A", "B"});
    for (const Case &test : cases) {
        alignSelectedTopics(*context, test.edge, QStringLiteral("Align"));
        EXPECT_EQ(position(0), test.a) << int(test.edge);
        EXPECT_EQ(position(1), test.b) << int(test.edge);
        // Every case starts from the same positions.
        model->undoStack()->undo();
    }
}

TEST_F(AlignmentTest, ATopicWithoutPositionStaysButWidensTheRectangle)
{
    canvas.setSelection({"A", "B", "C"});

    alignSelectedTopics(*context, AlignmentEdge::left, QStringLiteral("Align"));

    // C is taken as centred on (0, 0): the rectangle starts at x = -200.
    EXPECT_EQ(position(0), (Point{-160, 0}));
    // Half the width is added to that edge: -200 + 40 = -160 for A above and -200 + 60 = -140 for
    // B here.
    EXPECT_EQ(position(1), (Point{-140, 30}));
    EXPECT_FALSE(position(2));
    EXPECT_EQ(model->undoStack()->count(), 1);
}

TEST_F(AlignmentTest, ASingleLiveTopicStaysWhereItIs)
{
    canvas.setSelection({"B"});
    const Document before = model->document();

    alignSelectedTopics(*context, AlignmentEdge::right, QStringLiteral("Align"));

    EXPECT_TRUE(model->document() == before);
    // An alignment that moves nothing must not leave an empty step to undo.
    EXPECT_EQ(model->undoStack()->count(), 0);
}

} // namespace
} // namespace corvantis::testing
