/*
 * Computes where aligned topics go and writes it to their stored positions. The shared rectangle
 * is measured from the canvas items first, then the edit visits the topics and replaces one
 * coordinate of each stored position.
 */
#include "actions/TopicAlignment.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemQueries.h"
#include "canvas/state/SelectedTopicsEdit.h"
#include "canvas/state/WindowContext.h"

namespace corvantis {

namespace {

bool movesAlongX(AlignmentEdge edge)
{
    return edge == AlignmentEdge::left || edge == AlignmentEdge::center || edge == AlignmentEdge::right;
}

} // namespace

// Positions are frame centres, hence the half sizes. With bounds at x 100 and 300 wide, an item 80
// wide gets 140 for left, 250 for center and 360 for right.
double alignedCoordinate(AlignmentEdge edge, const Rect &bounds, const CanvasItem &item)
{
    const double halfWidth = 0.5 * item.frame.size.width;
    const double halfHeight = 0.5 * item.frame.size.height;
    switch (edge) {
    case AlignmentEdge::left:
        return bounds.origin.x + halfWidth;
    case AlignmentEdge::center:
        return bounds.origin.x + 0.5 * bounds.size.width;
    case AlignmentEdge::right:
        return bounds.origin.x + bounds.size.width - halfWidth;
    case AlignmentEdge::top:
        return bounds.origin.y + halfHeight;
    case AlignmentEdge::middle:
        return bounds.origin.y + 0.5 * bounds.size.height;
    case AlignmentEdge::bottom:
        return bounds.origin.y + bounds.size.height - halfHeight;
    }
    // Reached only by a value outside the enumeration, as the six cases all return.
    return 0;
}

void alignSelectedTopics(WindowContext &context, AlignmentEdge edge, const QString &undoText)
{
    Canvas *canvas = context.canvas();
    if (!canvas)
        return;
    // Taken once: the writes below do not move it.
    const Rect bounds = boundingRect(selectedItems(canvas->selection(), canvas->items()));
    changeSelectedTopics(context, undoText, [&](const CanvasItem &item, Topic &topic, DocumentEdit &) {
        if (!topic.position)
            return false;
        const double value = alignedCoordinate(edge, bounds, item);
        // The other coordinate is kept, so a left alignment leaves the topics' heights on the map
        // alone.
        if (movesAlongX(edge))
            topic.position->x = value;
        else
            topic.position->y = value;
        return true;
    });
}

} // namespace corvantis
