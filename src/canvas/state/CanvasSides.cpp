#include "canvas/state/CanvasSides.h"

#include "canvas/state/CanvasItemIndex.h"

#include <algorithm>

namespace corvantis {

namespace {

// The parent's children on the side, as pointers into the list, top to bottom.
QList<const CanvasItem *> childrenOnSide(const CanvasItem &parent, CanvasItemLayout side,
                                         const QList<CanvasItem> &items)
{
    QList<const CanvasItem *> children;
    if (parent.proxy.hasChildren != true)
        return children;
    for (const CanvasItem &candidate : items) {
        if (candidate.proxy.parentIdentifier == parent.proxy.identifier && sideOfParent(candidate, items) == side)
            children.append(&candidate);
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const CanvasItem *a, const CanvasItem *b) { return a->midY() < b->midY(); });
    return children;
}

// The siblings on the item's own side, or nothing when the item has no
// parent in the list.
std::optional<QList<const CanvasItem *>> siblingsOnSide(const CanvasItem &item, const QList<CanvasItem> &items)
{
    const qsizetype index = parentIndex(item, items);
    if (index < 0)
        return std::nullopt;
    return childrenOnSide(items.at(index), sideOfParent(item, items), items);
}

} // namespace

CanvasItemLayout sideOfParent(const CanvasItem &item, const QList<CanvasItem> &items)
{
    const qsizetype index = parentIndex(item, items);
    if (index < 0)
        return CanvasItemLayout::main;
    return items.at(index).midX() < item.midX() ? CanvasItemLayout::afterParent : CanvasItemLayout::beforeParent;
}

QList<CanvasItem> childItemsOnSide(const CanvasItem &parent, CanvasItemLayout side, const QList<CanvasItem> &items)
{
    QList<CanvasItem> result;
    for (const CanvasItem *child : childrenOnSide(parent, side, items))
        result.append(*child);
    return result;
}

std::optional<CanvasItem> itemAbove(const CanvasItem &item, const QList<CanvasItem> &items)
{
    const std::optional<QList<const CanvasItem *>> siblings = siblingsOnSide(item, items);
    if (!siblings)
        return std::nullopt;
    for (auto it = siblings->crbegin(); it != siblings->crend(); ++it) {
        if ((*it)->midY() < item.midY())
            return **it;
    }
    return std::nullopt;
}

std::optional<CanvasItem> itemBelow(const CanvasItem &item, const QList<CanvasItem> &items)
{
    const std::optional<QList<const CanvasItem *>> siblings = siblingsOnSide(item, items);
    if (!siblings)
        return std::nullopt;
    for (const CanvasItem *sibling : *siblings) {
        if (sibling->midY() > item.midY())
            return *sibling;
    }
    return std::nullopt;
}

} // namespace corvantis
