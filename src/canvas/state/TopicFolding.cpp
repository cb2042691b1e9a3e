#include "canvas/state/TopicFolding.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemQueries.h"
#include "canvas/state/DocumentEdit.h"
#include "canvas/state/FoldTopicButton.h"
#include "canvas/state/UnfoldTopicButton.h"
#include "canvas/state/WindowContext.h"

namespace corvantis {

namespace {

void setFoldOfSelectedTopics(WindowContext &context, bool fold, const QString &undoText)
{
    Canvas *canvas = context.canvas();
    if (!canvas)
        return;
    DocumentEdit edit(context.documentModel());
    for (const CanvasItem &item : selectedItems(canvas->selection(), canvas->items())) {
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
