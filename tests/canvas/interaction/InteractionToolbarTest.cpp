/*
 * Checks the small button toolbars beside topics: when they are shown, on which side they sit, and
 * what pressing them does. Two plain tests cover the rules for visibility and placement, and the
 * others read the toolbars that the interaction layer derives from canvas state and the document.
 * Button presses are real mouse clicks at the button's centre, and their results are read back
 * from the document, the selection and the editing flags. Changes that arrive through the event
 * loop need a wait before they are checked.
 */
#include "canvas/interaction/InteractionFixture.h"

#include "canvas/interaction/TopicToolbarsItem.h"
#include "canvas/interaction/TopicToolbarLayer.h"
#include "canvas/view/CanvasViewGeometry.h"

using namespace corvantis;
using namespace corvantis::testing;

namespace {

class InteractionToolbar : public InteractionFixture
{
protected:
    // Empty when the topic has no toolbar at the moment. The toolbar is looked up anew on each
    // call, so a test sees the current state.
    std::optional<TopicToolbar> toolbar(const QString &identifier) const
    {
        return interaction->toolbars()->toolbar(identifier);
    }
    QRectF viewRect(const QString &identifier) const { return topicViewRect(item(identifier), view->zoom()); }
    // Needs a visible toolbar, as the optional is dereferenced without a check.
    QPoint buttonCentre(const QString &identifier) const { return at(toolbar(identifier)->buttonRect().center()); }
    void select(const QSet<QString> &selection)
    {
        canvas->setSelection(selection);
        // The toolbars follow the selection one turn later.
        QTest::qWait(20);
    }
    // Searches the document depth first, so it also finds topics that a fold keeps off the canvas.
    // Returns null for an unknown identifier. The tests look the topic up again after an edit
    // instead of keeping the pointer.
    const Topic *documentTopic(const QString &identifier) const
    {
        // The lambda calls itself through its own name, which needs the declared std::function
        // type; with auto the name could not be used inside its own initializer.
        std::function<const Topic *(const QList<Topic> &)> find = [&](const QList<Topic> &topics) -> const Topic * {
            for (const Topic &t : topics) {
                if (t.identifier == identifier)
                    return &t;
                if (t.children)
                    if (const Topic *found = find(*t.children))
                        return found;
            }
            return nullptr;
        };
        return find(*model->document().contents->topics);
    }
};

TEST(TopicToolbarRules, VisibilityMatrix)
{
    // The rows follow one rule: selected or folded, and none of editing, dragging or resizing. A
    // folded topic therefore shows its toolbar without being selected, but loses it during a
    // resize.
    struct Case { bool selected, folded, editing, dragging, resizing, shown; };
    const Case cases[] = {
        {true, false, false, false, false, true},
        {false, true, false, false, false, true},
        {true, true, false, false, false, true},
        {false, false, false, false, false, false},
        {true, false, false, true, false, false},
        {false, true, false, false, true, false},
        // The topic's own label is being edited.
        {true, false, true, false, false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isTopicToolbarShown(c.selected, c.folded, c.editing, c.dragging, c.resizing), c.shown)
            << c.selected << c.folded << c.editing << c.dragging << c.resizing;
}

TEST(TopicToolbarRules, SlotSitsOutsideTheTopicAwayFromItsParent)
{
    const QRectF topic(100, 50, 80, 40);
    // The topic spans x from 100 to 180. A slot 30 wide starts at 100 - 30 = 70 on the left and at
    // 180 on the right, and it takes the topic's height of 40.
    EXPECT_EQ(topicToolbarSlot(topic, CanvasItemLayout::beforeParent, 30), QRectF(70, 50, 30, 40));
    EXPECT_EQ(topicToolbarSlot(topic, CanvasItemLayout::afterParent, 30), QRectF(180, 50, 30, 40));
    EXPECT_EQ(topicToolbarSlot(topic, CanvasItemLayout::main, 30), QRectF(180, 50, 30, 40));
}

TEST_F(InteractionToolbar, ShownForSelectedAndFoldedTopics)
{
    EXPECT_FALSE(toolbar("C"));
    ASSERT_TRUE(toolbar("R2"));
    // R2 is folded, so it has a toolbar with nothing selected.
    EXPECT_EQ(toolbar("R2")->button, TopicToolbar::Button::unfold);

    select(ids({"C", "R2"}));
    ASSERT_TRUE(toolbar("C"));
    EXPECT_EQ(toolbar("C")->button, TopicToolbar::Button::addChild);
    // Being selected as well does not change R2's button: the fold decides over adding a child.
    EXPECT_EQ(toolbar("R2")->button, TopicToolbar::Button::unfold);

    // Dragging and resizing take effect at once, so no wait is needed here, unlike after a change
    // of selection.
    canvas->setDragging(true);
    EXPECT_FALSE(toolbar("C"));
    EXPECT_FALSE(toolbar("R2"));
    canvas->setDragging(false);
    canvas->setResizing(true);
    EXPECT_FALSE(toolbar("C"));
    canvas->setResizing(false);
    EXPECT_TRUE(toolbar("C"));

    // Hidden on the topics whose label is being edited.
    beginLabelEditing();
    EXPECT_FALSE(toolbar("C"));
    EXPECT_FALSE(toolbar("R2"));
}

TEST_F(InteractionToolbar, SitsAwayFromTheParent)
{
    select(ids({"L", "R1", "U", "C", "F"}));
    // Left of its parent: on the topic's left.
    EXPECT_EQ(toolbar("L")->slot.right(), viewRect("L").left());
    EXPECT_EQ(toolbar("R1")->slot.left(), viewRect("R1").right());
    // Level with its parent counts as left; root and floating topics get the right.
    EXPECT_EQ(toolbar("U")->slot.right(), viewRect("U").left());
    EXPECT_EQ(toolbar("C")->slot.left(), viewRect("C").right());
    EXPECT_EQ(toolbar("F")->slot.left(), viewRect("F").right());
    // As tall as the topic, centred on it.
    EXPECT_EQ(toolbar("R1")->slot.height(), viewRect("R1").height());
}

TEST_F(InteractionToolbar, SideIsWorkedOutAgainAfterADrag)
{
    select(ids({"R1"}));
    Topic moved = *documentTopic("R1");
    const Topic original = moved;
    // A negative x puts R1 on the other side of its parent C.
    moved.position = Point{-260, -70};
    item("R1").topic.set(moved);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame("R1").center().x() < frame("C").center().x(); }));
    // A move alone does not flip the side ...
    EXPECT_EQ(toolbar("R1")->slot.left(), viewRect("R1").right());
    // ... the end of a drag does.
    canvas->setDragging(true);
    // Switching the flag on and off is enough to stand for a whole drag, because the side is
    // worked out when dragging ends.
    canvas->setDragging(false);
    EXPECT_EQ(toolbar("R1")->slot.right(), viewRect("R1").left());
}

TEST_F(InteractionToolbar, SameSizeOnScreenAtAnyZoom)
{
    select(ids({"R1"}));
    for (double z : {0.5, 1.0, 2.0}) {
        setZoom(z);
        ASSERT_TRUE(toolbar("R1"));
        // The slot is given in scene coordinates that already include the zoom. Mapping it to the
        // viewport rounds to whole pixels, hence the tolerance of 1 on the width.
        const QRect onScreen = view->mapFromScene(toolbar("R1")->slot).boundingRect();
        EXPECT_NEAR(onScreen.width(), 31, 1) << z;
        EXPECT_EQ(toolbar("R1")->buttonRect().size(), QSizeF(24, 24)) << z;
        EXPECT_EQ(toolbar("R1")->slot.left(), viewRect("R1").right()) << z;
    }
}

TEST_F(InteractionToolbar, AddChildSelectsTheNewTopicAndOpensItsLabelLater)
{
    select(ids({"R1"}));
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, buttonCentre("R1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return documentTopic("R1")->children && !documentTopic("R1")->children->isEmpty(); }, 500));
    // A copy, because the checks below outlast later changes to the document. The new topic is
    // expected at the end of the list.
    const Topic child = documentTopic("R1")->children->constLast();
    EXPECT_EQ(child.parentIdentifier, QString("R1"));
    EXPECT_EQ(canvas->selection(), QSet<QString>{*child.identifier});
    // Not yet: the label opens 200 ms after the press.
    EXPECT_FALSE(isEditingLabel());
    // The limit of 500 ms leaves ample room for the 200 ms delay.
    EXPECT_TRUE(QTest::qWaitFor([&] { return isEditingLabel() && canvas->isEditing(); }, 500));
    // The press was the toolbar's: no band, no clearing.
    EXPECT_EQ(canvas->selection(), QSet<QString>{*child.identifier});
}

TEST_F(InteractionToolbar, AddChildForATopicOffTheCanvasChangesNothing)
{
    select(ids({"R1"}));
    const int steps = model->undoStack()->count();
    // R2a is in the document, but its parent R2 is folded, so the canvas has no item for it.
    TopicToolbarLayer::addChild(*context, "R2a");
    // Longer than the delay before a label opens, so an edit that was wrongly scheduled would show
    // up in the checks below.
    QTest::qWait(300);
    EXPECT_EQ(model->undoStack()->count(), steps);
    EXPECT_EQ(canvas->selection(), ids({"R1"}));
    EXPECT_FALSE(isEditingLabel());
}

TEST_F(InteractionToolbar, FoldButtonUnfolds)
{
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, buttonCentre("R2"));
    // fold is optional, and an empty optional does not equal false. The wait therefore ends when
    // the flag is present and false, not when it has been removed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return documentTopic("R2")->fold == false; }, 500));
    // Unfolding brings the hidden R2a onto the canvas, hence one item more.
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas->items().size() == kShownTopics + 1; }));
    // Unselected and unfolded: no toolbar left.
    EXPECT_FALSE(toolbar("R2"));

    // An absent flag stays absent.
    Topic r2 = *documentTopic("R2");
    r2.fold.reset();
    item("R2").topic.set(r2);
    QTest::qWait(50);
    // Toggling works on a flag that is present. With none, the topic must not gain one, neither
    // true nor false.
    TopicToolbarLayer::toggleFold(*context, "R2");
    EXPECT_FALSE(documentTopic("R2")->fold.has_value());
}

} // namespace
