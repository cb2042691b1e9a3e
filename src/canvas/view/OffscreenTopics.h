#pragma once

#include <QPointF>
#include <QRectF>

namespace corvantis {

class CanvasView;
class TopicItemChanges;

// Puts every topic item of a view on screen or off it by whether its box
// meets the visible part of the scene, before the items are drawn (see
// TopicItem::setOnScreen for why). Every item is looked at again only when
// the content moved or everything changed; otherwise only the changed
// items and the subtrees that changed, and when the visible part moved,
// the items that met it before or meet it now.
class OffscreenTopics
{
public:
    // `visible` is in scene coordinates; `contentOrigin` is where the
    // content item, the parent of every topic, sits in the scene. The
    // changes are taken.
    void update(const CanvasView &view, TopicItemChanges &changes, const QRectF &visible, const QPointF &contentOrigin);

private:
    bool m_valid = false;
    QRectF m_visible;
    QPointF m_contentOrigin;
};

} // namespace corvantis
