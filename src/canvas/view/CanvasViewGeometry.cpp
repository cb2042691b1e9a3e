#include "canvas/view/CanvasViewGeometry.h"

#include "canvas/view/CanvasNumbers.h"
#include "canvas/view/TopicLayout.h"
#include "canvas/state/DocumentZoom.h"
#include "document/DocumentModel.h"

#include <QGraphicsView>

namespace corvantis {

QRectF topicViewRect(const CanvasItem &item, double zoom)
{
    const double dx = (topic_metrics::selectionPadding + topic_metrics::handlePadding) * zoom;
    const double dy = topic_metrics::selectionPadding * zoom;
    return item.frame.toQRectF().normalized().adjusted(-dx, -dy, dx, dy);
}

QRect screenRect(const QGraphicsView &view, const QRectF &sceneRect)
{
    const QRect viewRect = view.mapFromScene(sceneRect).boundingRect();
    return QRect(view.viewport()->mapToGlobal(viewRect.topLeft()), viewRect.size());
}

double canvasZoom(const DocumentModel *model)
{
    return model ? drawableZoom(storedZoomScale(model->document())) : 1.0;
}

} // namespace corvantis
