/*
 * Checks the commands that add child, sibling, floating and parent topics, and when some of their
 * buttons are enabled. A test selects topics on the canvas, calls a command with the window's
 * context, and reads back the document, the selection and the undo stack. Document and selection
 * change at once, while label editing and the states that depend on the selection follow only
 * after kSettleWaitMs. Tests that change the tree through replaceDocument call reportItems before
 * selecting, so that the canvas items match the new tree.
 */
#include "canvas/state/CommandFixture.h"

#include "canvas/state/AddChildTopicButton.h"
#include "canvas/state/AddFloatingTopicButton.h"
#include "canvas/state/AddParentTopicButton.h"
#include "canvas/state/AddRelationshipButton.h"
#include "canvas/state/AddSiblingTopicButton.h"
#include "canvas/state/DrawableMapSize.h"
#include "canvas/state/TopicAdding.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

using AddTopicButtonsTest = CommandFixture;

// Both the canvas mode and the window's flag have to be set; one without the other does not count
// as editing a label.
bool isEditingLabel(const WindowContext &context)
{
    return context.canvas()->isEditing() && context.flag(WindowContext::Flag::EditTopicLabel);
}

TEST_F(AddTopicButtonsTest, ChildGoesLastUnderTheSelectedTopicAndAloneSelected)
{
    select({"A"});
    // The snapshot has to precede the command, as the undo at the end is compared with it.
    const Document before = document();
    addChildTopic(*context, colors);

    // The identifier of the new topic is not known beforehand, so the test finds it by its place
    // at the end of the list.
    const QStringList children = childrenOf("A");
    ASSERT_EQ(children.size(), 3);
    EXPECT_EQ(children.mid(0, 2), QStringList({"A1", "A2"}));
    EXPECT_EQ(sortedTexts(canvas->selection()), QStringList{children.last()});
    EXPECT_EQ(topic(children.last())->parentIdentifier, QStringLiteral("A"));
    expectOneUndoStepRestoring(before, 0);
}

TEST_F(AddTopicButtonsTest, SiblingGoesAfterTheLastChildOfTheParent)
{
    // A is the first of three children, which tells "after the last child" apart from "right after
    // the selected topic".
    select({"A"});
    const Document before = document();
    addSiblingTopic(*context, colors);

    const QStringList children = childrenOf("R1");
    ASSERT_EQ(children.size(), 4);
    EXPECT_EQ(children.mid(0, 3), QStringList({"A", "B", "C"}));
    EXPECT_EQ(sortedTexts(canvas->selection()), QStringList{children.last()});
    expectOneUndoStepRestoring(before, 0);
}

TEST_F(AddTopicButtonsTest, FloatingTopicGoesAfterTheLastRootTopic)
{
    // Nothing is selected here: a floating topic needs a document but no topic to hang from.
    const Document before = document();
    addFloatingTopic(*context);

    ASSERT_EQ(roots().size(), 3);
    EXPECT_EQ(identifiersOf(roots()).mid(0, 2), QStringList({"R1", "R2"}));
    EXPECT_TRUE(roots().last().isFloating());
    EXPECT_EQ(sortedTexts(canvas->selection()), QStringList{*roots().last().identifier});
    expectOneUndoStepRestoring(before, 0);
}

TEST_F(AddTopicButtonsTest, ChildOfAFoldedTopicIsAddedAndTheTopicStaysFolded)
{
    select({"C"});
    addChildTopic(*context, colors);
    // C starts with one child, so two means that exactly one was added.
    EXPECT_EQ(childrenOf("C").size(), 2);
    EXPECT_TRUE(topic("C")->isFold());
    EXPECT_EQ(canvas->selection().size(), 1);
}

TEST_F(AddTopicButtonsTest, NothingIsAddedWithoutSomethingToAddTo)
{
    struct Case
    {
        // Names the case in failure messages, since all cases share the same assertions.
        const char *name;
        QSet<QString> selection;
        std::function<void(WindowContext &)> add;
    };
    // C1 is in the document, but C is folded and no canvas item shows C1. The second case thus
    // proves that the command needs an item and not merely a selected identifier.
    const QList<Case> cases = {
        {"child, nothing selected", {}, [&](WindowContext &c) { addChildTopic(c, colors); }},
        {"child, no item selected", {"C1"}, [&](WindowContext &c) { addChildTopic(c, colors); }},
        {"sibling of a root topic", {"R1"}, [&](WindowContext &c) { addSiblingTopic(c, colors); }},
        {"sibling, nothing selected", {}, [&](WindowContext &c) { addSiblingTopic(c, colors); }},
    };
    for (const Case &c : cases) {
        select(c.selection);
        c.add(*context);
        // The count can be held against zero in each round because no earlier case may have pushed
        // a step either.
        EXPECT_EQ(undoStack().count(), 0) << c.name;
        EXPECT_EQ(canvas->selection(), c.selection) << c.name;
    }

    // No document, or a document whose theme could not be read.
    WindowContext noDocument(nullptr, canvas.get());
    Document themeless = document();
    themeless.theme.reset();
    model->replaceDocument(themeless);
    // A is neither a root nor hidden, so with a document and a theme both the child and the
    // sibling would be added; the refusals below come from what is lacking.
    select({"A"});
    for (WindowContext *target : {&noDocument, context.get()}) {
        addChildTopic(*target, colors);
        // Selects again so that the sibling command starts from A whatever the command before it
        // did.
        select({"A"});
        addSiblingTopic(*target, colors);
        addFloatingTopic(*target);
        EXPECT_EQ(undoStack().count(), 0);
        EXPECT_TRUE(document() == themeless);
        EXPECT_EQ(sortedTexts(canvas->selection()), QStringList{"A"});
    }
}

TEST_F(AddTopicButtonsTest, ParentWithoutAChildListGainsNothing)
{
    Document document = this->document();
    // The cast is sound because the pointer leads into the local, non-const copy of the document,
    // not into the model.
    Topic *b = const_cast<Topic *>(findTopic(*document.contents->topics, "B"));
    // An absent list is not an empty one: with no list to append to, the command must leave
    // document and selection alone.
    b->children.reset();
    model->replaceDocument(document);
    reportItems();
    select({"B"});
    addChildTopic(*context, colors);
    EXPECT_EQ(undoStack().count(), 0);
    EXPECT_EQ(sortedTexts(canvas->selection()), QStringList{"B"});
}

// One wait serves every case: each runs in a window of its own.
TEST_F(AddTopicButtonsTest, LabelEditingOpensAfterTheWaitUnlessTheTopicIsHiddenOrTheWindowClosed)
{
    // Declared before the windows that point to them, so that at the end of the test the windows
    // are destroyed first.
    Canvas childCanvas, siblingCanvas, floatingCanvas, foldedCanvas, closedCanvas;
    WindowContext childWindow(model.get(), &childCanvas), siblingWindow(model.get(), &siblingCanvas),
        floatingWindow(model.get(), &floatingCanvas), foldedWindow(model.get(), &foldedCanvas);
    // Held by pointer so that this window can be destroyed in mid-test while its canvas lives on.
    auto closedWindow = std::make_unique<WindowContext>(model.get(), &closedCanvas);
    // The commands find the selected topic through the canvas items, so a fresh canvas needs a
    // copy of the fixture's.
    for (Canvas *each : {&childCanvas, &siblingCanvas, &floatingCanvas, &foldedCanvas, &closedCanvas})
        each->setItems(canvas->items());

    childCanvas.setSelection({"A"});
    addChildTopic(childWindow, colors);
    siblingCanvas.setSelection({"B"});
    addSiblingTopic(siblingWindow, colors);
    addFloatingTopic(floatingWindow);
    foldedCanvas.setSelection({"C"});
    addChildTopic(foldedWindow, colors);
    closedCanvas.setSelection({"B"});
    addChildTopic(*closedWindow, colors);
    // All five windows share one model, so their steps add up on the same undo stack.
    ASSERT_EQ(undoStack().count(), 5);
    for (const WindowContext *window : {&childWindow, &siblingWindow, &floatingWindow})
        EXPECT_FALSE(window->canvas()->isEditing() || window->flag(WindowContext::Flag::EditTopicLabel));

    // Closes the window while its wait is still running. Nothing may then start editing on
    // closedCanvas, which is still there to be checked.
    closedWindow.reset();
    QTest::qWait(kSettleWaitMs);
    EXPECT_TRUE(isEditingLabel(childWindow));
    EXPECT_TRUE(isEditingLabel(siblingWindow));
    EXPECT_TRUE(isEditingLabel(floatingWindow));
    // Under a folded topic the new topic has no view, so no editor would
    // ever end the editing.
    EXPECT_FALSE(foldedCanvas.isEditing());
    EXPECT_FALSE(foldedWindow.flag(WindowContext::Flag::EditTopicLabel));
    EXPECT_FALSE(closedCanvas.isEditing());
}

TEST_F(AddTopicButtonsTest, ParentTakesThePlaceOfTheSelectedTopic)
{
    select({"B"});
    const Document before = document();
    // Copied by value, because the command changes the document this topic would otherwise be read
    // from.
    const Topic b = *topic("B");
    addParentTopic(*context, colors);

    // Same parent, same place among the siblings, same position.
    const QStringList siblings = childrenOf("R1");
    ASSERT_EQ(siblings.size(), 3);
    EXPECT_EQ(siblings.at(0), QStringLiteral("A"));
    EXPECT_EQ(siblings.at(2), QStringLiteral("C"));
    const Topic added = *topic(siblings.at(1));
    EXPECT_EQ(added.parentIdentifier, QStringLiteral("R1"));
    // The new parent takes over B's old position, so the branch starts where it did before.
    EXPECT_EQ(added.position, b.position);
    // Dressed as a new child of R1, a first-level topic.
    EXPECT_TRUE(added.branch.has_value());
    EXPECT_FALSE(added.isFold());
    // The selected topic is its only child, placed as a first child (right
    // of its new parent, which stands right of R1: B's frame is 80 wide).
    EXPECT_EQ(childrenOf(*added.identifier), QStringList{"B"});
    EXPECT_EQ(topic("B")->parentIdentifier, added.identifier);
    // 80 * 0.5 + 110 gives x = 150, with y = 0 level with the new parent.
    EXPECT_EQ(topic("B")->position, (Point{80 * 0.5 + 110, 0}));
    EXPECT_EQ(topic("B")->label, b.label);
    EXPECT_EQ(sortedTexts(canvas->selection()), QStringList{*added.identifier});
    expectOneUndoStepRestoring(before, 0);
}

TEST_F(AddTopicButtonsTest, ParentOfARootIsARoot)
{
    select({"R2"});
    addParentTopic(*context, colors);
    ASSERT_EQ(roots().size(), 2);
    // Index 1 is where R2 stood, so the new root replaces it in the list instead of joining at the
    // end.
    const Topic added = roots().at(1);
    EXPECT_TRUE(added.isFloating());
    EXPECT_FALSE(added.branch.has_value()) << "a root has no branch";
    EXPECT_EQ(added.style, document().theme->floatingTopic);
    EXPECT_EQ(added.position, (Point{0, 300}));
    EXPECT_EQ(childrenOf(*added.identifier), QStringList{"R2"});
    EXPECT_EQ(topic("R2")->parentIdentifier, added.identifier);
    // R2's frame is 100 wide, so x is 50 + 110 = 160.
    EXPECT_EQ(topic("R2")->position, (Point{100 * 0.5 + 110, 0}));
    // R2 brings its own subtree along unchanged.
    EXPECT_EQ(childrenOf("R2"), QStringList{"D"});
    EXPECT_EQ(identifiersOf(roots()).first(), QStringLiteral("R1"));
}

TEST_F(AddTopicButtonsTest, ParentOpensItsLabelAfterTheWait)
{
    select({"A"});
    addParentTopic(*context, colors);
    // The topic exists already, but editing must not begin in the same turn.
    EXPECT_FALSE(isEditingLabel(*context));
    QTest::qWait(kSettleWaitMs);
    EXPECT_TRUE(isEditingLabel(*context));
}

TEST_F(AddTopicButtonsTest, ParentNeedsExactlyOneSelectedTopic)
{
    // Built before the selection changes, so the loop checks that existing buttons follow it.
    AddParentTopicButton parent(*context);
    AddRelationshipButton relationship(*context);
    for (const QSet<QString> &selection : {QSet<QString>{}, QSet<QString>{"A", "B"}}) {
        select(selection);
        QTest::qWait(kSettleWaitMs);
        // After the selection settles, the buttons still need a turn of the event loop to take up
        // their state.
        QCoreApplication::processEvents();
        EXPECT_FALSE(parent.action()->isEnabled());
        // The command is called directly as well, because it has to refuse by itself and not rely
        // on the disabled button.
        addParentTopic(*context, colors);
        EXPECT_EQ(undoStack().count(), 0);
        // Nothing draws relationships: never enabled, however many are selected.
        EXPECT_FALSE(relationship.action()->isEnabled());
    }
    select({"A"});
    QTest::qWait(kSettleWaitMs);
    QCoreApplication::processEvents();
    EXPECT_TRUE(parent.action()->isEnabled());
    EXPECT_FALSE(relationship.action()->isEnabled());
    EXPECT_EQ(parent.action()->toolTip(), QStringLiteral("Add a parent topic to the selected topic of this mindmap."));
}

TEST_F(AddTopicButtonsTest, FloatingAndParentNeedADocument)
{
    Canvas fresh;
    WindowContext noWindow(nullptr, &fresh);
    // Read straight from a temporary, without any wait: this button's state depends on the
    // document and not on a settled selection, so it is right from construction.
    EXPECT_FALSE(AddFloatingTopicButton(noWindow).action()->isEnabled());
    EXPECT_FALSE(AddParentTopicButton(noWindow).action()->isEnabled());
    EXPECT_TRUE(AddFloatingTopicButton(*context).action()->isEnabled());
}

// Hangs a chain under D reaching down to level `deepest` (R2 is level 1, D
// level 2): L3, L4, … each the only child of the one before.
void hangChainUnderD(DocumentModel &model, int deepest)
{
    // Built from the bottom up, each pass wrapping the chain so far in the level above. With
    // deepest = 5 this makes L5, then L4 around it, then L3 around that. The value must be at
    // least 3; at 3 the loop does not run.
    Topic chain = topicNamed(QStringLiteral("L%1").arg(deepest), QStringLiteral("L%1").arg(deepest - 1));
    for (int level = deepest - 1; level >= 3; --level)
        chain = topicNamed(QStringLiteral("L%1").arg(level), QStringLiteral("L%1").arg(level - 1), {chain});
    // The loop leaves L3 naming L2 as its parent, a topic that does not exist, so the top of the
    // chain is linked to D by hand.
    chain.parentIdentifier = QStringLiteral("D");
    Document document = model.document();
    Topic &d = (*document.contents->topics)[1].children->first();
    // Replaces whatever children D had, leaving the chain as its only subtree.
    d.children = QList<Topic>{chain};
    model.replaceDocument(document);
}

// The message boxes open now, closed and gone once read.
QStringList takeMessages()
{
    QStringList texts;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Skipping hidden boxes keeps a message that was closed earlier from being read twice.
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
            texts << box->windowTitle() + ": " + box->text();
            box->close();
        }
    }
    // Lets work posted by the closing finish before the next case looks for boxes.
    QCoreApplication::processEvents();
    return texts;
}

// Whatever an edit makes must save: an edit that would nest a topic deeper
// than the stored form holds tells why and changes nothing; one that stays
// within it is made and saves.
TEST_F(AddTopicButtonsTest, EditsThatWouldNestTooDeepAreRefusedWithTheirReason)
{
    const Document start = document();
    // The three commands share one result: nullopt when the topic was added, otherwise the reason
    // it was refused.
    const auto child = [&] { return addChildTopic(*context, colors); };
    const auto sibling = [&] { return addSiblingTopic(*context, colors); };
    const auto parent = [&] { return addParentTopic(*context, colors); };
    struct Case
    {
        const char *name;
        // How deep the chain under D reaches, and the topic selected ("L"
        // alone for its deepest).
        int reach;
        QString selected;
        std::function<std::optional<QString>()> add;
        std::optional<QString> refusedAs;
    };
    // A child lands one level below the selected topic, a sibling on the same level, and a parent
    // pushes the whole selected subtree down by one. So a parent for D is refused when the chain
    // reaches kMaxTopicDepth, although D itself is only on level 2, and accepted when the chain
    // ends one level short.
    const QList<Case> cases = {
        {"child of the deepest topic", kMaxTopicDepth, "L", child, AddChildTopicButton::title()},
        {"child of a topic one level up", kMaxTopicDepth - 1, "L", child, std::nullopt},
        {"sibling of the deepest topic", kMaxTopicDepth, "L", sibling, std::nullopt},
        {"parent of the deepest topic", kMaxTopicDepth, "L", parent, AddParentTopicButton::title()},
        {"parent of a subtree reaching the deepest level", kMaxTopicDepth, "D", parent,
         AddParentTopicButton::title()},
        {"parent of a subtree one level short", kMaxTopicDepth - 1, "D", parent, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts over from the same document, since accepted cases leave their new topic behind.
        model->replaceDocument(start);
        hangChainUnderD(*model, c.reach);
        reportItems();
        const Document before = document();
        const QString selected = c.selected == "L" ? QStringLiteral("L%1").arg(c.reach) : c.selected;
        select({selected});
        // Counted after the document was replaced, so the difference below is the command's own
        // doing.
        const int steps = undoStack().count();

        const std::optional<QString> refusal = c.add();
        if (c.refusedAs) {
            ASSERT_TRUE(refusal);
            EXPECT_TRUE(refusal->contains("deeper than 254 levels")) << refusal->toStdString();
            // The box shows the very text the command returned, under the title of the button
            // concerned.
            EXPECT_EQ(takeMessages(), QStringList{*c.refusedAs + ": " + *refusal});
            EXPECT_TRUE(document() == before);
            EXPECT_EQ(undoStack().count(), steps);
            EXPECT_EQ(sortedTexts(canvas->selection()), QStringList{selected});
        } else {
            EXPECT_FALSE(refusal);
            EXPECT_TRUE(takeMessages().isEmpty());
            EXPECT_EQ(undoStack().count(), steps + 1);
            // The accepted edits reach the deepest level allowed, and this shows that such a
            // document can still be written.
            EXPECT_TRUE(document().write());
        }
    }
}

} // namespace
