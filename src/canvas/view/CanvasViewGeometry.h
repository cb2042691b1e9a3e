#pragma once

#include "canvas/state/CanvasItem.h"

#include <QRect>
#include <QRectF>

class QGraphicsView;

namespace corvantis {

class DocumentModel;

// The rectangle a topic's view takes in the scene: the frame the topic
// reports, with the selection highlight and its outer margin around it,
// both growing with the zoom.
QRectF topicViewRect(const CanvasItem &item, double zoom);

// Where a rectangle of the view's scene shows on the screen.
QRect screenRect(const QGraphicsView &view, const QRectF &sceneRect);

// The zoom the canvas is drawn at for the model's document (1 without one).
double canvasZoom(const DocumentModel *model);

} // namespace corvantis
