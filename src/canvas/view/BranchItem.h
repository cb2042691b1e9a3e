#pragma once

#include "canvas/view/BranchPath.h"
#include "canvas/state/CanvasItem.h"

#include <QGraphicsItem>
#include <QHash>
#include <QList>

#include <optional>

namespace corvantis {

// The layer of branches, behind every topic, drawn in scene coordinates
// straight from the item frames (which include the zoom); only the line
// widths are scaled by the zoom here.
//
// A new item list redraws only the branches whose inputs changed: an edit
// of one topic on a large map touches a few branches, not all of them.
class BranchItem : public QGraphicsItem
{
public:
    explicit BranchItem(QGraphicsItem *parent = nullptr);

    // The items to draw branches between, replaced as a whole.
    void setItems(const QList<CanvasItem> &items);
    void setZoom(double zoom);

    // The branches as drawn, in item order.
    QList<BranchDrawing> drawings() const;

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    struct Entry
    {
        std::optional<BranchInput> input;
        // Empty when the branch draws nothing.
        QRectF bounds;
    };

    void rebuild(bool everything);

    QList<CanvasItem> m_items;
    double m_zoom = 1;
    // By item index; the identifier table stays while the identifiers do.
    QList<std::optional<QString>> m_identifiers;
    CanvasItemIndex m_index;
    QList<Entry> m_entries;
    QRectF m_bounds;
};

} // namespace corvantis
