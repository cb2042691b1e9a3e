/*
 * Walks the items under a viewport point from the top down and stops at the first that takes mouse
 * buttons, then looks for its topic among that item and its ancestors.
 */
#include "canvas/interaction/CanvasHitTest.h"

#include "canvas/interaction/ResizeHandlesItem.h"
#include "canvas/view/TopicItem.h"

#include <QGraphicsView>

namespace corvantis {

TopicHit topicHitAt(const QGraphicsView &view, const QPoint &position)
{
    for (QGraphicsItem *item : view.items(position)) {
        if (item->acceptedMouseButtons() == Qt::NoButton)
            continue;
        // A resize handle belongs to its topic, though one item draws them all.
        if (const auto *handles = qgraphicsitem_cast<const ResizeHandlesItem *>(item)) {
            // The mapped point is the pixel's upper left corner; in an unscaled view the added
            // half unit moves it to the pixel's middle.
            const ResizeHandle *handle = handles->decorationAt(view.mapToScene(position) + QPointF(0.5, 0.5));
            // When no handle is found the search still ends here, with the part but no topic.
            return {handle ? handle->topic.data() : nullptr, item};
        }
        for (QGraphicsItem *part = item; part; part = part->parentItem()) {
            if (auto *topic = qgraphicsitem_cast<TopicItem *>(part))
                return {topic, item};
        }
        return {nullptr, item};
    }
    return {};
}

} // namespace corvantis
