/*
 * Runs a caller's change over the selected topics inside one DocumentEdit, which is committed
 * after the loop.
 */
#include "canvas/state/SelectedTopicsEdit.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemQueries.h"
#include "canvas/state/DocumentEdit.h"
#include "canvas/state/WindowContext.h"

namespace corvantis {

void changeSelectedTopics(WindowContext &context, const QString &undoText,
                          const std::function<bool(const CanvasItem &item, Topic &topic, DocumentEdit &edit)> &change)
{
    Canvas *canvas = context.canvas();
    if (!canvas)
        return;
    DocumentEdit edit(context.documentModel());
    for (const CanvasItem &item : selectedItems(canvas->selection(), canvas->items())) {
        std::optional<Topic> topic = edit.topic(item.topic);
        // The topic is a local copy, so when `change` returns false its alterations are dropped,
        // while anything it did through `edit` itself stays.
        if (topic && change(item, *topic, edit))
            edit.setTopic(item.topic, *topic);
    }
    edit.commit(undoText);
}

} // namespace corvantis
