/*
 * Converts between topic frames, scene rectangles and screen positions, and signals when what the
 * view shows may have moved.
 */
#include "canvas/view/CanvasViewGeometry.h"

#include "canvas/view/CanvasNumbers.h"
#include "canvas/view/TopicLayout.h"
#include "canvas/state/DocumentZoom.h"
#include "document/DocumentModel.h"

#include <QGraphicsView>
#include <QPointer>
#include <QScrollBar>

namespace corvantis {

QRectF topicViewRect(const CanvasItem &item, double zoom)
{
    const double dx = (topic_metrics::selectionPadding + topic_metrics::handlePadding) * zoom;
    const double dy = topic_metrics::selectionPadding * zoom;
    // The frame is already in scene coordinates, so only the margins are scaled. Normalizing comes
    // first, since a negative width would make the adjustment shrink the rectangle.
    return item.frame.toQRectF().normalized().adjusted(-dx, -dy, dx, dy);
}

QRect screenRect(const QGraphicsView &view, const QRectF &sceneRect)
{
    const QRect viewRect = view.mapFromScene(sceneRect).boundingRect();
    // mapFromScene answers in viewport coordinates, so the viewport, not the view, must do the
    // global mapping.
    return QRect(view.viewport()->mapToGlobal(viewRect.topLeft()), viewRect.size());
}

QRectF visibleSceneRect(const QGraphicsView &view, int margin)
{
    // Widened before mapping, so the margin stays in pixels at any scale: 800 by 600 with margin
    // 48 becomes 896 by 696.
    const QRect area = view.viewport()->rect().adjusted(-margin, -margin, margin, margin);
    return view.mapToScene(area).boundingRect();
}

void followVisibleArea(QGraphicsView &view, QObject *receiver, const std::function<void()> &changed)
{
    // Not while the scene goes away: taking it from the view moves the bars.
    const auto guarded = [view = QPointer<QGraphicsView>(&view), changed] {
        if (view && view->scene())
            changed();
    };
    for (QScrollBar *bar : {view.horizontalScrollBar(), view.verticalScrollBar()}) {
        QObject::connect(bar, &QScrollBar::valueChanged, receiver, guarded);
        // A resize can change the range while the value stays; one change may also call back
        // several times.
        QObject::connect(bar, &QScrollBar::rangeChanged, receiver, guarded);
    }
}

double canvasZoom(const DocumentModel *model)
{
    return model ? drawableZoom(storedZoomScale(model->document())) : 1.0;
}

} // namespace corvantis
