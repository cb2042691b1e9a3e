/*
 * Changes the layout of selected topics: one command clears fixed widths across the selection
 * through changeSelectedTopics, the other moves a single root topic through a DocumentEdit of its
 * own. Both name their undo step after their button.
 */
#include "actions/TopicArrangement.h"

#include "actions/CenterPositionButton.h"
#include "actions/ResizeToFitContentButton.h"
#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemQueries.h"
#include "canvas/state/DocumentEdit.h"
#include "canvas/state/SelectedTopicsEdit.h"
#include "canvas/state/TopicPlacement.h"
#include "canvas/state/WindowContext.h"

namespace corvantis {

void resizeToFitContent(WindowContext &context)
{
    changeSelectedTopics(context, ResizeToFitContentButton::title(),
                         [](const CanvasItem &item, Topic &topic, DocumentEdit &) {
                             // Decided by the item's copy: a topic that showed no fixed width is not even written.
                             if (!item.proxy->style() || !item.proxy->style()->maxLayoutWidth || !topic.style)
                                 return false;
                             topic.style->maxLayoutWidth.reset();
                             return true;
                         });
}

void centerPosition(WindowContext &context)
{
    Canvas *canvas = context.canvas();
    if (!canvas)
        return;
    // Selected child topics are passed over; with no root topic selected the command ends before
    // an edit is opened.
    const std::optional<CanvasItem> floating = firstFloatingItem(selectedItems(canvas->selection(), canvas->items()));
    if (!floating)
        return;
    DocumentEdit edit(context.documentModel());
    std::optional<Topic> topic = edit.topic(floating->topic);
    if (!topic)
        return;
    topic->position = centredFloatingPosition(*floating, canvas->items());
    // edit.topic gave a copy, so the new position reaches the edit only through setTopic, which
    // has to come before the commit.
    edit.setTopic(floating->topic, *topic);
    edit.commit(CenterPositionButton::title());
}

} // namespace corvantis
