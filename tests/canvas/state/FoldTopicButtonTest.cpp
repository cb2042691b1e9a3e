/*
 * Checks folding and unfolding of the selected topics, and the button that opens and ends label
 * editing. The commands work on the canvas selection and write to the document; a step may be
 * recorded only when a stored flag really changes.
 */
#include "canvas/state/CommandFixture.h"

#include "canvas/state/EditTopicLabelButton.h"
#include "canvas/state/LabelEditing.h"
#include "canvas/state/TopicFolding.h"

using namespace corvantis;
using namespace corvantis::testing;

namespace {

using FoldTopicButtonTest = CommandFixture;

TEST_F(FoldTopicButtonTest, FoldSetsTheFlagOnEverySelectedTopicLeavesAndDescendantsIncluded)
{
    select({"A", "A1", "B"});
    const Document before = document();
    foldSelectedTopics(*context);
    for (const char *identifier : {"A", "A1", "B"})
        EXPECT_EQ(topic(identifier)->fold, true) << identifier;
    // A2 is a child of A but not selected. Its flag stays unset, which differs from a stored
    // false.
    EXPECT_FALSE(topic("A2")->fold.has_value());
    EXPECT_EQ(sortedTexts(canvas->selection()), QStringList({"A", "A1", "B"}));
    expectOneUndoStepRestoring(before, 0);
}

TEST_F(FoldTopicButtonTest, UnfoldStoresFalseAlsoOnTopicsThatWereNeverFolded)
{
    // C starts out folded and B has no flag, so one call covers both a change from true and a
    // first write.
    select({"B", "C"});
    ASSERT_FALSE(topic("B")->fold.has_value());
    const Document before = document();
    unfoldSelectedTopics(*context);
    EXPECT_EQ(topic("B")->fold, false);
    EXPECT_EQ(topic("C")->fold, false);
    expectOneUndoStepRestoring(before, 0);
}

TEST_F(FoldTopicButtonTest, FoldingWhatIsFoldedAlreadyRecordsNoStep)
{
    // The first call finds C folded already, the second finds nothing selected; neither may push a
    // step.
    select({"C"});
    foldSelectedTopics(*context);
    select({});
    unfoldSelectedTopics(*context);
    EXPECT_EQ(undoStack().count(), 0);
}

TEST_F(FoldTopicButtonTest, EditTitleTwiceOpensThenEndsLabelEditing)
{
    select({"B"});
    EditTopicLabelButton button(*context);
    // The same button toggles: what a trigger does depends on whether editing is open.
    button.trigger();
    EXPECT_TRUE(canvas->isEditing());
    EXPECT_TRUE(context->flag(WindowContext::Flag::EditTopicLabel));
    button.trigger();
    EXPECT_FALSE(canvas->isEditing());
    EXPECT_FALSE(context->flag(WindowContext::Flag::EditTopicLabel));
    EXPECT_EQ(undoStack().count(), 0);
}

} // namespace
