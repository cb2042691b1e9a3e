#include "canvas/view/CanvasContentItem.h"

#include "canvas/view/TopicItem.h"
#include "canvas/view/TopicItemEnvironment.h"

namespace corvantis {

CanvasContentItem::CanvasContentItem(TopicItemEnvironment &environment, QGraphicsItem *parent)
    : QGraphicsItem(parent), m_environment(environment), m_roots(environment, this, 1)
{
    setFlag(ItemHasNoContents);
}

void CanvasContentItem::setTopics(const QList<Topic> &topics, DocumentModel *model)
{
    // New, deleted or reordered roots move every item after them in the
    // report.
    if (m_roots.sync(topics, TopicBinding(model)))
        m_environment.everythingChanged();
}

void CanvasContentItem::reloadImages()
{
    for (TopicItem *root : m_roots.items())
        root->reloadImages();
}

namespace {

void visitMeeting(const QList<TopicItem *> &items, const QRectF &sceneRect,
                  const std::function<void(TopicItem *)> &action)
{
    for (TopicItem *item : items) {
        if (item->sceneBoundingRect().intersects(sceneRect))
            action(item);
        if (item->childrenMayMeet(sceneRect))
            visitMeeting(item->childTopicItems(), sceneRect, action);
    }
}

} // namespace

void CanvasContentItem::forEachItemMeeting(const QRectF &sceneRect, const std::function<void(TopicItem *)> &action) const
{
    visitMeeting(m_roots.items(), sceneRect, action);
}

CanvasItemCollection CanvasContentItem::canvasItems() const
{
    // Each item reports one canvas item at most: the lists, which the canvas
    // and its layers keep, are made without room to spare.
    CanvasItemCollection collection;
    collection.items.reserve(m_environment.itemCount());
    collection.sources.reserve(m_environment.itemCount());
    m_roots.appendCanvasItems(collection, pos(), scale());
    return collection;
}

} // namespace corvantis
