#pragma once

#include <QPointF>
#include <QRectF>

namespace corvantis {

class CanvasView;

// Puts every topic item of a view on screen or off it by whether its box
// meets the visible part of the scene, before the items are drawn (see
// TopicItem::setOnScreen for why). The pass over the items runs again only
// when a frame changed or the visible part or the content moved.
class OffscreenTopics
{
public:
    // A topic's frame may have changed.
    void invalidate() { m_valid = false; }
    // `visible` is in scene coordinates; `contentOrigin` is where the
    // content item, the parent of every topic, sits in the scene.
    void update(const CanvasView &view, const QRectF &visible, const QPointF &contentOrigin);

private:
    bool m_valid = false;
    QRectF m_visible;
    QPointF m_contentOrigin;
};

} // namespace corvantis
