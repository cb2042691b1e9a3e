/*
 * Both commands hand changeSelectedTopics the same small lambda and differ only in the flag it
 * stores and the undo name.
 */
#include "canvas/state/TopicFolding.h"

#include "canvas/state/FoldTopicButton.h"
#include "canvas/state/SelectedTopicsEdit.h"
#include "canvas/state/UnfoldTopicButton.h"

namespace corvantis {

namespace {

void setFoldOfSelectedTopics(WindowContext &context, bool fold, const QString &undoText)
{
    changeSelectedTopics(context, undoText, [fold](const CanvasItem &, Topic &topic, DocumentEdit &) {
        topic.fold = fold;
        // Returned without comparing old and new, so a topic that already has this value is
        // written back too.
        return true;
    });
}

} // namespace

void foldSelectedTopics(WindowContext &context)
{
    setFoldOfSelectedTopics(context, true, FoldTopicButton::title());
}

void unfoldSelectedTopics(WindowContext &context)
{
    setFoldOfSelectedTopics(context, false, UnfoldTopicButton::title());
}

} // namespace corvantis
