/*
 * Computes the zoom and centre that bring a set of item frames into view inside a margin. One
 * shared filter decides which items count, so the extent test and the union agree. The functions
 * keep no state and report an impossible fit as false or as an empty optional.
 */
#include "commands/ZoomToFit.h"

#include "canvas/state/ZoomFactors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvantis {

namespace {

// A null set means that all items count. With a set, an item without an identifier is left out.
bool counts(const CanvasItem &item, const QSet<QString> *only)
{
    return !only || (item.proxy->identifier() && only->contains(*item.proxy->identifier()));
}

} // namespace

bool framesHaveExtent(const QList<CanvasItem> &items, const QSet<QString> *only)
{
    const Rect *first = nullptr;
    for (const CanvasItem &item : items) {
        if (!counts(item, only))
            continue;
        const Rect &frame = item.frame;
        // A frame with a size spans something; so do two point frames apart.
        if (frame.size.width > 0 || frame.size.height > 0)
            return true;
        // Point frames are compared with the first one found: (0, 0) and (5, 0) have extent, two
        // at (0, 0) have none.
        if (!first)
            first = &frame;
        else if (frame.origin.x != first->origin.x || frame.origin.y != first->origin.y)
            return true;
    }
    return false;
}

bool canFitInto(double zoom, const QSizeF &viewport)
{
    // The margin is taken from both sides, so a viewport exactly twice the margin wide leaves no
    // room.
    return viewport.width() - 2 * zoomToFitMargin > 0 && viewport.height() - 2 * zoomToFitMargin > 0 &&
           std::isfinite(zoom) && zoom > 0;
}

QRectF unionOfFrames(const QList<CanvasItem> &items, const QSet<QString> *only)
{
    // The extremes start reversed so that the first counted frame replaces all four. lowest() is
    // needed because min() is a small positive number for doubles.
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    bool any = false;
    for (const CanvasItem &item : items) {
        if (!counts(item, only))
            continue;
        any = true;
        const Rect &frame = item.frame;
        left = std::min(left, frame.origin.x);
        top = std::min(top, frame.origin.y);
        right = std::max(right, frame.origin.x + frame.size.width);
        bottom = std::max(bottom, frame.origin.y + frame.size.height);
    }
    if (!any)
        return {};
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

std::optional<FittedView> fittedView(const QRectF &sceneRect, double zoom, const QPointF &contentCentre,
                                     const QSizeF &viewport)
{
    const double roomWidth = viewport.width() - 2 * zoomToFitMargin;
    const double roomHeight = viewport.height() - 2 * zoomToFitMargin;
    const bool hasSize = sceneRect.width() > 0 || sceneRect.height() > 0;
    // Checked before the divisions below, which need a positive, finite zoom.
    if (!hasSize || !canFitInto(zoom, viewport))
        return std::nullopt;
    // The rectangle at zoom 1; a flat one is limited by its other side only.
    const double width = sceneRect.width() / zoom;
    const double height = sceneRect.height() / zoom;
    double fitted = maximumZoomFactor();
    if (width > 0)
        fitted = std::min(fitted, roomWidth / width);
    // The tighter side wins. A 400 by 100 rectangle at zoom 0.5 is 800 by 200 at zoom 1; in a room
    // of 400 by 400 the sides allow 0.5 and 2, so 0.5 is kept unless the maximum is lower.
    if (height > 0)
        fitted = std::min(fitted, roomHeight / height);
    if (!std::isfinite(fitted))
        return std::nullopt;
    // The offset is also brought to zoom 1: a centre 200 to the right of the content centre at
    // zoom 2 becomes 100.
    return FittedView{clampedZoomFactor(fitted), (sceneRect.center() - contentCentre) / zoom};
}

} // namespace corvantis
