#include "actions/TopicArrangement.h"

#include "actions/CenterPositionButton.h"
#include "actions/ResizeToFitContentButton.h"
#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemQueries.h"
#include "canvas/state/DocumentEdit.h"
#include "canvas/state/WindowContext.h"

namespace corvantis {

void resizeToFitContent(WindowContext &context)
{
    Canvas *canvas = context.canvas();
    if (!canvas)
        return;
    DocumentEdit edit(context.documentModel());
    for (const CanvasItem &item : selectedItems(canvas->selection(), canvas->items())) {
        if (!item.proxy.style || !item.proxy.style->maxLayoutWidth)
            continue;
        std::optional<Topic> topic = edit.topic(item.topic);
        if (!topic || !topic->style)
            continue;
        topic->style->maxLayoutWidth.reset();
        edit.setTopic(item.topic, *topic);
    }
    edit.commit(ResizeToFitContentButton::title());
}

void centerPosition(WindowContext &context)
{
    Canvas *canvas = context.canvas();
    if (!canvas)
        return;
    const std::optional<CanvasItem> floating =
        firstFloatingItem(selectedItems(canvas->selection(), canvas->items()));
    if (!floating)
        return;
    DocumentEdit edit(context.documentModel());
    std::optional<Topic> topic = edit.topic(floating->topic);
    if (!topic)
        return;
    topic->position = Point{0, 0};
    edit.setTopic(floating->topic, *topic);
    edit.commit(CenterPositionButton::title());
}

} // namespace corvantis
