#include "canvas/state/CanvasItemIndex.h"

namespace corvantis {

qsizetype parentIndex(const CanvasItem &item, const QList<CanvasItem> &items)
{
    if (countsAsFloating(item))
        return -1;
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (items.at(index).proxy.identifier == item.proxy.parentIdentifier)
            return index;
    }
    return -1;
}

} // namespace corvantis
