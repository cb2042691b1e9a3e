/*
 * Holds the selection and zoom rules behind the canvas gestures as free functions. Clearing the
 * selection works on the window's canvas and its editing flag. The band test and the two zoom
 * functions only compute a result from their arguments, and leave it to the caller to apply it.
 */
#include "canvas/interaction/CanvasGestureRules.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/ZoomFactors.h"
#include "canvas/state/WindowContext.h"

namespace corvantis {

namespace {
constexpr double kZoomedOutFactor = 0.25;
} // namespace

void clearSelectionAndEndEditing(WindowContext &context)
{
    Canvas *canvas = context.canvas();
    if (canvas)
        canvas->setSelection({});
    if (!context.flag(WindowContext::Flag::EditTopicLabel))
        return;
    if (canvas)
        canvas->setEditing(false);
    context.setFlag(WindowContext::Flag::EditTopicLabel, false);
}

QSet<QString> identifiersInBand(const QList<CanvasItem> &items, const QRectF &band)
{
    // A band drawn up and to the left has negative sides: from (50, 50) to (10, 20) it becomes a
    // 40 by 30 rectangle at (10, 20).
    const QRectF rect = band.normalized();
    QSet<QString> identifiers;
    if (rect.width() == 0 || rect.height() == 0)
        return identifiers;
    for (const CanvasItem &item : items) {
        if (item.proxy->identifier() && rect.intersects(item.frame.toQRectF().normalized()))
            identifiers.insert(*item.proxy->identifier());
    }
    return identifiers;
}

double toggledZoom(double zoom)
{
    // The comparison is exact, so a zoom merely close to the default goes to the default first,
    // and the next toggle gives 0.25.
    return zoom == defaultZoomFactor ? kZoomedOutFactor : defaultZoomFactor;
}

double magnifiedZoom(double zoom, double magnification)
{
    return clampedZoomFactor(zoom * magnification);
}

} // namespace corvantis
