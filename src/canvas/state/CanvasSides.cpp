/*
 * Works out on which side of its parent an item lies, from their horizontal midpoints, and uses
 * that to list children and to step between siblings. The public functions share sideOf and
 * childrenOnSide; the overloads that take an index replace the scan for a parent with a lookup.
 * The helpers pass pointers into the caller's list, and items are copied only when a result is
 * handed out.
 */
#include "canvas/state/CanvasSides.h"

#include "canvas/state/CanvasItemIndex.h"

#include <algorithm>

namespace corvantis {

namespace {

// `parentAt` must be a position in `items`, or negative for no parent. With a parent centred at
// 100, a child centred at 140 is after it, and one at 100 or 60 is before it.
CanvasItemLayout sideOf(const CanvasItem &item, qsizetype parentAt, const QList<CanvasItem> &items)
{
    if (parentAt < 0)
        return CanvasItemLayout::main;
    return items.at(parentAt).midX() < item.midX() ? CanvasItemLayout::afterParent : CanvasItemLayout::beforeParent;
}

// The two overloads let childrenOnSide walk either a list of items or a list of pointers. Both
// return a reference to the original item, so its address stays good after the loop step.
const CanvasItem &itemOf(const CanvasItem &item) { return item; }
const CanvasItem &itemOf(const CanvasItem *item) { return *item; }

// The parent's children on the side among the candidates, as pointers into
// the list, top to bottom. Every child names the parent's identifier, so all
// of them have the same parent item: it is looked up once, with `parentAtOf`.
template <typename Candidates, typename ParentAt>
QList<const CanvasItem *> childrenOnSide(const CanvasItem &parent, CanvasItemLayout side, const QList<CanvasItem> &items,
                                         const Candidates &candidates, ParentAt parentAtOf)
{
    QList<const CanvasItem *> children;
    // An absent flag ends here too, just like false.
    if (parent.proxy->hasChildren != true)
        return children;
    // -2 marks a lookup not made yet; -1 can't serve, because it is the answer for a parent that
    // isn't in the list.
    qsizetype parentAt = -2;
    for (const auto &entry : candidates) {
        const CanvasItem &candidate = itemOf(entry);
        if (candidate.proxy->parentIdentifier() != parent.proxy->identifier())
            continue;
        // Handled before the shared lookup: a floating candidate would yield -1, and that would
        // then be used for every later sibling.
        if (countsAsFloating(candidate)) {
            if (side == CanvasItemLayout::main)
                children.append(&candidate);
            continue;
        }
        if (parentAt == -2)
            parentAt = parentAtOf(candidate);
        if (sideOf(candidate, parentAt, items) == side)
            children.append(&candidate);
    }
    // The stable sort keeps children at equal height in candidate order, so the result doesn't
    // vary between calls.
    std::stable_sort(children.begin(), children.end(),
                     [](const CanvasItem *a, const CanvasItem *b) { return a->midY() < b->midY(); });
    return children;
}

QList<const CanvasItem *> childrenOnSide(const CanvasItem &parent, CanvasItemLayout side, const QList<CanvasItem> &items)
{
    return childrenOnSide(parent, side, items, items,
                          [&items](const CanvasItem &child) { return parentIndex(child, items); });
}

// The siblings on the item's own side, or nothing when the item has no
// parent in the list.
std::optional<QList<const CanvasItem *>> siblingsOnSide(const CanvasItem &item, const QList<CanvasItem> &items)
{
    const qsizetype index = parentIndex(item, items);
    if (index < 0)
        return std::nullopt;
    // The item itself is normally among the result, since it lies on its own side; itemAbove and
    // itemBelow pass over it with strict comparisons.
    return childrenOnSide(items.at(index), sideOf(item, index, items), items);
}

} // namespace

CanvasItemLayout sideOfParent(const CanvasItem &item, const QList<CanvasItem> &items)
{
    return sideOf(item, parentIndex(item, items), items);
}

// The index must have been made from this same list, since its positions are used to read `items`.
CanvasItemLayout sideOfParent(const CanvasItem &item, const QList<CanvasItem> &items, const CanvasItemIndex &index)
{
    return sideOf(item, index.parentIndex(item), items);
}

QList<CanvasItem> childItemsOnSide(const CanvasItem &parent, CanvasItemLayout side, const QList<CanvasItem> &items)
{
    QList<CanvasItem> result;
    for (const CanvasItem *child : childrenOnSide(parent, side, items))
        result.append(*child);
    return result;
}

// Only the named items are examined as children, while `items` serves to read the parent's
// midpoint. The named items must therefore belong to that list.
QList<CanvasItem> childItemsOnSide(const CanvasItem &parent, CanvasItemLayout side, const QList<CanvasItem> &items,
                                   const QList<const CanvasItem *> &named, const CanvasItemIndex &index)
{
    QList<CanvasItem> result;
    const auto parentAtOf = [&index](const CanvasItem &child) { return index.parentIndex(child); };
    for (const CanvasItem *child : childrenOnSide(parent, side, items, named, parentAtOf))
        result.append(*child);
    return result;
}

std::optional<CanvasItem> itemAbove(const CanvasItem &item, const QList<CanvasItem> &items)
{
    const std::optional<QList<const CanvasItem *>> siblings = siblingsOnSide(item, items);
    if (!siblings)
        return std::nullopt;
    // Siblings run top to bottom, so the walk from the end meets the nearest one first. With
    // midpoints 10, 20 and 30, the item at 30 gets 20 and the item at 10 gets nothing.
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
        // Siblings level with the item are skipped, so they can't be reached by stepping up or
        // down from it.
        if (sibling->midY() > item.midY())
            return *sibling;
    }
    return std::nullopt;
}

} // namespace corvantis
