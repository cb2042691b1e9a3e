#pragma once

#include "canvas/state/CanvasItem.h"

#include <QRect>
#include <QRectF>

#include <functional>

class QGraphicsView;
class QObject;

namespace corvantis {

class DocumentModel;

// The rectangle a topic's view takes in the scene: the frame the topic
// reports, with the selection highlight and its outer margin around it,
// both growing with the zoom.
QRectF topicViewRect(const CanvasItem &item, double zoom);

// Where a rectangle of the view's scene shows on the screen.
QRect screenRect(const QGraphicsView &view, const QRectF &sceneRect);

// The part of the scene the view shows now, with `margin` viewport pixels
// around it. The decorations of selected topics are made only where they
// can be seen: a selection of every topic of a large map builds a few.
QRectF visibleSceneRect(const QGraphicsView &view, int margin = 48);

// Calls `changed` whenever the part of the scene the view shows may have
// changed: a scroll, a resize of the view, a zoom of its transform.
void followVisibleArea(QGraphicsView &view, QObject *receiver, const std::function<void()> &changed);

// The zoom the canvas is drawn at for the model's document (1 without one).
double canvasZoom(const DocumentModel *model);

} // namespace corvantis
