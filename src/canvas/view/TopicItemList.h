#pragma once

#include "canvas/state/CanvasItem.h"
#include "document/Bindings.h"
#include "model/Topic.h"

#include <QList>
#include <QPointF>

class QGraphicsItem;

namespace corvantis {

class DocumentModel;
class TopicItem;
class TopicItemEnvironment;

// The items the topic views report, in canvas order, with where each came
// from and which of them were made anew (the others are the same values
// as in the previous report).
struct CanvasItemCollection
{
    QList<CanvasItem> items;
    QList<const TopicItem *> sources;
    QList<qsizetype> remade;

    void truncate(qsizetype size);
};

// The topic items of one list of topics (the root topics, or one topic's
// children), kept in the list's order under one parent item.
class TopicItemList
{
public:
    // `depth` is the level of the topics in the tree, 1 for the roots.
    TopicItemList(TopicItemEnvironment &environment, QGraphicsItem *parent, int depth);
    ~TopicItemList();

    TopicItemList(const TopicItemList &) = delete;
    TopicItemList &operator=(const TopicItemList &) = delete;

    const QList<TopicItem *> &items() const { return m_items; }
    // The parent of the items made from now on.
    void setParentItem(QGraphicsItem *parent) { m_parent = parent; }

    // Brings the items in line with the topics: an item is kept for the
    // topic with its identifier (for a topic without one, the item at the
    // same place if that one has none either) and told its topic's new value,
    // which it ignores when nothing changed; items left over are deleted and
    // missing ones made. `parentPath` is the place of the list's owner (empty
    // for the roots). Returns whether items were made, deleted or reordered.
    bool sync(const QList<Topic> &topics, const TopicBinding &parent);
    void clear();

    // The items every topic of the list reports, joined in list order as the
    // reports of sibling views are joined. `parentCentre` is the scene
    // position of the centre the topics' positions are measured from.
    void appendCanvasItems(CanvasItemCollection &collection, const QPointF &parentCentre, double zoom) const;

private:
    TopicItemEnvironment &m_environment;
    QGraphicsItem *m_parent;
    int m_depth;
    QList<TopicItem *> m_items;
};

// Joins the reported items at [reportedStart, end) to the collected items at
// [collectedStart, reportedStart) in place: they stay appended unless they
// repeat the collected items exactly.
void combineInPlace(CanvasItemCollection &collection, qsizetype collectedStart, qsizetype reportedStart);

} // namespace corvantis
