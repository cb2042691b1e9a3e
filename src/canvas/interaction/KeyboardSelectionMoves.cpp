/*
 * Works out which topic an arrow key selects next and changes nothing itself: the caller gets an
 * identifier or nothing. identifierAfterMove settles the starting topic first, then hands it to
 * the vertical or the horizontal rule, and both rest on sibling, side and child queries over the
 * same item list.
 */
#include "canvas/interaction/KeyboardSelectionMoves.h"

#include "canvas/state/CanvasItemQueries.h"
#include "canvas/state/CanvasSides.h"

namespace corvantis {

namespace {

std::optional<QString> identifierOf(const std::optional<CanvasItem> &item)
{
    return item ? item->proxy->identifier() : std::nullopt;
}

// Only an empty selection falls back to a floating topic: a selection naming
// no current topic leaves every move without a start.
std::optional<QString> firstFloatingWhenNothingSelected(const QSet<QString> &selection,
                                                        const QList<CanvasItem> &items)
{
    if (!selection.isEmpty())
        return std::nullopt;
    return identifierOf(firstFloatingItem(items));
}

// Relies on the order childItemsOnSide gives: its first entry serves as the topmost child, as its
// last serves as the bottommost in lastChild.
std::optional<QString> firstChild(const CanvasItem &item, CanvasItemLayout side, const QList<CanvasItem> &items)
{
    const QList<CanvasItem> children = childItemsOnSide(item, side, items);
    return children.isEmpty() ? std::nullopt : children.first().proxy->identifier();
}

std::optional<QString> lastChild(const CanvasItem &item, CanvasItemLayout side, const QList<CanvasItem> &items)
{
    const QList<CanvasItem> children = childItemsOnSide(item, side, items);
    return children.isEmpty() ? std::nullopt : children.last().proxy->identifier();
}

// The first candidate that yields an identifier wins: sibling, then a child after the parent, then
// one before it. For the topmost of three siblings, up finds no neighbour and so gives its own
// first child; without children it gives nothing.
std::optional<QString> verticalMove(bool up, const CanvasItem &selected, const QList<CanvasItem> &items)
{
    if (std::optional<QString> neighbour = identifierOf(up ? itemAbove(selected, items) : itemBelow(selected, items)))
        return neighbour;
    const auto outermostChild = up ? firstChild : lastChild;
    if (std::optional<QString> child = outermostChild(selected, CanvasItemLayout::afterParent, items))
        return child;
    return outermostChild(selected, CanvasItemLayout::beforeParent, items);
}

std::optional<QString> horizontalMove(bool left, const CanvasItem &selected, const QList<CanvasItem> &items)
{
    // Moving away from the parent enters the children. For a topic on the afterParent side, right
    // gives its first child there, while left makes awaySide beforeParent, which differs from its
    // side, and so gives the parent.
    const CanvasItemLayout awaySide = left ? CanvasItemLayout::beforeParent : CanvasItemLayout::afterParent;
    const CanvasItemLayout side = sideOfParent(selected, items);
    // A floating topic, or one whose parent is not shown, has no parent to
    // go back to.
    if (side == CanvasItemLayout::main || side == awaySide)
        return firstChild(selected, awaySide, items);
    return selected.proxy->parentIdentifier();
}

} // namespace

std::optional<QString> identifierAfterMove(SelectionMove move, const QSet<QString> &selection,
                                           const QList<CanvasItem> &items)
{
    if (std::optional<QString> floating = firstFloatingWhenNothingSelected(selection, items))
        return floating;
    const std::optional<CanvasItem> selected = firstSelectedItem(selection, items);
    if (!selected)
        return std::nullopt;
    switch (move) {
    case SelectionMove::up:
    case SelectionMove::down:
        return verticalMove(move == SelectionMove::up, *selected, items);
    case SelectionMove::left:
    case SelectionMove::right:
        return horizontalMove(move == SelectionMove::left, *selected, items);
    }
    // Reached only by a value outside the enum, since every enumerator returns above.
    return std::nullopt;
}

} // namespace corvantis
