#pragma once

#include "canvas/state/CanvasItem.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace corvantis {

// Lookups by position in the item list, shared by the queries, so that the
// scans that run once per candidate copy no item.

// Whether the item counts as floating: an absent flag counts as true.
inline bool countsAsFloating(const CanvasItem &item) { return item.proxy->isFloating.value_or(true); }

// The position of the first item bearing each identifier (the first item
// bearing an identifier is the parent of its children), for passes that look
// up many items: one lookup costs no scan of the list. An index belongs to
// the list it was made from.
class CanvasItemIndex
{
public:
    CanvasItemIndex() = default;
    explicit CanvasItemIndex(const QList<CanvasItem> &items);

    // The first item bearing the identifier (an absent identifier matches
    // the first item without one); -1 when none does.
    qsizetype indexOf(const std::optional<QString> &identifier) const;
    // As parentIndex of the list the index was made from.
    qsizetype parentIndex(const CanvasItem &item) const;

private:
    QHash<QString, qsizetype> m_first;
    qsizetype m_firstWithoutIdentifier = -1;
};

// The index of the first item whose identifier equals the item's parent
// identifier; -1 for a floating item or when no item bears it. One scan of
// the list: a pass over many items takes a CanvasItemIndex instead.
qsizetype parentIndex(const CanvasItem &item, const QList<CanvasItem> &items);

} // namespace corvantis
