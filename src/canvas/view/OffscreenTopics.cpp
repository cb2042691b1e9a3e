#include "canvas/view/OffscreenTopics.h"

#include "canvas/state/WindowContext.h"
#include "canvas/view/CanvasView.h"
#include "canvas/view/TopicItem.h"

namespace corvantis {

void markOffscreenTopics(const CanvasView &view, const QRectF &visible)
{
    view.forEachTopicItem([&visible](TopicItem *item) { item->setOnScreen(item->sceneBoundingRect().intersects(visible)); });
}

} // namespace corvantis
