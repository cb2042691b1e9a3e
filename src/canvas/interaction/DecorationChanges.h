#pragma once

#include <QList>
#include <QRectF>

#include <algorithm>
#include <optional>

namespace corvantis {

// What an item that draws many decorations (the handles or toolbars of
// every topic in view) draws again when its list goes from `before` to
// `after`: the rectangles of the few decorations that changed, or nothing
// when many did, and the item is drawn again whole. A view that collects
// thousands of small rectangles spends longer on them than on one repaint.
template <typename Decoration, typename RectOf>
std::optional<QList<QRectF>> changedDecorationRects(const QList<Decoration> &before, const QList<Decoration> &after,
                                                    RectOf rectOf)
{
    constexpr qsizetype kMostRects = 16;
    QList<QRectF> rects;
    const qsizetype common = std::min(before.size(), after.size());
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < common && before.at(i) == after.at(i))
            continue;
        if (rects.size() >= kMostRects)
            return std::nullopt;
        if (i < before.size())
            rects.append(rectOf(before.at(i)));
        if (i < after.size())
            rects.append(rectOf(after.at(i)));
    }
    return rects;
}

} // namespace corvantis
