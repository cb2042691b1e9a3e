/*
 * Answers questions about selection, extent and ancestry by scanning the item list, and removes a
 * topic from its parent in the live document. The ancestry queries rest on parentIndex, so they
 * agree on what a parent is; rootItems climbs with topAncestorItem, and removeTopicFromParent
 * first asks parentListingItem whether the parent's snapshot names the item. The queries read
 * snapshots, while the removal reads and writes the live parent through its binding.
 */
#include "canvas/state/CanvasItemQueries.h"

#include "canvas/state/CanvasItemIndex.h"

#include <algorithm>
#include <cmath>

namespace corvantis {

namespace {

// An item without an identifier can't be selected, and the first test also guards the dereference.
bool isSelected(const CanvasItem &item, const QSet<QString> &selection)
{
    return item.proxy->identifier() && selection.contains(*item.proxy->identifier());
}

} // namespace

QList<CanvasItem> selectedItems(const QSet<QString> &selection, const QList<CanvasItem> &items)
{
    QList<CanvasItem> result;
    if (selection.isEmpty())
        return result;
    for (const CanvasItem &item : items) {
        if (isSelected(item, selection))
            result.append(item);
    }
    return result;
}

std::optional<CanvasItem> firstSelectedItem(const QSet<QString> &selection, const QList<CanvasItem> &items)
{
    if (selection.isEmpty())
        return std::nullopt;
    for (const CanvasItem &item : items) {
        if (isSelected(item, selection))
            return item;
    }
    return std::nullopt;
}

QList<CanvasItem> floatingItems(const QList<CanvasItem> &items)
{
    QList<CanvasItem> result;
    for (const CanvasItem &item : items) {
        // Comparing the optional with true leaves out an absent flag, which countsAsFloating would
        // count as floating.
        if (item.proxy->isFloating == true)
            result.append(item);
    }
    return result;
}

std::optional<CanvasItem> firstFloatingItem(const QList<CanvasItem> &items)
{
    for (const CanvasItem &item : items) {
        if (item.proxy->isFloating == true)
            return item;
    }
    return std::nullopt;
}

Rect boundingRect(const QList<CanvasItem> &items)
{
    if (items.isEmpty())
        return Rect{};
    // By hand: a rectangle of zero size must still widen the union.
    double left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    for (const CanvasItem &item : items) {
        const Point centre = item.proxy->position().value_or(Point{});
        // A negative size counts by its magnitude, so left never exceeds right. A position of (10,
        // 20) with a size of 4 by 6 gives the edges 8, 17, 12 and 23.
        const double width = std::abs(item.frame.size.width);
        const double height = std::abs(item.frame.size.height);
        const double itemLeft = centre.x - width / 2;
        const double itemTop = centre.y - height / 2;
        const double itemRight = itemLeft + width;
        const double itemBottom = itemTop + height;
        // The first item sets the edges outright; widening from the initial zeros would pull the
        // origin into every union.
        if (first) {
            left = itemLeft, top = itemTop, right = itemRight, bottom = itemBottom;
            first = false;
        } else {
            left = std::min(left, itemLeft);
            top = std::min(top, itemTop);
            right = std::max(right, itemRight);
            bottom = std::max(bottom, itemBottom);
        }
    }
    return Rect{{left, top}, {right - left, bottom - top}};
}

std::optional<CanvasItem> parentItem(const CanvasItem &item, const QList<CanvasItem> &items)
{
    const qsizetype index = parentIndex(item, items);
    if (index < 0)
        return std::nullopt;
    return items.at(index);
}

CanvasItem topAncestorItem(const CanvasItem &item, const QList<CanvasItem> &items)
{
    // A damaged document can name a descendant, or the topic itself, as a
    // parent; remembering the items passed through ends such a walk.
    QSet<qsizetype> visited;
    // Points at the argument first and into the list afterwards, so the climb copies no item until
    // it returns.
    const CanvasItem *current = &item;
    for (;;) {
        const qsizetype index = parentIndex(*current, items);
        // If A and B name each other as parent, a walk from A goes to B, back to A, then meets B
        // again and returns A.
        if (index < 0 || visited.contains(index))
            return *current;
        visited.insert(index);
        current = &items.at(index);
    }
}

// Climbs from each item that stores a children list, even an empty one, but has none of those
// children in the item list. Chains that meet at the same top yield it once.
QList<CanvasItem> rootItems(const QList<CanvasItem> &items)
{
    QSet<QString> listedIdentifiers;
    for (const CanvasItem &item : items) {
        if (item.proxy->identifier())
            listedIdentifiers.insert(*item.proxy->identifier());
    }
    // Dereferences the children without a test, so callers must check that they are present first,
    // as the loop below does.
    const auto hasListedChild = [&](const CanvasItem &item) {
        return std::any_of(item.proxy->children()->cbegin(), item.proxy->children()->cend(), [&](const Topic &child) {
            return child.identifier && listedIdentifiers.contains(*child.identifier);
        });
    };

    QList<CanvasItem> tops;
    for (const CanvasItem &item : items) {
        if (!item.proxy->children() || hasListedChild(item))
            continue;
        CanvasItem top = topAncestorItem(item, items);
        // Tops are compared by identifier, so two tops that both lack one count as the same.
        const bool known = std::any_of(tops.cbegin(), tops.cend(), [&](const CanvasItem &found) {
            return found.proxy->identifier() == top.proxy->identifier();
        });
        if (!known)
            tops.append(std::move(top));
    }
    // Tops found in the order R1, R2, R3 are returned as R3, R2, R1.
    std::reverse(tops.begin(), tops.end());
    return tops;
}

std::optional<CanvasItem> parentListingItem(const CanvasItem &item, const QList<CanvasItem> &items)
{
    std::optional<CanvasItem> parent = parentItem(item, items);
    if (!parent || !parent->proxy->children())
        return std::nullopt;
    // These are the children as they were when the parent's item was made, not the live ones.
    const QList<Topic> &copiedChildren = *parent->proxy->children();
    const bool listed = std::any_of(copiedChildren.cbegin(), copiedChildren.cend(), [&](const Topic &child) {
        return child.identifier == item.proxy->identifier();
    });
    if (!listed)
        return std::nullopt;
    return parent;
}

std::optional<Topic> takeTopic(QList<Topic> &topics, const std::optional<QString> &identifier)
{
    const auto found = std::find_if(topics.cbegin(), topics.cend(),
                                    [&](const Topic &topic) { return topic.identifier == identifier; });
    if (found == topics.cend())
        return std::nullopt;
    // Copied before the erase, which invalidates the iterator.
    Topic taken = *found;
    topics.erase(found);
    return taken;
}

bool removeTopicFromParent(const CanvasItem &item, const QList<CanvasItem> &items)
{
    const std::optional<CanvasItem> parent = parentListingItem(item, items);
    if (!parent)
        return false;
    // The live parent is read afresh, so changes made to it since the snapshot survive the write
    // back.
    std::optional<Topic> live = parent->topic.get();
    if (!live)
        return false;
    if (live->children)
        takeTopic(*live->children, item.proxy->identifier());
    // The parent is written even when its live children no longer hold the topic; true means that
    // the write was made.
    parent->topic.set(*live);
    return true;
}

} // namespace corvantis
