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
    changeTopics(context.documentModel(), selectedItems(canvas->selection(), canvas->items()), undoText, change);
}

void changeTopics(DocumentModel *model, const QList<CanvasItem> &items, const QString &undoText,
                  const std::function<bool(const CanvasItem &item, Topic &topic, DocumentEdit &edit)> &change,
                  const QString &mergeKey)
{
    DocumentEdit edit(model);
    for (const CanvasItem &item : items) {
        std::optional<Topic> topic = edit.topic(item.topic);
        if (topic && change(item, *topic, edit))
            edit.setTopic(item.topic, *topic);
    }
    edit.commit(undoText, mergeKey);
}

} // namespace corvantis
