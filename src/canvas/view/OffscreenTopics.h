#pragma once

#include <QRectF>

namespace corvantis {

class CanvasView;

// Puts every topic item of the view on screen or off it by whether its box
// meets `visible` (scene coordinates), before the items are drawn. See
// TopicItem::setOnScreen for why.
void markOffscreenTopics(const CanvasView &view, const QRectF &visible);

} // namespace corvantis
