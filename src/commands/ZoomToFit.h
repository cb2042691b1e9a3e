#pragma once

#include "canvas/state/CanvasItem.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSizeF>

#include <optional>

namespace corvantis {

// The room left around fitted content, in view pixels, on every side.
inline constexpr double zoomToFitMargin = 40;

// Where the view goes to show a rectangle of the scene whole.
struct FittedView
{
    // Within the zoom table's first and last factors.
    double zoom;
    // The rectangle's centre, as an unzoomed offset from the content's centre.
    QPointF middle;
};

// The union of the frames, in scene coordinates; empty for no frames. Given
// identifiers, only the items with one of them count.
QRectF unionOfFrames(const QList<CanvasItem> &items, const QSet<QString> *only = nullptr);

// Whether unionOfFrames(items, only) has a width or a height, found without
// walking every item when an early frame already has a size.
bool framesHaveExtent(const QList<CanvasItem> &items, const QSet<QString> *only = nullptr);

// Whether fittedView can fit a rectangle with a width or a height at all.
bool canFitInto(double zoom, const QSizeF &viewport);

// The zoom and middle that show `sceneRect` (drawn at `zoom`, the content's
// centre at `contentCentre`) whole in a viewport of `viewport`, with the
// margin on every side. Nothing when there is nothing to fit: an empty
// rectangle, a viewport with no room inside the margins, or a zoom that is
// not a positive finite number.
std::optional<FittedView> fittedView(const QRectF &sceneRect, double zoom, const QPointF &contentCentre,
                                     const QSizeF &viewport);

} // namespace corvantis
