#include "canvas/state/TopicPlacement.h"

#include "canvas/state/CanvasItemIndex.h"
#include "canvas/state/CanvasItemQueries.h"
#include "canvas/state/CanvasSides.h"
#include "canvas/state/TopicBoxes.h"
#include "model/Uuid.h"
#include "themes/ThemeController.h"

#include <algorithm>

namespace corvantis {

namespace {

Point storedPosition(const CanvasItem &item) { return item.proxy->position().value_or(Point{}); }

// One gap below the lowest of the siblings.
double belowLowest(const QList<CanvasItem> &siblings)
{
    const CanvasItem &lowest = siblings.last();
    return storedPosition(lowest).y + lowest.frame.size.height * 0.5 + placement::kVerticalGap;
}

// The position, relative to `origin` (the parent's place on the map), moved
// down in steps of the sibling spacing until a box of `size` there meets no
// other topic's box. Kept as it is when the parent's place is not known (a
// parent not on the canvas).
Point clearOfOtherTopics(const Point &position, const std::optional<Point> &origin, const Size &size,
                         const TopicBoxes &boxes, qsizetype movingRoot = -1)
{
    if (!origin)
        return position;
    const double drop = boxes.clearDrop(Point{origin->x + position.x, origin->y + position.y}, size,
                                        size.height * 0.5 + placement::kVerticalGap, movingRoot);
    return Point{position.x, position.y + drop};
}

// The first item that shows the topic, matched by its identifier; a topic
// without an identifier is shown by none.
const CanvasItem *itemShowing(const Topic &topic, const QList<CanvasItem> &items, const CanvasItemIndex &index)
{
    if (!topic.identifier)
        return nullptr;
    const qsizetype found = index.indexOf(topic.identifier);
    return found < 0 ? nullptr : &items.at(found);
}

// A child of a root topic wears the theme's topic style in the colour it took.
void dressAsFirstLevel(Topic &topic, const Theme &theme, const QColor &color)
{
    topic.style = theme.topic;
    if (topic.style) {
        topic.style->borderColor = color;
        topic.style->imageTintColor = color;
    }
    if (topic.branch->style)
        topic.branch->style->lineColor = color;
}

// A new topic dressed like the neighbour it is made from: the neighbour's
// style with the theme's image size, and the neighbour's branch style, else
// the theme's (the branch is present either way, its style perhaps absent).
// The colour is taken whether or not it is shown.
Topic makeTopicBeside(const CanvasItem &neighbour, const std::optional<QString> &parentIdentifier,
                      const Point &position, bool firstLevel, const Theme &theme, ThemeController &colors)
{
    const QColor color = colors.nextColor(theme);
    Topic topic(makeUuidText());
    topic.parentIdentifier = parentIdentifier;
    topic.style = neighbour.proxy->style();
    if (topic.style)
        topic.style->imageSize = theme.topic ? theme.topic->imageSize : std::nullopt;
    topic.fold = false;
    topic.position = position;
    const std::optional<Branch> &branch = neighbour.proxy->branch();
    topic.branch = Branch{branch && branch->style ? branch->style : theme.branch};
    if (firstLevel)
        dressAsFirstLevel(topic, theme, color);
    return topic;
}

// Where a new child of `parent` goes; `named` holds the items that name the
// parent's identifier, in list order.
Point placeChild(const CanvasItem &parent, const QList<CanvasItem> &items, const TopicBoxes &boxes,
                 const QList<const CanvasItem *> &named)
{
    const std::optional<Point> parentPlace = boxes.centreOf(boxes.indexOf(parent));
    // New children are appended, so the last one stored is normally the most
    // recently added: the new child continues its column.
    const CanvasItem *lastChild =
        parent.proxy->children() && !parent.proxy->children()->isEmpty()
            ? itemShowing(parent.proxy->children()->last(), items, boxes.index())
            : nullptr;
    if (lastChild) {
        const CanvasItemLayout side = sideOfParent(*lastChild, items, boxes.index());
        // A parent without an identifier is named by no child: the scan finds what it matches.
        const std::optional<QString> &identifier = parent.proxy->identifier();
        const QList<CanvasItem> siblings =
            identifier ? childItemsOnSide(parent, side, items, named, boxes.index())
                       : childItemsOnSide(parent, side, items);
        if (siblings.isEmpty())
            return Point{};
        const CanvasItem &lowest = siblings.last();
        return clearOfOtherTopics(Point{storedPosition(lowest).x, belowLowest(siblings)}, parentPlace,
                                  lowest.frame.size, boxes);
    }
    // A first child goes straight out from the parent, away from the grandparent.
    const double distance = parent.frame.size.width * 0.5 + placement::kHorizontalGap;
    const Point position = sideOfParent(parent, items, boxes.index()) == CanvasItemLayout::beforeParent
                               ? Point{-distance, 0}
                               : Point{distance, 0};
    // Sized like the parent, but never reaching back over the gap into it.
    const Size size{std::min(parent.frame.size.width, 2 * placement::kHorizontalGap), parent.frame.size.height};
    return clearOfOtherTopics(position, parentPlace, size, boxes);
}

} // namespace

Point childTopicPosition(const CanvasItem &parent, const QList<CanvasItem> &items)
{
    return childTopicPosition(parent, items, CanvasItemIndex(items));
}

Point childTopicPosition(const CanvasItem &parent, const QList<CanvasItem> &items, const CanvasItemIndex &index)
{
    // One parent: its children are found by a scan, not a table of every parent.
    QList<const CanvasItem *> named;
    if (const std::optional<QString> &identifier = parent.proxy->identifier()) {
        for (const CanvasItem &item : items) {
            if (item.proxy->parentIdentifier() == identifier)
                named.append(&item);
        }
    }
    return placeChild(parent, items, TopicBoxes(items, index), named);
}

ChildPlacement::ChildPlacement(const QList<CanvasItem> &items, const CanvasItemIndex &index)
    : m_items(items), m_boxes(std::make_unique<const TopicBoxes>(items, index))
{
    for (const CanvasItem &item : items) {
        if (const std::optional<QString> parent = item.proxy->parentIdentifier())
            m_named[*parent].append(&item);
    }
}

ChildPlacement::~ChildPlacement() = default;

Point ChildPlacement::positionFor(const CanvasItem &parent) const
{
    const std::optional<QString> &identifier = parent.proxy->identifier();
    return placeChild(parent, m_items, *m_boxes, identifier ? m_named.value(*identifier) : QList<const CanvasItem *>{});
}

Point siblingTopicPosition(const CanvasItem &item, const QList<CanvasItem> &items)
{
    const TopicBoxes boxes(items);
    const qsizetype index = boxes.parentIndex(item);
    if (index < 0)
        return Point{};
    const QList<CanvasItem> siblings = childItemsOnSide(items.at(index), sideOfParent(item, items), items);
    if (siblings.isEmpty())
        return Point{};
    return clearOfOtherTopics(Point{storedPosition(item).x, belowLowest(siblings)}, boxes.centreOf(index),
                              item.frame.size, boxes);
}

Point floatingTopicPosition(const QList<CanvasItem> &items)
{
    Rect content = boundingRect(items);
    if (!floatingItems(items).isEmpty()) {
        content.origin.x -= placement::kFloatingMargin;
        content.origin.y -= placement::kFloatingMargin;
        content.size.width += 2 * placement::kFloatingMargin;
        content.size.height += 2 * placement::kFloatingMargin;
    }
    return Point{content.origin.x + content.size.width / 2, content.origin.y + content.size.height};
}

Point centredFloatingPosition(const CanvasItem &floating, const QList<CanvasItem> &items)
{
    const TopicBoxes boxes(items);
    return clearOfOtherTopics(Point{}, Point{}, floating.frame.size, boxes, boxes.indexOf(floating));
}

Topic makeChildTopic(const CanvasItem &parent, const Theme &theme, const QList<CanvasItem> &items,
                     ThemeController &colors)
{
    return makeChildTopic(parent, theme, items, CanvasItemIndex(items), colors);
}

Topic makeChildTopic(const CanvasItem &parent, const Theme &theme, const QList<CanvasItem> &items,
                     const CanvasItemIndex &index, ThemeController &colors)
{
    Topic topic = makeTopicBeside(parent, parent.proxy->identifier(), childTopicPosition(parent, items, index),
                                  parent.proxy->isFloating == true, theme, colors);
    // An automatic width narrows by one per level, never below 1.
    const std::optional<BranchStyle> parentBranchStyle =
        parent.proxy->branch() ? parent.proxy->branch()->style : std::optional<BranchStyle>();
    if (parentBranchStyle && parentBranchStyle->autoLineWidth == true && parentBranchStyle->lineWidth)
        topic.branch->style->lineWidth = std::max(*parentBranchStyle->lineWidth - 1, 1.0);
    return topic;
}

std::optional<Topic> makeSiblingTopic(const CanvasItem &item, const Theme &theme, const QList<CanvasItem> &items,
                                      ThemeController &colors)
{
    const qsizetype index = parentIndex(item, items);
    if (index < 0)
        return std::nullopt;
    // A sibling keeps the item's branch width as it is.
    return makeTopicBeside(item, item.proxy->parentIdentifier(), siblingTopicPosition(item, items),
                           items.at(index).proxy->isFloating == true, theme, colors);
}

Topic makeFloatingTopic(const Theme &theme, const QList<CanvasItem> &items)
{
    Topic topic(makeUuidText());
    topic.position = floatingTopicPosition(items);
    topic.fold = false;
    topic.style = theme.floatingTopic;
    return topic;
}

} // namespace corvantis
