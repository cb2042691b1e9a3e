#pragma once

#include <QGraphicsObject>
#include <QList>
#include <QPainterPath>
#include <QRectF>

#include <algorithm>
#include <cmath>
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

// One item, outside the zoomed content, that draws a round decoration of
// one kind for each topic in view that shows one, and takes the pointer
// only on their discs: showing decorations on a thousand topics or on none
// makes and destroys no item. The subclass draws them and says where each
// lies.
template <typename Decoration>
class DecorationLayerItem : public QGraphicsObject
{
public:
    DecorationLayerItem()
    {
        // Paints only the decorations in the part of the view drawn again.
        setFlag(ItemUsesExtendedStyleOption);
    }

    const QList<Decoration> &decorations() const { return m_decorations; }

    // Draws again only the decorations that changed.
    void setDecorations(QList<Decoration> decorations)
    {
        QRectF bounds;
        for (const Decoration &decoration : std::as_const(decorations))
            bounds |= drawnRect(decoration);
        const std::optional<QList<QRectF>> changed = changedDecorationRects(
            m_decorations, decorations, [this](const Decoration &decoration) { return drawnRect(decoration); });
        if (bounds != m_bounds) {
            prepareGeometryChange();
            m_bounds = bounds;
        }
        m_decorations = std::move(decorations);
        if (!changed)
            update();
        for (const QRectF &rect : changed.value_or(QList<QRectF>()))
            update(rect);
    }

    // The uppermost decoration whose disc holds the scene point, or null.
    const Decoration *decorationAt(const QPointF &scenePoint) const
    {
        const QRectF point(scenePoint, QSizeF(0, 0));
        for (auto it = m_decorations.crbegin(); it != m_decorations.crend(); ++it) {
            if (discMeets(*it, point))
                return &*it;
        }
        return nullptr;
    }

    QRectF boundingRect() const override { return m_bounds; }
    bool contains(const QPointF &point) const override { return decorationAt(point) != nullptr; }
    bool collidesWithPath(const QPainterPath &path, Qt::ItemSelectionMode) const override
    {
        // The pointer's queries are points or one-pixel squares.
        const QRectF area = path.controlPointRect();
        return std::any_of(m_decorations.cbegin(), m_decorations.cend(),
                           [&](const Decoration &decoration) { return discMeets(decoration, area); });
    }

protected:
    // Where the decoration draws, in scene coordinates.
    virtual QRectF drawnRect(const Decoration &decoration) const = 0;
    // The square around the disc that takes the pointer; empty for none.
    virtual QRectF discRect(const Decoration &decoration) const = 0;

private:
    bool discMeets(const Decoration &decoration, const QRectF &area) const
    {
        const QRectF disc = discRect(decoration);
        if (disc.isEmpty())
            return false;
        const QPointF centre = disc.center();
        const double x = std::clamp(centre.x(), area.left(), area.right());
        const double y = std::clamp(centre.y(), area.top(), area.bottom());
        return std::hypot(x - centre.x(), y - centre.y()) <= disc.width() / 2;
    }

    QList<Decoration> m_decorations;
    QRectF m_bounds;
};

} // namespace corvantis
