/*
 * Folds or unfolds the selected topics of the window's canvas, both commands sharing one helper
 * that gathers the changes in a single edit and commits it under the matching command's title.
 */
#include "canvas/TopicFolding.h"

#include "canvas/Canvas.h"
#include "canvas/CanvasItemQueries.h"
#include "canvas/DocumentEdit.h"
#include "canvas/FoldTopicButton.h"
#include "canvas/UnfoldTopicButton.h"
#include "window/WindowContext.h"

namespace corvantis {

namespace {

void setFoldOfSelectedTopics(WindowContext &context, bool fold, const QString &undoText)
{
    Canvas *canvas = context.canvas();
    if (!canvas)
        return;
    DocumentEdit edit(context.documentModel());
    for (const CanvasItem &item : selectedItems(canvas->selection(), canvas->items())) {
        // This is a local value, so the changed topic has to be set back into the edit below; an
        // item for which the edit has no topic is skipped.
        std::optional<Topic> topic = edit.topic(item.topic);
        if (!topic)
            continue;
        topic->fold = fold;
        edit.setTopic(item.topic, *topic);
    }
    edit.commit(undoText);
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
