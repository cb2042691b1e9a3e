#include "canvas/view/OffscreenTopics.h"

#include "canvas/state/WindowContext.h"
#include "canvas/view/CanvasView.h"
#include "canvas/view/TopicItem.h"

namespace corvantis {

void OffscreenTopics::update(const CanvasView &view, const QRectF &visible, const QPointF &contentOrigin)
{
    if (m_valid && visible == m_visible && contentOrigin == m_contentOrigin)
        return;
    m_valid = true;
    m_visible = visible;
    m_contentOrigin = contentOrigin;
    view.forEachTopicItem([&visible](TopicItem *item) { item->setOnScreen(item->sceneBoundingRect().intersects(visible)); });
}

} // namespace corvantis
