#include "canvas/state/CommandFixture.h"

#include "canvas/state/AddChildTopicButton.h"
#include "canvas/state/AddFloatingTopicButton.h"
#include "canvas/state/AddParentTopicButton.h"
#include "canvas/state/AddRelationshipButton.h"
#include "canvas/state/AddSiblingTopicButton.h"
#include "canvas/state/TopicAdding.h"

#include <QAction>
#include <QTest>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

using AddTopicButtonsTest = CommandFixture;

bool isEditingLabel(const WindowContext &context)
{
    return context.canvas()->isEditing() && context.flag(WindowContext::Flag::EditTopicLabel);
}

TEST_F(AddTopicButtonsTest, ChildGoesLastUnderTheSelectedTopicAndAloneSelected)
{
    select({"A"});
    const Document before = document();
    addChildTopic(*context, colors);

    const QStringList children = childrenOf("A");
    ASSERT_EQ(children.size(), 3);
    EXPECT_EQ(children.mid(0, 2), QStringList({"A1", "A2"}));
    EXPECT_EQ(sortedTexts(canvas->selection()), QStringList{children.last()});
    EXPECT_EQ(topic(children.last())->parentIdentifier, QStringLiteral("A"));
    expectOneUndoStepRestoring(before, 0);
}

TEST_F(AddTopicButtonsTest, SiblingGoesAfterTheLastChildOfTheParent)
{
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
    EXPECT_EQ(childrenOf("C").size(), 2);
    EXPECT_TRUE(topic("C")->isFold());
    EXPECT_EQ(canvas->selection().size(), 1);
}

TEST_F(AddTopicButtonsTest, NothingIsAddedWithoutSomethingToAddTo)
{
    struct Case
    {
        const char *name;
        QSet<QString> selection;
        std::function<void(WindowContext &)> add;
    };
    const QList<Case> cases = {
        {"child, nothing selected", {}, [&](WindowContext &c) { addChildTopic(c, colors); }},
        {"child, no item selected", {"C1"}, [&](WindowContext &c) { addChildTopic(c, colors); }},
        {"sibling of a root topic", {"R1"}, [&](WindowContext &c) { addSiblingTopic(c, colors); }},
        {"sibling, nothing selected", {}, [&](WindowContext &c) { addSiblingTopic(c, colors); }},
    };
    for (const Case &c : cases) {
        select(c.selection);
        c.add(*context);
        EXPECT_EQ(undoStack().count(), 0) << c.name;
        EXPECT_EQ(canvas->selection(), c.selection) << c.name;
    }

    // No document, or a document whose theme could not be read.
    WindowContext noDocument(nullptr, canvas.get());
    Document themeless = document();
    themeless.theme.reset();
    model->replaceDocument(themeless);
    select({"A"});
    for (WindowContext *target : {&noDocument, context.get()}) {
        addChildTopic(*target, colors);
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
    Topic *b = const_cast<Topic *>(findTopic(*document.contents->topics, "B"));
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
    Canvas childCanvas, siblingCanvas, floatingCanvas, foldedCanvas, closedCanvas;
    WindowContext childWindow(model.get(), &childCanvas), siblingWindow(model.get(), &siblingCanvas),
        floatingWindow(model.get(), &floatingCanvas), foldedWindow(model.get(), &foldedCanvas);
    auto closedWindow = std::make_unique<WindowContext>(model.get(), &closedCanvas);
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
    ASSERT_EQ(undoStack().count(), 5);
    for (const WindowContext *window : {&childWindow, &siblingWindow, &floatingWindow})
        EXPECT_FALSE(window->canvas()->isEditing() || window->flag(WindowContext::Flag::EditTopicLabel));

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

TEST_F(AddTopicButtonsTest, ParentAndRelationshipChangeNothing)
{
    select({"A", "B"});
    AddParentTopicButton parent(*context);
    AddRelationshipButton relationship(*context);
    EXPECT_TRUE(parent.action()->isEnabled());
    EXPECT_TRUE(relationship.action()->isEnabled()) << "two topics selected";
    const Document before = document();
    parent.trigger();
    relationship.trigger();
    EXPECT_TRUE(document() == before);
    EXPECT_EQ(undoStack().count(), 0);
    EXPECT_EQ(sortedTexts(canvas->selection()), QStringList({"A", "B"}));
    EXPECT_FALSE(canvas->isEditing());

    select({"A"});
    relationship.refresh();
    EXPECT_FALSE(relationship.action()->isEnabled());
}

TEST_F(AddTopicButtonsTest, FloatingAndParentNeedADocument)
{
    Canvas fresh;
    WindowContext noWindow(nullptr, &fresh);
    EXPECT_FALSE(AddFloatingTopicButton(noWindow).action()->isEnabled());
    EXPECT_FALSE(AddParentTopicButton(noWindow).action()->isEnabled());
    EXPECT_TRUE(AddFloatingTopicButton(*context).action()->isEnabled());
}

} // namespace
