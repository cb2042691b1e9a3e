#include "canvas/view/CanvasContentItem.h"

#include "canvas/view/TopicItem.h"

namespace corvantis {

CanvasContentItem::CanvasContentItem(TopicItemEnvironment &environment, QGraphicsItem *parent)
    : QGraphicsItem(parent), m_roots(environment, this, 1)
{
    setFlag(ItemHasNoContents);
}

void CanvasContentItem::setTopics(const QList<Topic> &topics, DocumentModel *model) { m_roots.sync(topics, TopicBinding(model)); }

void CanvasContentItem::reloadImages()
{
    for (TopicItem *root : m_roots.items())
        root->reloadImages();
}

CanvasItemCollection CanvasContentItem::canvasItems() const
{
    CanvasItemCollection collection;
    collection.items.reserve(m_lastCount);
    collection.sources.reserve(m_lastCount);
    m_roots.appendCanvasItems(collection, pos(), scale());
    m_lastCount = collection.items.size();
    return collection;
}

} // namespace corvantis
