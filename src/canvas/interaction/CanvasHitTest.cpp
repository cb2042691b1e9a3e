#include "canvas/interaction/CanvasHitTest.h"

#include "canvas/view/TopicItem.h"

#include <QGraphicsView>

namespace corvantis {

TopicHit topicHitAt(const QGraphicsView &view, const QPoint &position)
{
    for (QGraphicsItem *item : view.items(position)) {
        if (item->acceptedMouseButtons() == Qt::NoButton)
            continue;
        for (QGraphicsItem *part = item; part; part = part->parentItem()) {
            if (auto *topic = qgraphicsitem_cast<TopicItem *>(part))
                return {topic, item};
        }
        return {nullptr, item};
    }
    return {};
}

} // namespace corvantis
