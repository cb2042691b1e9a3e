/*
 * Narrows the selection to its top-most items, takes their topics out of the document through a
 * single DocumentEdit, commits it and only then applies the new selection. Floating items are cut
 * from the root list, the others from their parent.
 */
#include "canvas/state/TopicDeletion.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemQueries.h"
#include "canvas/state/DeleteButton.h"
#include "canvas/state/DocumentEdit.h"
#include "canvas/state/WindowContext.h"

namespace corvantis {

namespace {

// Takes the first root topic that bears the item's identifier out of the
// root list; nothing when there is no such topic.
std::optional<Topic> removeRootTopic(DocumentEdit &edit, const CanvasItem &item)
{
    if (!edit.hasDocument())
        return std::nullopt;
    std::optional<Contents> &contents = edit.document().contents;
    if (!contents || !contents->topics)
        return std::nullopt;
    return takeTopic(*contents->topics, item.proxy->identifier());
}

} // namespace

void deleteSelectedItems(WindowContext &context)
{
    Canvas *canvas = context.canvas();
    if (!canvas)
        return;
    const QList<CanvasItem> items = canvas->items();
    const QList<CanvasItem> tops = rootItems(selectedItems(canvas->selection(), items));

    DocumentEdit edit(context.documentModel());
    // Unset leaves the selection alone after the loop; a set that is present but empty clears it.
    std::optional<QSet<QString>> newSelection;
    for (const CanvasItem &item : tops) {
        std::optional<Topic> removed;
        // The flag is optional and an unset one does not equal true, so such an item is treated as
        // a child.
        if (item.proxy->isFloating == true) {
            removed = removeRootTopic(edit, item);
            if (removed)
                newSelection = QSet<QString>();
        } else {
            const std::optional<CanvasItem> parent = parentItem(item, items);
            if (parent && parent->proxy->identifier())
                newSelection = QSet<QString>{*parent->proxy->identifier()};
            removed = edit.removeFromParent(item, items);
        }
        // A failed removal yields no topic, so its image is not released.
        if (removed)
            edit.releaseImage(removed->imageName);
    }
    edit.commit(DeleteButton::title());
    if (newSelection)
        canvas->setSelection(*newSelection);
}

} // namespace corvantis
