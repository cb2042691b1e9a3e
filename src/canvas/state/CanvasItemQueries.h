#pragma once

#include "canvas/state/CanvasItem.h"
#include "model/Geometry.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace corvantis {

// Queries over a list of canvas items (normally Canvas::items()). A query
// that looks for one item takes the first match in list order. Identifiers
// compare as optional texts: two absent identifiers are equal, an absent one
// equals no present one. An item whose `isFloating` is absent counts as
// floating, except in floatingItems and firstFloatingItem. Results are copies
// whose bindings still reach the same live topics.

// The items whose identifier is present and selected, in list order.
QList<CanvasItem> selectedItems(const QSet<QString> &selection, const QList<CanvasItem> &items);
std::optional<CanvasItem> firstSelectedItem(const QSet<QString> &selection, const QList<CanvasItem> &items);

// The items whose `isFloating` is true.
QList<CanvasItem> floatingItems(const QList<CanvasItem> &items);
std::optional<CanvasItem> firstFloatingItem(const QList<CanvasItem> &items);

// The union of the items' frame sizes, each centred on the item's stored
// position ((0, 0) when absent); a zero-size rectangle counts as its point.
// The zero rectangle for no items. Measured in stored positions, not in
// scene coordinates.
Rect boundingRect(const QList<CanvasItem> &items);

// The first item whose identifier equals the item's parent identifier; none
// for a floating item.
std::optional<CanvasItem> parentItem(const CanvasItem &item, const QList<CanvasItem> &items);

// Follows parentItem from the item as far as the list leads; the item itself
// when it has no parent in the list. A chain of parent identifiers that runs
// in a circle stops at the first item met again.
CanvasItem topAncestorItem(const CanvasItem &item, const QList<CanvasItem> &items);

// The top-most items of a group, each once, reached from the bottom of every
// chain of listed items; the last top found comes first.
QList<CanvasItem> rootItems(const QList<CanvasItem> &items);

// The item's parent in the list, when the parent's copied children name the
// item by identifier; nothing when the item is floating, its parent is not in
// the list or the parent's copied children do not name it.
std::optional<CanvasItem> parentListingItem(const CanvasItem &item, const QList<CanvasItem> &items);

// Takes the first topic bearing `identifier` out of the list: the topic
// taken, or nothing when none bears it. By identifier, so that a list of
// items older than an earlier removal never takes out another topic.
std::optional<Topic> takeTopic(QList<Topic> &topics, const std::optional<QString> &identifier);

// Removes the item's topic from its parent's live children, found there by
// identifier (so items older than an earlier removal still remove the right
// topic), and writes the parent back through its binding. False, with
// nothing written, when the item is floating, its parent is not in the list,
// the parent's copied children do not name it, or the parent's binding no
// longer reaches a topic.
bool removeTopicFromParent(const CanvasItem &item, const QList<CanvasItem> &items);

} // namespace corvantis
