/*
 * Checks what deleting the selected topics does to the fixture's window. A deletion starts from
 * the canvas's selection and affects the document's topics, the image files of deleted topics and
 * the selection left behind. It is recorded as one undo step that brings back both topics and
 * files. Tests that edit the document report the items again so that the canvas matches it; the
 * last one leaves that out to get a canvas that is behind its document.
 */
#include "canvas/state/CommandFixture.h"

#include "canvas/state/DeleteButton.h"
#include "canvas/state/TopicDeletion.h"

using namespace corvantis;
using namespace corvantis::testing;

namespace {

using DeleteButtonTest = CommandFixture;

TEST_F(DeleteButtonTest, ChildWithAnImageGoesWithItsFileAndUndoBringsBothBack)
{
    select({"A"});
    // `document()` returns a reference to the model's live document, so a copy is needed to
    // compare with after the undo.
    const Document before = document();
    deleteSelectedItems(*context);

    EXPECT_EQ(childrenOf("R1"), QStringList({"B", "C"}));
    EXPECT_EQ(sortedTexts(canvas->selection()), QStringList{"R1"});
    EXPECT_FALSE(hasImageFile(imageA));
    EXPECT_TRUE(hasImageFile(imageA1)) << "a descendant's file stays";
    expectOneUndoStepRestoring(before, 0);
}

TEST_F(DeleteButtonTest, ATopicAndItsSelectedChildGoOnce)
{
    select({"A", "A1"});
    const Document before = document();
    deleteSelectedItems(*context);
    EXPECT_EQ(childrenOf("R1"), QStringList({"B", "C"}));
    EXPECT_FALSE(hasImageFile(imageA));
    // A1 leaves the tree along with its selected parent A, and its own file stays. In the next
    // test its parent is not selected, and there the file goes.
    EXPECT_TRUE(hasImageFile(imageA1));
    expectOneUndoStepRestoring(before, 0);
}

TEST_F(DeleteButtonTest, ARootAndASelectedGrandchildBothGoWithTheirOwnFiles)
{
    Document document = this->document();
    (*document.contents->topics)[0].imageName = imageR2; // R1 now shows a file of its own
    (*document.contents->topics)[1].imageName.reset();
    // Replacing the document leaves no undo step behind, so the check at the end can still count
    // from 0.
    model->replaceDocument(document);
    reportItems();
    select({"R1", "A1"});
    const Document before = this->document();

    deleteSelectedItems(*context);
    EXPECT_EQ(identifiersOf(roots()), QStringList{"R2"});
    EXPECT_EQ(childrenOf("R2"), QStringList{"D"});
    EXPECT_FALSE(hasImageFile(imageR2));
    EXPECT_FALSE(hasImageFile(imageA1));
    EXPECT_TRUE(hasImageFile(imageA)) << "A was not selected: its file stays with the subtree's other orphans";
    EXPECT_TRUE(canvas->selection().isEmpty());
    expectOneUndoStepRestoring(before, 0);
}

TEST_F(DeleteButtonTest, SelectionMovesToTheParentOrIsClearedByTheLastDeletion)
{
    // Deletion runs from the last selected item in canvas order to the first. Each one selects the
    // deleted topic's parent, or nothing for a root, so the final one decides. For R1 and D, D
    // goes first and selects R2, then R1 goes and clears the selection.
    const struct
    {
        QSet<QString> selected;
        QStringList remainingRoots;
        QStringList selectionAfter;
    } cases[] = {
        {{"B", "C"}, {"R1", "R2"}, {"R1"}},
        {{"R2"}, {"R1"}, {}},
        // The root comes later in canvas order, so it is deleted first.
        {{"A", "R2"}, {"R1"}, {"R1"}},
        {{"R1", "D"}, {"R2"}, {}},
    };
    for (const auto &c : cases) {
        select(c.selected);
        const Document before = document();
        deleteSelectedItems(*context);
        EXPECT_EQ(identifiersOf(roots()), c.remainingRoots) << sortedTexts(c.selected).join(',').toStdString();
        EXPECT_EQ(sortedTexts(canvas->selection()), c.selectionAfter) << sortedTexts(c.selected).join(',').toStdString();
        expectOneUndoStepRestoring(before, 0);
        // The check above has already undone the deletion, so the next case starts from the full
        // tree. Clearing drops the undone step, so its count starts from 0 again.
        undoStack().clear();
    }
    EXPECT_EQ(childrenOf("R1"), QStringList({"A", "B", "C"}));
}

TEST_F(DeleteButtonTest, WithNothingSelectedNothingHappens)
{
    const Document before = document();
    DeleteButton(*context).trigger();
    EXPECT_TRUE(document() == before);
    // An empty selection must not leave an empty step on the undo stack.
    EXPECT_EQ(undoStack().count(), 0);
}

TEST_F(DeleteButtonTest, AFileSharedByTwoTopicsStaysUntilTheLastOfThemGoes)
{
    Document document = this->document();
    QList<Topic> &children = *(*document.contents->topics)[0].children;
    children[1].imageName = imageA; // B shows A's file too
    model->replaceDocument(document);
    reportItems();

    select({"A"});
    deleteSelectedItems(*context);
    // B still refers to the file, so it outlives A.
    EXPECT_TRUE(hasImageFile(imageA));
    EXPECT_EQ(undoStack().count(), 1);

    reportItems();
    select({"B"});
    deleteSelectedItems(*context);
    EXPECT_FALSE(hasImageFile(imageA));
    // Only the deletion of B is undone. A remains deleted, but the file is back because B shows
    // it.
    undoStack().undo();
    EXPECT_TRUE(hasImageFile(imageA));
    EXPECT_EQ(childrenOf("R1"), QStringList({"B", "C"}));

    // Both in one deletion: the file goes once.
    undoStack().undo();
    // The second undo has brought A back, and the canvas needs both items before they can be
    // deleted together.
    reportItems();
    select({"A", "B"});
    deleteSelectedItems(*context);
    EXPECT_FALSE(hasImageFile(imageA));
    EXPECT_EQ(childrenOf("R1"), QStringList{"C"});
    undoStack().undo();
    EXPECT_TRUE(hasImageFile(imageA));
    EXPECT_EQ(childrenOf("R1"), QStringList({"A", "B", "C"}));
}

TEST_F(DeleteButtonTest, ATopicThatStaysKeepsItsFile)
{
    // The canvas still shows R2 under an identifier the document no longer has.
    Document document = this->document();
    (*document.contents->topics)[1].identifier = QStringLiteral("R2-renamed");
    model->replaceDocument(document);
    select({"R2"});
    deleteSelectedItems(*context);
    // The selected item matches no topic, so nothing is removed and no step is recorded. The
    // selection stays on R2, whereas deleting a root would have cleared it.
    EXPECT_EQ(roots().size(), 2);
    EXPECT_TRUE(hasImageFile(imageR2));
    EXPECT_EQ(undoStack().count(), 0);
    EXPECT_EQ(sortedTexts(canvas->selection()), QStringList{"R2"});
}

} // namespace
