#pragma once

#include "canvas/state/CanvasItem.h"
#include "canvas/state/CanvasItemIndex.h"
#include "model/Geometry.h"

#include <QList>

#include <optional>
#include <utility>

namespace corvantis {

// The boxes of the topics on the canvas in the units new topics are placed
// in: each item's frame size centred on its place on the map, its stored
// positions added up from its root. Made once per placement, so that finding
// a free place costs a sort of the boxes in the way, not a scan per step.
class TopicBoxes
{
public:
    explicit TopicBoxes(const QList<CanvasItem> &items);
    // With the identifier index of `items` made already (the canvas keeps
    // one), which must outlive the boxes.
    TopicBoxes(const QList<CanvasItem> &items, const CanvasItemIndex &index);

    // The item's place on the map; nothing when a topic on its way up is not
    // on the canvas or the parent identifiers run in a circle.
    std::optional<Point> centreOf(qsizetype index) const;
    qsizetype parentIndex(const CanvasItem &item) const { return m_index->parentIndex(item); }
    qsizetype indexOf(const CanvasItem &item) const { return m_index->indexOf(item.proxy->identifier()); }
    // The identifier index of the items the boxes were made from.
    const CanvasItemIndex &index() const { return *m_index; }

    // How far below `centre` a box of `size` goes, in whole steps of `step`
    // (none at all when it meets no box there), so that it meets no topic's
    // box except those of the item at `movingRoot` and its descendants, which
    // move with it. Boxes that only touch do not meet. The first drop scans
    // every box; from the second on the boxes are looked up by height on the
    // map (a paste into many topics asks once per topic).
    double clearDrop(const Point &centre, const Size &size, double step, qsizetype movingRoot = -1) const;

private:
    enum class State { unseen, visiting, placed, unplaced };
    struct Place
    {
        Point centre;
        // The root topic the item hangs from.
        qsizetype root = -1;
        State state = State::unseen;
    };
    // The top edge of a box, for the lookup by height.
    struct Span
    {
        double top;
        qsizetype index;
    };
    // What one drop asks.
    struct Drop
    {
        Point centre;
        double halfWidth;
        double halfHeight;
        double step;
        qsizetype movingRoot;
    };
    // The first and last steps the box at `index` blocks.
    std::optional<std::pair<double, double>> blockedSteps(const Drop &drop, qsizetype index) const;
    double scannedDrop(const Drop &drop) const;
    double lookedUpDrop(const Drop &drop) const;
    void sortByTop() const;
    void resolveAll();
    void resolve(qsizetype index);

    const QList<CanvasItem> &m_items;
    // Empty when the index was handed in.
    CanvasItemIndex m_ownIndex;
    const CanvasItemIndex *m_index;
    QList<Place> m_places;
    // The walk up of resolve(), kept to spare an allocation per item.
    QList<qsizetype> m_chain;
    // Made on the second drop: the boxes of ordinary height by their top
    // edge, the height none of them exceeds, and the boxes looked at on
    // every drop (far taller than most, or not measurable).
    mutable int m_drops = 0;
    mutable QList<Span> m_byTop;
    mutable double m_tallest = 0;
    mutable QList<qsizetype> m_everywhere;
};

} // namespace corvantis
