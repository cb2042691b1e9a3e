/*
 * Drives a canvas view with simulated mouse and keyboard events and checks how presses change the
 * selection. The state under test is shared: a press changes the selection held by the canvas, and
 * the tint of the topic items follows one turn of the event loop later. For that reason the tests
 * call settle() between setting a selection and reading the tint or pressing again. Several tests
 * also follow label editing, which a press on another topic or on empty canvas has to end without
 * losing the typed text.
 */
#include "canvas/interaction/InteractionFixture.h"

#include "canvas/view/CanvasColors.h"
#include "canvas/interaction/CanvasItemSelection.h"
#include "canvas/view/LabelEditor.h"
#include "canvas/interaction/RubberBandItem.h"
#include "canvas/view/TopicItem.h"

#include <QGraphicsScene>
#include <QImage>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

// The canvas of a window, with press selection attached as the window does.
class CanvasItemSelectionTest : public InteractionFixture
{
protected:
    // The base class has to run first, because the view and the context passed on here come from
    // it.
    void SetUp() override
    {
        InteractionFixture::SetUp();
        selection = new CanvasItemSelection(view, context.get());
    }

    // Sends a complete click, press and release, to the centre of the topic. Tests that need the
    // state in between send the two events themselves.
    void press(const QString &identifier, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(viewport(), Qt::LeftButton, modifiers, at(frame(identifier).center()));
    }

    // The selection reaches the tint one turn later.
    void settle() { QTest::qWait(20); }

    // The topic must be visible on the canvas, since the item is used without a null check.
    bool tinted(const char *identifier) const { return view->topicItem(QString::fromLatin1(identifier))->isSelectionTinted(); }

    // Looks through the scene by type, so a band is found wherever it lies.
    bool bandShown() const
    {
        for (QGraphicsItem *item : view->scene()->items()) {
            if (dynamic_cast<RubberBandItem *>(item))
                return true;
        }
        return false;
    }

    // A point inside the band that frames the topic's box.
    QPoint inBand(const QString &identifier) const
    {
        const QRectF box = frame(identifier);
        // Three units left of the box, at half its height: outside the topic itself but still on
        // the frame that carries the tint.
        return at(QPointF(box.left() - 3, box.center().y()));
    }

    CanvasItemSelection *selection = nullptr;
};

TEST_F(CanvasItemSelectionTest, PressMakesAnUnselectedTopicTheOnlySelected)
{
    QTest::mousePress(viewport(), Qt::LeftButton, {}, at(frame("L").center()));
    // At the press already, before the button comes up.
    EXPECT_EQ(canvas->selection(), ids({"L"}));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(frame("L").center()));

    canvas->setSelection(ids({"L", "R1", "U"}));
    settle();
    press("F");
    EXPECT_EQ(canvas->selection(), ids({"F"}));
}

TEST_F(CanvasItemSelectionTest, PressOnASelectedTopicChangesNothing)
{
    // Two topics are selected, so a press that reduced the selection to R1 would be noticed.
    canvas->setSelection(ids({"L", "R1"}));
    beginLabelEditing();
    settle();
    press("R1");
    EXPECT_EQ(canvas->selection(), ids({"L", "R1"}));
    EXPECT_TRUE(isEditingLabel());
    EXPECT_TRUE(canvas->isEditing());
    EXPECT_TRUE(view->topicItem("R1")->isEditingLabel());
}

TEST_F(CanvasItemSelectionTest, PressOnAnotherTopicEndsLabelEditingAndKeepsTheText)
{
    canvas->setSelection(ids({"R1"}));
    beginLabelEditing();
    settle();
    LabelEditor *editor = view->topicItem("R1")->labelEditor();
    ASSERT_TRUE(editor);
    // Clears the old label first, so the typed text becomes the whole label and is not added to
    // it.
    editor->replaceText(QString());
    QTest::keyClicks(view, "Renamed");
    press("U");
    EXPECT_EQ(canvas->selection(), ids({"U"}));
    EXPECT_FALSE(isEditingLabel());
    EXPECT_FALSE(canvas->isEditing());
    // Child 1 of the first root is R1. The text has to reach the model although the editing was
    // ended by a press elsewhere and not confirmed.
    EXPECT_EQ(model->document().contents->topics->first().children->at(1).label, QStringLiteral("Renamed"));
}

// Shift and Ctrl toggle the pressed topic in the selection; Meta adds
// nothing: a Meta press is an ordinary press.
TEST_F(CanvasItemSelectionTest, ShiftAndCtrlToggleOtherModifiersDoNot)
{
    for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                            Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        // Each round starts from L and R1. Pressing R1 takes it out and leaves L, then pressing U
        // adds it and gives L and U.
        canvas->setSelection(ids({"L", "R1"}));
        settle();
        press("R1", modifiers);
        EXPECT_EQ(canvas->selection(), ids({"L"})) << int(modifiers);
        press("U", modifiers);
        EXPECT_EQ(canvas->selection(), ids({"L", "U"})) << int(modifiers);
    }
    canvas->setSelection(ids({"L", "R1"}));
    settle();
    // R1 is already selected, so as with an ordinary press nothing changes. The press on U then
    // replaces the whole selection.
    press("R1", Qt::MetaModifier);
    EXPECT_EQ(canvas->selection(), ids({"L", "R1"}));
    press("U", Qt::MetaModifier);
    EXPECT_EQ(canvas->selection(), ids({"U"}));
}

TEST_F(CanvasItemSelectionTest, DragFromATopicSelectsItAndDrawsNoBand)
{
    canvas->setSelection(ids({"R1"}));
    settle();
    const QPointF start = frame("C").center();
    const QPointF end = start + QPointF(-180, 220);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, at(start));
    // Moves in two steps while the button is down, as a real drag does, halfway first and then to
    // the end.
    QTest::mouseMove(viewport(), at((start + end) / 2));
    QTest::mouseMove(viewport(), at(end));
    // Checked before the release, while a band would still be on the screen.
    EXPECT_FALSE(bandShown());
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(end));
    EXPECT_EQ(canvas->selection(), ids({"C"}));
}

TEST_F(CanvasItemSelectionTest, DoubleClickOnAnUnselectedTopicSelectsItAndOpensItsEditor)
{
    canvas->setSelection(ids({"L"}));
    settle();
    doubleClick(frame("R1").center());
    EXPECT_EQ(canvas->selection(), ids({"R1"}));
    EXPECT_TRUE(isEditingLabel());
    EXPECT_TRUE(view->topicItem("R1")->labelEditor());
    // The topic selected before must not get an editor too.
    EXPECT_FALSE(view->topicItem("L")->labelEditor());
}

TEST_F(CanvasItemSelectionTest, TintFollowsTheSelectionOneTurnLate)
{
    // The pixel without any tint, needed both to compute the mixed colour and to check that the
    // tint disappears again.
    const QColor before = viewport()->grab().toImage().pixelColor(inBand("R1"));
    canvas->setSelection(ids({"R1", "U"}));
    // Read before the event loop has run, so the new selection cannot have reached the items yet.
    EXPECT_FALSE(tinted("R1"));
    settle();
    EXPECT_TRUE(tinted("R1"));
    EXPECT_TRUE(tinted("U"));
    EXPECT_FALSE(tinted("C"));
    EXPECT_EQ(selection->shownSelection(), ids({"R1", "U"}));

    // The band shows the accent at half strength over the background.
    const QColor shown = viewport()->grab().toImage().pixelColor(inBand("R1"));
    QColor expected = accentColor();
    // Half strength is the mean of the two channels: an accent of 0 over a ground of 255 gives
    // 127. The tolerance of 3 below allows for rounding.
    const auto mix = [](int accent, int ground) { return (accent + ground) / 2; };
    EXPECT_NEAR(shown.red(), mix(expected.red(), before.red()), 3);
    EXPECT_NEAR(shown.green(), mix(expected.green(), before.green()), 3);
    EXPECT_NEAR(shown.blue(), mix(expected.blue(), before.blue()), 3);

    canvas->setSelection(ids({"U"}));
    settle();
    EXPECT_FALSE(tinted("R1"));
    EXPECT_EQ(viewport()->grab().toImage().pixelColor(inBand("R1")), before);
}

TEST_F(CanvasItemSelectionTest, TopicShownAnewTakesTheTint)
{
    // R2a is selected while its parent is folded, so there is no item yet that could take the
    // tint.
    canvas->setSelection(ids({"R2a"}));
    settle();
    // Unfolding R2 shows R2a for the first time.
    Document document = model->document();
    (*(*document.contents->topics)[0].children)[2].fold = false;
    model->setDocument(document, QString());
    // The item appears some time after the document changes. Until it exists, tinted() may not be
    // called, which is why this wait comes first and is an assertion.
    ASSERT_TRUE(QTest::qWaitFor([this] { return view->topicItem("R2a") != nullptr; }));
    EXPECT_TRUE(QTest::qWaitFor([this] { return tinted("R2a"); }));
}

TEST_F(CanvasItemSelectionTest, ClickOnEmptyCanvasEndsTheEditingAPressBegan)
{
    doubleClick(frame("R1").center());
    ASSERT_TRUE(view->topicItem("R1")->labelEditor());
    QTest::keyClicks(view, "!");
    // Longer than Qt's default double-click interval of 400 ms, so the click that follows counts
    // as a single click.
    QTest::qWait(500);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, at(frame("C").center() + QPointF(-200, 220)));
    EXPECT_TRUE(canvas->selection().isEmpty());
    EXPECT_FALSE(isEditingLabel());
    EXPECT_FALSE(view->topicItem("R1")->labelEditor());
    // The typed character was added to the old label, and it is stored even though the editing
    // ended with a click on empty canvas.
    EXPECT_EQ(model->document().contents->topics->first().children->at(1).label, QStringLiteral("R1!"));
}

} // namespace
