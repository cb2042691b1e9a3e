/*
 * Drives the command that cuts selected topics from their parent and adds copies of them to the
 * document's roots. A test selects topics by identifier, runs detachSelectedTopics on the shared
 * context, then reads the roots, the canvas selection or the undo stack. Where the undo step is
 * checked, the document is kept beforehand, since one undo must bring back exactly that value.
 */
#include "canvas/state/CommandFixture.h"

#include "canvas/state/TopicDetaching.h"

using namespace corvantis;
using namespace corvantis::testing;

namespace {

class DetachTopicButtonTest : public CommandFixture
{
protected:
    DetachTopicButtonTest() { canvas->setContentSize(QSizeF(1000, 800)); }

    // The fixture's map starts with the two roots R1 and R2, and detached copies come after them.
    // With no copy made, mid(2) is simply an empty list.
    QList<Topic> newRoots() const { return roots().mid(2); }
};

TEST_F(DetachTopicButtonTest, ChildBecomesARootTopicWhereItIsDrawnWithFreshIdentifiers)
{
    select({"A"});
    const Document before = document();
    detachSelectedTopics(*context);

    EXPECT_EQ(childrenOf("R1"), QStringList({"B", "C"}));
    // Stops on a wrong count, because first() must not be called on an empty list.
    ASSERT_EQ(newRoots().size(), 1);
    const Topic copy = newRoots().first();
    EXPECT_EQ(identifiersOf(roots()).mid(0, 2), QStringList({"R1", "R2"}));
    EXPECT_TRUE(copy.isFloating());
    EXPECT_FALSE(copy.parentIdentifier.has_value());
    // Frame (200, -100, 80, 30): centre (240, -85), less half of 1000 by 800.
    EXPECT_EQ(copy.position, (Point{-260, -485}));
    EXPECT_EQ(sortedTexts(canvas->selection()), QStringList{*copy.identifier});

    ASSERT_EQ(copy.children->size(), 2);
    // A set drops duplicates, so three entries prove that the copy and its two children carry
    // three different identifiers.
    QSet<QString> identifiers = {*copy.identifier};
    for (const Topic &child : *copy.children) {
        EXPECT_EQ(child.parentIdentifier, copy.identifier);
        identifiers.insert(*child.identifier);
    }
    EXPECT_EQ(identifiers.size(), 3);
    EXPECT_FALSE(identifiers.intersects({"A", "A1", "A2"}));
    // Images travel with the copy; no file is touched.
    EXPECT_EQ(copy.imageName, imageA);
    EXPECT_EQ(copy.children->first().imageName, imageA1);
    EXPECT_TRUE(hasImageFile(imageA));
    expectOneUndoStepRestoring(before, 0);
}

TEST_F(DetachTopicButtonTest, SelectedSiblingsBecomeRootsAndTheLastMadeIsSelected)
{
    select({"B", "C"});
    const Document before = document();
    detachSelectedTopics(*context);
    EXPECT_EQ(childrenOf("R1"), QStringList{"A"});
    ASSERT_EQ(newRoots().size(), 2);
    EXPECT_EQ(newRoots().at(0).children->size(), 0);
    EXPECT_EQ(newRoots().at(1).children->size(), 1) << "C's copy keeps its folded child";
    EXPECT_EQ(sortedTexts(canvas->selection()), QStringList{*newRoots().at(1).identifier});
    expectOneUndoStepRestoring(before, 0);
}

TEST_F(DetachTopicButtonTest, ASelectedDescendantTravelsInsideItsAncestorOnly)
{
    // A1 is a child of A. Detaching each on its own would give two roots; one root with two
    // children shows that A1 went along inside A.
    select({"A", "A1"});
    detachSelectedTopics(*context);
    ASSERT_EQ(newRoots().size(), 1);
    EXPECT_EQ(newRoots().first().children->size(), 2);
    EXPECT_EQ(childrenOf("R1"), QStringList({"B", "C"}));
}

TEST_F(DetachTopicButtonTest, RootTopicsAreNeverDetached)
{
    select({"R1"});
    detachSelectedTopics(*context);
    EXPECT_EQ(roots().size(), 2);
    EXPECT_EQ(undoStack().count(), 0);

    // With a selected root and a selected child of it, the child alone goes.
    select({"R1", "A"});
    detachSelectedTopics(*context);
    EXPECT_EQ(roots().size(), 3);
    EXPECT_EQ(childrenOf("R1"), QStringList({"B", "C"}));
}

TEST_F(DetachTopicButtonTest, WithoutARootListTheTopicStaysWhereItIs)
{
    Document document = this->document();
    // The list is absent, not merely empty, so there is nothing to add a root to.
    document.contents->topics.reset();
    model->replaceDocument(document);
    select({"A"});
    detachSelectedTopics(*context);
    EXPECT_TRUE(this->document() == document);
    EXPECT_EQ(undoStack().count(), 0);
    EXPECT_EQ(sortedTexts(canvas->selection()), QStringList{"A"});
}

} // namespace
