#pragma once

#include "canvas/state/CanvasItem.h"
#include "model/Geometry.h"
#include "model/Theme.h"
#include "model/Topic.h"

#include <QHash>
#include <QList>

#include <memory>
#include <optional>

namespace corvantis {

class ThemeController;
class CanvasItemIndex;
class TopicBoxes;

namespace placement {
// Between the bottom edge of the lowest sibling and the centre of a new topic.
inline constexpr double kVerticalGap = 40;
// Between the parent's side edge and the centre of its first child.
inline constexpr double kHorizontalGap = 110;
// Around the content, when something floats, before a floating topic goes below it.
inline constexpr double kFloatingMargin = 110;
} // namespace placement

// Positions read the items' stored positions ((0, 0) when absent) and frames.
// A new child or sibling whose box (the size of the topic it is placed by)
// would meet another topic's box goes down on its side in steps of the
// sibling spacing until it meets none; no other topic moves.

// Relative to the parent: under the lowest topic of the column of the
// parent's most recently added child; the first child goes straight out
// from the parent, away from the grandparent (right of a root topic).
Point childTopicPosition(const CanvasItem &parent, const QList<CanvasItem> &items);
// With the identifier index of `items` made already (the canvas keeps one).
Point childTopicPosition(const CanvasItem &parent, const QList<CanvasItem> &items, const CanvasItemIndex &index);

// The same for many parents of one item list (a paste into every selected
// topic): the boxes are made once, not per parent.
class ChildPlacement
{
public:
    // With the identifier index of `items` made already (the canvas keeps
    // one), which must outlive the placement.
    ChildPlacement(const QList<CanvasItem> &items, const CanvasItemIndex &index);
    ~ChildPlacement();
    ChildPlacement(const ChildPlacement &) = delete;
    ChildPlacement &operator=(const ChildPlacement &) = delete;

    Point positionFor(const CanvasItem &parent) const;

private:
    const QList<CanvasItem> &m_items;
    std::unique_ptr<const TopicBoxes> m_boxes;
    // The items that name each parent identifier, in list order.
    QHash<QString, QList<const CanvasItem *>> m_named;
};

// Relative to the item's parent: the item's own x, one gap below the lowest
// sibling on the item's side; (0, 0) when there is nothing to go by.
Point siblingTopicPosition(const CanvasItem &item, const QList<CanvasItem> &items);
// Relative to the canvas centre: centred under the content.
Point floatingTopicPosition(const QList<CanvasItem> &items);
// Where Center Position puts the floating item: the map's centre, (0, 0), or
// below it in steps of the sibling spacing until its box meets no topic
// outside its own subtree.
Point centredFloatingPosition(const CanvasItem &floating, const QList<CanvasItem> &items);

// The makers build the new topic only; the caller appends it. The child and
// sibling makers take the theme's next template colour from `colors` on every
// call that makes a topic, whether or not the colour is used: only a child
// of a root topic shows it (border, image tint, branch line).

Topic makeChildTopic(const CanvasItem &parent, const Theme &theme, const QList<CanvasItem> &items,
                     ThemeController &colors);
Topic makeChildTopic(const CanvasItem &parent, const Theme &theme, const QList<CanvasItem> &items,
                     const CanvasItemIndex &index, ThemeController &colors);
// None, and no colour taken, for a floating item or one whose parent is not
// in the list.
std::optional<Topic> makeSiblingTopic(const CanvasItem &item, const Theme &theme, const QList<CanvasItem> &items,
                                      ThemeController &colors);
Topic makeFloatingTopic(const Theme &theme, const QList<CanvasItem> &items);

} // namespace corvantis
