#pragma once

#include "canvas/state/CanvasItem.h"
#include "canvas/state/CanvasItemIndex.h"

#include <QList>

#include <optional>

namespace corvantis {

// Where a topic sits beside its parent, measured on the frames as drawn.
// The parent is found as parentItem finds it (first match in list order).

// `main` for a floating item (or one whose `isFloating` is absent) and for an
// item whose parent is not in the list; `afterParent` when the parent's
// centre lies left of the item's; `beforeParent` otherwise, level included.
CanvasItemLayout sideOfParent(const CanvasItem &item, const QList<CanvasItem> &items);
// The same, for passes over many items: `index` is made from `items`.
CanvasItemLayout sideOfParent(const CanvasItem &item, const QList<CanvasItem> &items, const CanvasItemIndex &index);

// The parent's children on one side, top to bottom by frame centre; items
// level with each other keep their list order. Empty when the parent's
// `hasChildren` is not true.
QList<CanvasItem> childItemsOnSide(const CanvasItem &parent, CanvasItemLayout side, const QList<CanvasItem> &items);
// The same, for passes over many parents: `named` are the items of the list
// that name the parent as theirs, in list order, and `index` is made from
// `items`.
QList<CanvasItem> childItemsOnSide(const CanvasItem &parent, CanvasItemLayout side, const QList<CanvasItem> &items,
                                   const QList<const CanvasItem *> &named, const CanvasItemIndex &index);

// The nearest sibling on the same side strictly above (below) the item; of
// several equally near, the last (first) in list order. None for a floating
// item and for an item whose parent is not in the list.
std::optional<CanvasItem> itemAbove(const CanvasItem &item, const QList<CanvasItem> &items);
std::optional<CanvasItem> itemBelow(const CanvasItem &item, const QList<CanvasItem> &items);

} // namespace corvantis
