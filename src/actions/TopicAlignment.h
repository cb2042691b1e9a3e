#pragma once

#include "canvas/state/CanvasItem.h"

#include <QList>
#include <QString>

namespace corvantis {

class WindowContext;

// The edge or centre line of the selected topics' common rectangle that an
// alignment lines them up on: left, center and right move along x, top,
// middle and bottom along y.
enum class AlignmentEdge { left, center, right, top, middle, bottom };

// The value an aligned item's position takes along the edge's axis, for the
// items' common rectangle `bounds`: the rectangle's edge moved in by half
// the item's own frame size, or the rectangle's centre line itself.
double alignedCoordinate(AlignmentEdge edge, const Rect &bounds, const CanvasItem &item);

// Lines up the selected topics on the edge of their common rectangle (each
// frame centred on its stored position), taken once before anything moves.
// Only the edge's coordinate of each stored position changes; a topic
// without a position stays without one but still widens the rectangle. One
// undo step named `undoText`.
void alignSelectedTopics(WindowContext &context, AlignmentEdge edge, const QString &undoText);

} // namespace corvantis
