/*
 * Finds an item's parent by position, either through a hash filled in one pass or by a single scan
 * of the list. Both ways test for floating first: an absent parent identifier would otherwise
 * match an item that has no identifier.
 */
#include "canvas/state/CanvasItemIndex.h"

namespace corvantis {

CanvasItemIndex::CanvasItemIndex(const QList<CanvasItem> &items)
{
    m_first.reserve(items.size());
    // From the end, so that the first bearer of an identifier is written last.
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        // With A at positions 0 and 2, position 2 is stored first and then overwritten by 0, the
        // same answer a forward scan gives.
        if (const std::optional<QString> &identifier = items.at(i).proxy->identifier())
            m_first.insert(*identifier, i);
        else
            m_firstWithoutIdentifier = i;
    }
}

qsizetype CanvasItemIndex::indexOf(const std::optional<QString> &identifier) const
{
    return identifier ? m_first.value(*identifier, -1) : m_firstWithoutIdentifier;
}

qsizetype CanvasItemIndex::parentIndex(const CanvasItem &item) const
{
    return countsAsFloating(item) ? -1 : indexOf(item.proxy->parentIdentifier());
}

qsizetype parentIndex(const CanvasItem &item, const QList<CanvasItem> &items)
{
    if (countsAsFloating(item))
        return -1;
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (items.at(index).proxy->identifier() == item.proxy->parentIdentifier())
            return index;
    }
    return -1;
}

} // namespace corvantis
