/*
 * Scans in list order and returns a pointer into the caller's list, usable only while that list is
 * alive and unchanged.
 */
#include "canvas/state/CanvasItemLookup.h"

namespace corvantis {

const CanvasItem *findCanvasItem(const QList<CanvasItem> &items, const QString &identifier)
{
    for (const CanvasItem &item : items) {
        if (item.proxy->identifier() == identifier)
            return &item;
    }
    return nullptr;
}

} // namespace corvantis
