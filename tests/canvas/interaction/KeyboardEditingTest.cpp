/*
 * Checks the keys that edit the map: Tab adds a child, Backspace and Delete remove topics, and
 * during an edit the keys belong to the label editor. Each test selects topics, sends keys to the
 * view and compares the document, the selection and the undo stack. The commands change the
 * document at once, while a new topic's label opens after a delay, so tests either wait for the
 * editor or let that time pass to show that nothing opens.
 */
#include "canvas/state/CommandFixture.h"
#include "canvas/interaction/KeyboardFixture.h"

#include "canvas/view/TopicItem.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QSignalSpy>

namespace corvantis::testing {
namespace {

class KeyboardEditingTest : public KeyboardFixture
{
protected:
    // Searches the current document from its roots; null means the topic is not there.
    const Topic *find(const QString &identifier) const { return findTopic(roots(), identifier); }

    // An unknown topic and a topic without children both give an empty list. Where the difference
    // matters, the tests ask find() as well.
    QStringList childrenOf(const QString &identifier) const
    {
        const Topic *parent = find(identifier);
        return parent && parent->children ? identifiersOf(*parent->children) : QStringList();
    }

    // Any focused item in the scene counts, not a particular topic's editor.
    bool editorHasFocus() const { return view->scene()->focusItem() != nullptr; }
};

TEST_F(KeyboardEditingTest, TabAddsTheLastChildAndOpensItsLabelLater)
{
    select({"R1"});
    QElapsedTimer clock;
    clock.start();
    press(Qt::Key_Tab);

    const QStringList children = childrenOf("R1");
    // Checked with no wait after the key: the child is in the document as soon as the press
    // returns, after the two that R1 had.
    ASSERT_EQ(children.size(), 3);
    EXPECT_EQ(children.mid(0, 2), (QStringList{"R1a", "R1b"}));
    const QString added = children.last();
    EXPECT_EQ(find(added)->parentIdentifier, "R1");
    EXPECT_EQ(selected(), QStringList{added});
    EXPECT_EQ(undoStack().count(), 1);
    EXPECT_FALSE(canvas->isEditing());
    EXPECT_FALSE(isEditingLabel());

    ASSERT_TRUE(QTest::qWaitFor([this] { return isEditingLabel() && editorHasFocus(); }, 2000));
    EXPECT_TRUE(canvas->isEditing());
    // The clock was started before the key press, so it covers the whole delay. The lower bound
    // shows that the label did not open straight away.
    EXPECT_GE(clock.elapsed(), 190);
    EXPECT_NE(view->topicItem(added), nullptr);
}

// A new child beyond the window's edge, outside the map as it was, comes
// into view when its label opens, and stays there while its text grows.
TEST_F(KeyboardEditingTest, TheEditedTopicIsKeptInView)
{
    window->resize(500, 400);
    // The view has a fixed geometry and does not follow its window, so both are resized.
    view->setGeometry(0, 0, 500, 400);
    QTest::qWait(400);
    select({"R1a"});
    const TopicItem *parent = view->topicItem(QStringLiteral("R1a"));
    ASSERT_NE(parent, nullptr);
    // R1a at the right edge of the window.
    const QRectF parentBox = parent->mapRectToScene(parent->topicLayout().box);
    // The view is 500 wide, so its centre is 250 from either edge. With R1a's right edge 200 past
    // the centre, about 50 pixels remain, too few for a child further right.
    view->centerOn(parentBox.right() - 200, parentBox.center().y());
    press(Qt::Key_Tab);
    const QString added = childrenOf("R1a").last();
    ASSERT_TRUE(QTest::qWaitFor([this] { return isEditingLabel() && editorHasFocus(); }, 2000));
    QTest::qWait(50);

    // Reads the item and its box afresh on every call, since the box grows with the text. The
    // whole box has to lie inside the viewport.
    const auto shown = [&] {
        const TopicItem *item = view->topicItem(added);
        const QRectF onScreen = view->mapFromScene(item->mapRectToScene(item->topicLayout().box)).boundingRect();
        return view->viewport()->rect().contains(onScreen.toAlignedRect());
    };
    EXPECT_TRUE(shown());
    QTest::keyClicks(view, QStringLiteral("A label that grows well beyond the width of a topic and wraps"));
    QTest::qWait(50);
    EXPECT_TRUE(shown());
}

TEST_F(KeyboardEditingTest, TabNeedsASelectionAndATheme)
{
    press(Qt::Key_Tab);
    EXPECT_EQ(undoStack().count(), 0);

    Document themeless = model->document();
    themeless.theme.reset();
    model->setDocument(themeless);
    select({"R2"});
    // Without a theme, Tab adds no child and leaves the selection on R2.
    press(Qt::Key_Tab);
    EXPECT_EQ(undoStack().count(), 1);
    EXPECT_TRUE(childrenOf("R2").isEmpty());
    EXPECT_EQ(selected(), QStringList{"R2"});
    QTest::qWait(300);
    EXPECT_FALSE(isEditingLabel());
}

TEST_F(KeyboardEditingTest, ClosingTheWindowBeforeTheLabelOpensIsSafe)
{
    select({"R2"});
    press(Qt::Key_Tab);
    // The window goes before the context that its view was built with. The label is still waiting
    // to open at this point, and the wait below lets its time pass with both gone. The canvas
    // stays alive, so its editing state can still be read.
    window.reset();
    context.reset();
    QTest::qWait(300);
    EXPECT_FALSE(canvas->isEditing());
}

TEST_F(KeyboardEditingTest, DeleteRemovesSubtreesAndMovesTheSelection)
{
    // A child topic: its parent is selected after.
    select({"R1"});
    press(Qt::Key_Backspace);
    // R1 takes R1a and R1b with it, and the siblings keep their order.
    EXPECT_EQ(childrenOf("C"), (QStringList{"R2", "L1", "L2", "U"}));
    EXPECT_EQ(find("R1a"), nullptr);
    EXPECT_EQ(selected(), QStringList{"C"});
    EXPECT_EQ(undoStack().count(), 1);

    // A floating topic: nothing is selected after.
    select({"F"});
    press(Qt::Key_Delete);
    // F was the second root, so its whole tree is gone and C remains.
    ASSERT_EQ(roots().size(), 1);
    EXPECT_EQ(roots().first().identifier, "C");
    EXPECT_TRUE(selected().isEmpty());
    EXPECT_EQ(undoStack().count(), 2);

    // Each delete was one step, so two undos bring back both trees, with R1 in its old place as
    // the first child.
    undoStack().undo();
    undoStack().undo();
    EXPECT_EQ(childrenOf("C"), (QStringList{"R1", "R2", "L1", "L2", "U"}));
    EXPECT_EQ(childrenOf("R1"), (QStringList{"R1a", "R1b"}));
    EXPECT_NE(find("F"), nullptr);
}

TEST_F(KeyboardEditingTest, DeleteOfAParentWithItsChildRemovesTheSubtreeOnce)
{
    // L1a lies inside L1, so removing L1 covers it. L1 and R2 go in a single undo step, and their
    // common parent C is selected.
    select({"L1a", "L1", "R2"});
    press(Qt::Key_Backspace);
    EXPECT_EQ(childrenOf("C"), (QStringList{"R1", "L2", "U"}));
    EXPECT_EQ(undoStack().count(), 1);
    EXPECT_EQ(selected(), QStringList{"C"});
}

TEST_F(KeyboardEditingTest, DeleteWithNothingSelectedChangesNothing)
{
    const Document before = model->document();
    press(Qt::Key_Backspace);
    // An identifier that no topic has: the key changes nothing and the selection is left as it is.
    select({"gone"});
    press(Qt::Key_Backspace);
    EXPECT_TRUE(model->document() == before);
    EXPECT_EQ(selected(), QStringList{"gone"});
}

TEST_F(KeyboardEditingTest, KeysGoToTheLabelEditorWhileEditingAndBackAfter)
{
    select({"R2"});
    beginLabelEditing();
    ASSERT_TRUE(QTest::qWaitFor([this] { return editorHasFocus(); }));

    // On the canvas these keys would move the selection, add a child or delete R2. The checks
    // below show that none of that happened.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Delete})
        press(key);
    EXPECT_EQ(selected(), QStringList{"R2"});
    EXPECT_EQ(childrenOf("C"), (QStringList{"R1", "R2", "L1", "L2", "U"}));
    EXPECT_TRUE(childrenOf("R2").isEmpty());

    // The key handler comes back one turn of the event loop after editing ends.
    endLabelEditing();
    ASSERT_FALSE(editorHasFocus());
    // Sent before the event loop has run, so the canvas does not act on it yet. After qWait(0) the
    // same key moves from R2 to R1.
    press(Qt::Key_Up);
    EXPECT_EQ(selected(), QStringList{"R2"});
    QTest::qWait(0);
    press(Qt::Key_Up);
    EXPECT_EQ(selected(), QStringList{"R1"});
}

TEST_F(KeyboardEditingTest, KeysWaitForTheEditToEndEvenWithoutAnEditor)
{
    select({"R2"});
    // Sets the canvas state without the flag that opens a label, so no editor takes the keys and
    // the navigation itself has to hold back.
    canvas->setEditing(true);
    press(Qt::Key_Up);
    press(Qt::Key_Backspace);
    EXPECT_EQ(selected(), QStringList{"R2"});
    EXPECT_NE(find("R2"), nullptr);

    // Attached while editing: the edit still has to end first.
    delete navigation;
    // The new navigation must read the editing state when it is created, as it was not there for
    // the change. It also replaces the fixture's pointer, which the delete left dangling.
    navigation = new CanvasKeyboardNavigation(view, context.get());
    press(Qt::Key_Up);
    EXPECT_EQ(selected(), QStringList{"R2"});
    canvas->setEditing(false);
    QTest::qWait(0);
    press(Qt::Key_Up);
    EXPECT_EQ(selected(), QStringList{"R1"});
}

TEST_F(KeyboardEditingTest, ATextFieldWithTheFocusKeepsItsKeys)
{
    auto *field = new QLineEdit(QStringLiteral("abc"), window.get());
    field->setGeometry(0, 0, 100, 20);
    field->show();
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    select({"R1"});
    // Sent straight to the field. R1 is selected, so a Backspace that reached the canvas would
    // delete it.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(field->text(), QStringLiteral("ab"));
    EXPECT_NE(find("R1"), nullptr);
    EXPECT_EQ(undoStack().count(), 0);
}

// The menus bind Tab, Backspace and Return as well: one press runs one
// command. The canvas keeps Tab and Backspace; Return is the menu's.
TEST_F(KeyboardEditingTest, MenuShortcutsOnTheSameKeysDoNotRunTwice)
{
    // The window owns the action, and adding it there makes the shortcut active while the window
    // is.
    const auto shortcut = [this](Qt::Key key) {
        auto *action = new QAction(window.get());
        action->setShortcut(QKeySequence(key));
        window->addAction(action);
        return action;
    };
    QSignalSpy tab(shortcut(Qt::Key_Tab), &QAction::triggered);
    QSignalSpy backspace(shortcut(Qt::Key_Backspace), &QAction::triggered);
    QSignalSpy enter(shortcut(Qt::Key_Return), &QAction::triggered);

    select({"R2"});
    press(Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);
    press(Qt::Key_Tab);
    EXPECT_EQ(tab.count(), 0);
    EXPECT_EQ(childrenOf("R2").size(), 1);
    // Selecting U and pressing Backspace follow at once, before the new child's label opens and
    // takes the keys.
    select({"U"});
    press(Qt::Key_Backspace);
    EXPECT_EQ(backspace.count(), 0);
    EXPECT_EQ(find("U"), nullptr);
}

} // namespace
} // namespace corvantis::testing
