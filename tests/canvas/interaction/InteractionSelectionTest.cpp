/*
 * Drives the canvas with simulated mouse, touch, wheel and key input and checks what becomes of
 * the selection, the label editing and the zoom. Two plain tests pin down the arithmetic behind
 * the gestures, and the rest send events to a shown canvas from the shared fixture. Map points
 * pass through at() to become viewport pixels before they are sent. Zoom gestures reach the
 * document with a delay, so those tests wait kSettleMs before they read the stored value.
 */
#include "canvas/interaction/InteractionFixture.h"

#include "canvas/interaction/CanvasGestureRules.h"
#include "canvas/interaction/CanvasSelectionAndMagnification.h"
#include "canvas/view/LabelEditor.h"
#include "canvas/view/TopicItem.h"

#include <QKeyEvent>
#include <QScreen>
#include <QWheelEvent>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

class InteractionSelection : public InteractionFixture
{
protected:
    // A band from above-right of R2's column down to below-left, meeting R1
    // and R2 but no other topic; corners on empty canvas.
    QPointF bandCornerA() const { return QPointF(frame("R1").right() + 40, frame("R1").top() - 20); }
    QPointF bandCornerB() const { return QPointF(frame("R1").center().x(), frame("R2").bottom() + 20); }

    // Sends one event per notch, and the sign of notches gives the direction: wheel(-200) is 200
    // events with an angle delta of -120 each. The events are delivered before the call returns,
    // but the zoom they cause is stored later.
    void wheel(int notches, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        const QPointF position(viewport()->width() / 2.0, viewport()->height() / 2.0);
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent event(position, viewport()->mapToGlobal(position), QPoint(), QPoint(0, notches > 0 ? 120 : -120),
                              Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(viewport(), &event);
        }
    }
};

TEST(CanvasGestureRules, ZoomToggleAndPinchClamp)
{
    // Zoom 1 is the one value here that toggles to 0.25. The others all go back to 1, 0.25
    // included, so two toggles from 1 end where they began.
    EXPECT_EQ(toggledZoom(1), 0.25);
    for (double zoom : {0.25, 0.5, 2.0, 6.0})
        EXPECT_EQ(toggledZoom(zoom), 1);
    // The product is held between 0.1 and 6: 3 * 3 = 9 gives 6, 0.1 * 0.5 = 0.05 gives 0.1, and 2
    // * 1.5 = 3 passes unchanged.
    EXPECT_EQ(magnifiedZoom(3, 3), 6);
    EXPECT_EQ(magnifiedZoom(0.1, 0.5), 0.1);
    EXPECT_EQ(magnifiedZoom(2, 1.5), 3);
}

TEST(CanvasGestureRules, BandMeetsFramesInAnyDirection)
{
    QList<CanvasItem> items;
    for (auto [id, rect] : {std::pair{"A", QRectF(0, 0, 10, 10)}, std::pair{"B", QRectF(50, 50, 10, 10)}}) {
        CanvasItemProxy proxy;
        proxy.topic.identifier = QString::fromLatin1(id);
        items.append(CanvasItem(TopicBinding(), Rect::fromQRectF(rect), proxy));
    }
    // This item gets no identifier. It lies inside the bands below, yet the expected set holds
    // just A and B, so such an item has to be skipped.
    items.append(CanvasItem(TopicBinding(), Rect::fromQRectF(QRectF(5, 5, 10, 10)), CanvasItemProxy()));
    const QSet<QString> both{"A", "B"};
    EXPECT_EQ(identifiersInBand(items, QRectF(QPointF(5, 5), QPointF(55, 55))), both);
    // Dragging up and to the left gives a rectangle of width -50 and height -50, which must meet
    // the same frames as its normalized form.
    EXPECT_EQ(identifiersInBand(items, QRectF(QPointF(55, 55), QPointF(5, 5))), both);
    EXPECT_EQ(identifiersInBand(items, QRectF(QPointF(55, 5), QPointF(5, 55))), both);
    // This band crosses A at y = 5 but has height 0, and a band without area meets nothing. The
    // next line is the same case with width 0.
    EXPECT_TRUE(identifiersInBand(items, QRectF(QPointF(0, 5), QPointF(60, 5))).isEmpty());
    EXPECT_TRUE(identifiersInBand(items, QRectF(QPointF(5, 0), QPointF(5, 60))).isEmpty());
}

TEST_F(InteractionSelection, BandSelectsTheTopicsItMeetsEitherWay)
{
    drag(bandCornerA(), bandCornerB());
    EXPECT_EQ(canvas->selection(), ids({"R1", "R2"}));

    canvas->setSelection({});
    // The same band drawn from the other corner, starting from an empty selection so that the
    // first drag's result cannot pass for this one.
    drag(bandCornerB(), bandCornerA());
    EXPECT_EQ(canvas->selection(), ids({"R1", "R2"}));
}

TEST_F(InteractionSelection, TouchDrawsABandAndATapClears)
{
    QPointingDevice *device = QTest::createTouchDevice();
    // Touches find their window on the screen: a band over L, near the
    // window's left edge.
    const QPoint from = at(QPointF(frame("L").center().x(), frame("L").top() - 30));
    const QPoint to = at(QPointF(frame("L").right() + 40, frame("L").bottom() + 30));
    for (const QPoint &point : {from, to})
        ASSERT_TRUE(window->screen()->geometry().contains(viewport()->mapToGlobal(point)));
    // Each touchEvent() call returns a temporary sequence that sends its points when the statement
    // ends, so press, moves and release arrive as four separate events.
    QTest::touchEvent(viewport(), device).press(0, from);
    QTest::touchEvent(viewport(), device).move(0, (from + to) / 2);
    QTest::touchEvent(viewport(), device).move(0, to);
    QTest::touchEvent(viewport(), device).release(0, to);
    EXPECT_EQ(canvas->selection(), ids({"L"}));

    // Press and release at one point, with no move between them, make a tap. The point is above L
    // on empty canvas.
    QTest::touchEvent(viewport(), device).press(0, from);
    QTest::touchEvent(viewport(), device).release(0, from);
    EXPECT_TRUE(canvas->selection().isEmpty());
}

TEST_F(InteractionSelection, BandOverASelectionClearsItFirstAndEndsEditing)
{
    canvas->setSelection(ids({"L", "C"}));
    beginLabelEditing();
    QTest::mousePress(viewport(), Qt::LeftButton, {}, at(bandCornerA()));
    // A move of 5 pixels each way is enough to begin the band. The old selection and the edit must
    // be gone here already, before the band has reached a topic.
    QTest::mouseMove(viewport(), at(bandCornerA() + QPointF(-5, 5)));
    EXPECT_TRUE(canvas->selection().isEmpty());
    EXPECT_FALSE(isEditingLabel());
    EXPECT_FALSE(canvas->isEditing());
    QTest::mouseMove(viewport(), at(bandCornerB()));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(bandCornerB()));
    // Replaced, not extended.
    EXPECT_EQ(canvas->selection(), ids({"R1", "R2"}));
}

TEST_F(InteractionSelection, FlatBandOnlyClears)
{
    canvas->setSelection(ids({"C"}));
    const QPointF start = bandCornerA();
    // The first band has width 0 and has to clear C. The second has height 0 and must leave the
    // selection empty.
    drag(start, start + QPointF(0, 300));
    EXPECT_TRUE(canvas->selection().isEmpty());
    drag(start, start - QPointF(300, 0));
    EXPECT_TRUE(canvas->selection().isEmpty());
}

TEST_F(InteractionSelection, PressOnATopicNeverStartsABand)
{
    canvas->setSelection(ids({"L"}));
    // The drag ends where a band would end, so a band started from C would have replaced L in the
    // selection.
    drag(frame("C").center(), bandCornerB());
    EXPECT_EQ(canvas->selection(), ids({"L"}));
}

TEST_F(InteractionSelection, ClickOnEmptyCanvasClearsAndEndsEditing)
{
    canvas->setSelection(ids({"R1"}));
    beginLabelEditing();
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, at(bandCornerA()));
    EXPECT_TRUE(canvas->selection().isEmpty());
    EXPECT_FALSE(isEditingLabel());
    EXPECT_FALSE(canvas->isEditing());

    // A click on a topic is the topic's.
    canvas->setSelection(ids({"R1"}));
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, at(frame("L").center()));
    EXPECT_EQ(canvas->selection(), ids({"R1"}));
}

TEST_F(InteractionSelection, DoubleClickTogglesZoomOnlyWithNothingSelected)
{
    doubleClick(bandCornerA());
    EXPECT_EQ(zoom(), 0.25);
    QTest::qWait(kSettleMs);
    doubleClick(bandCornerA());
    EXPECT_EQ(zoom(), 1.0);
    QTest::qWait(kSettleMs);

    // With a selection the first click clears it and the zoom stays.
    canvas->setSelection(ids({"R1"}));
    // The toggle depends on the selection as it was before the first click. Judged at the second
    // click, when nothing is selected any more, the zoom would jump to 0.25.
    doubleClick(bandCornerA());
    EXPECT_EQ(zoom(), 1.0);
    EXPECT_TRUE(canvas->selection().isEmpty());
}

TEST_F(InteractionSelection, DoubleClickOnATopicEditsItsLabelAndKeepsTheZoom)
{
    canvas->setSelection(ids({"R1"}));
    doubleClick(frame("R1").center());
    EXPECT_TRUE(isEditingLabel());
    EXPECT_TRUE(canvas->isEditing());
    EXPECT_EQ(canvas->selection(), ids({"R1"}));
    EXPECT_EQ(zoom(), 1.0);
}

TEST_F(InteractionSelection, DoubleClickWithoutAViewStateWritesNothing)
{
    Document document = model->document();
    document.viewState.reset();
    model->setDocument(document);
    QTest::qWait(kSettleMs);
    // The zoom is stored in the view state. This double click would normally write 0.25, but it
    // must not create a view state to hold it.
    doubleClick(bandCornerA());
    EXPECT_FALSE(model->document().viewState.has_value());
}

TEST_F(InteractionSelection, CtrlWheelZoomsWithinTheTable)
{
    wheel(3);
    // The zoom is written once the wheel rests.
    EXPECT_EQ(zoom(), 1.0);
    // While the wheel turns, the change lives in the live magnification and the stored zoom stays
    // at 1.
    EXPECT_GT(interaction->selectionAndMagnification()->liveMagnification(), 1);
    QTest::qWait(kSettleMs);
    EXPECT_GT(*zoom(), 1.5);
    // Once the zoom is stored, the live factor and the view's transform must be back to neutral,
    // or the same magnification would count twice.
    EXPECT_EQ(interaction->selectionAndMagnification()->liveMagnification(), 1);
    EXPECT_TRUE(view->transform().isIdentity());

    // Far more notches than needed, to run into the upper limit of 6 and then the lower limit of
    // 0.1.
    wheel(60);
    QTest::qWait(kSettleMs);
    EXPECT_EQ(zoom(), 6.0);
    wheel(-200);
    QTest::qWait(kSettleMs);
    EXPECT_EQ(zoom(), 0.1);

    // Without Ctrl the wheel scrolls.
    wheel(2, Qt::NoModifier);
    QTest::qWait(kSettleMs);
    EXPECT_EQ(zoom(), 0.1);
}

TEST_F(InteractionSelection, PinchZoomsWithinTheTable)
{
    QPointingDevice *device = QTest::createTouchDevice();
    const QPoint centre = viewport()->rect().center();
    // Two fingers move symmetrically about the centre of the viewport. The magnification comes
    // from the ratio of the gaps: 50 to 100 asks for a factor of 2.
    auto pinch = [&](int fromHalfGap, int toHalfGap) {
        QTest::touchEvent(viewport(), device)
            .press(0, centre - QPoint(fromHalfGap, 0))
            .press(1, centre + QPoint(fromHalfGap, 0));
        for (int step = 1; step <= 4; ++step) {
            // Integer steps that end exactly on the target: 50 to 100 goes through 62, 75, 87 and
            // 100.
            const int gap = fromHalfGap + (toHalfGap - fromHalfGap) * step / 4;
            QTest::touchEvent(viewport(), device).move(0, centre - QPoint(gap, 0)).move(1, centre + QPoint(gap, 0));
        }
        QTest::touchEvent(viewport(), device).release(0, centre - QPoint(toHalfGap, 0)).release(1, centre + QPoint(toHalfGap, 0));
        QTest::qWait(kSettleMs);
    };
    pinch(50, 100);
    ASSERT_TRUE(zoom());
    EXPECT_GT(*zoom(), 1.5);
    EXPECT_TRUE(view->transform().isIdentity());
    pinch(20, 300);
    pinch(20, 300);
    EXPECT_EQ(zoom(), 6.0);
    // One such pinch is a factor of 1/30, which takes 6 to 0.2 at the least, so a second is needed
    // to reach the limit of 0.1.
    pinch(300, 10);
    pinch(300, 10);
    EXPECT_EQ(zoom(), 0.1);
}

// One key, one action: the first Escape ends the editing, the next clears
// the selection.
TEST_F(InteractionSelection, EscapeEndsEditingThenClearsASelection)
{
    canvas->setSelection(ids({"R1", "L"}));
    beginLabelEditing();
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ(canvas->selection(), ids({"R1", "L"}));
    EXPECT_FALSE(isEditingLabel());
    EXPECT_FALSE(canvas->isEditing());
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_TRUE(canvas->selection().isEmpty());
}

TEST_F(InteractionSelection, EscapeWithNothingSelectedGoesOn)
{
    // Counts the Escape presses that reach the window. Returning false lets the event carry on, so
    // the spy does not alter what it observes.
    struct EscapeSpy : QObject
    {
        int seen = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
                ++seen;
            return false;
        }
    } spy;
    window->installEventFilter(&spy);
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ(spy.seen, 1);
    canvas->setSelection(ids({"R1"}));
    QTest::keyClick(view, Qt::Key_Escape);
    // With a topic selected, the canvas uses up the key to clear the selection, so the window sees
    // no second press.
    EXPECT_EQ(spy.seen, 1);
}

TEST_F(InteractionSelection, CtrlASelectsEveryTopic)
{
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    // R2a is not among them, because it is hidden under the folded R2.
    EXPECT_EQ(canvas->selection(), ids({"C", "L", "R1", "R2", "U", "F"}));
}

TEST_F(InteractionSelection, OpenLabelEditorKeepsCtrlAAndEscapeEndsIt)
{
    canvas->setSelection(ids({"R1"}));
    beginLabelEditing();
    // The editor appears some time after the editing flag is set, and keys sent to the view reach
    // it once it is the scene's focus item. Both waits have to come before the first key.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->topicItem("R1")->labelEditor() != nullptr; }));
    LabelEditor *editor = view->topicItem("R1")->labelEditor();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->scene()->focusItem() == editor; }));

    // Ctrl+A selects the label's text, not the topics.
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(editor->textCursor().selectedText(), "R1");
    EXPECT_EQ(canvas->selection(), ids({"R1"}));
    EXPECT_TRUE(isEditingLabel());

    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ(canvas->selection(), ids({"R1"}));
    EXPECT_FALSE(isEditingLabel());
    // Escape also removes the editor from its topic, so the local pointer is not used after this
    // key.
    EXPECT_EQ(view->topicItem("R1")->labelEditor(), nullptr);
}

} // namespace
