#pragma once

#include "canvas/state/CanvasItem.h"

#include <QList>

namespace corvantis {

// Lookups by position in the item list, shared by the queries, so that the
// scans that run once per candidate copy no item.

// Whether the item counts as floating: an absent flag counts as true.
inline bool countsAsFloating(const CanvasItem &item) { return item.proxy.isFloating.value_or(true); }

// The index of the first item whose identifier equals the item's parent
// identifier; -1 for a floating item or when no item bears it.
qsizetype parentIndex(const CanvasItem &item, const QList<CanvasItem> &items);

} // namespace corvantis
