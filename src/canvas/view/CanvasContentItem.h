#pragma once

#include "canvas/state/CanvasItem.h"
#include "canvas/view/TopicItemList.h"

#include <QGraphicsItem>

#include <functional>

namespace corvantis {

class DocumentModel;
class TopicItemEnvironment;

// The root of the topic items. It sits at the centre of the canvas content,
// since root positions are measured from there, and carries the zoom: the
// one place the map is scaled.
class CanvasContentItem : public QGraphicsItem
{
public:
    explicit CanvasContentItem(TopicItemEnvironment &environment, QGraphicsItem *parent = nullptr);

    // Brings the root items in line with the document's root topics.
    void setTopics(const QList<Topic> &topics, DocumentModel *model);
    const QList<TopicItem *> &rootItems() const { return m_roots.items(); }

    void reloadImages();

    // Calls `action` with every topic item whose bounds meet `sceneRect`,
    // looking only into the subtrees whose bounds meet it: the cost follows
    // what is near the rectangle, not the size of the map.
    void forEachItemMeeting(const QRectF &sceneRect, const std::function<void(TopicItem *)> &action) const;

    // Every shown topic's item in canvas order: the roots in document order,
    // each followed depth first by its shown descendants.
    CanvasItemCollection canvasItems() const;

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

private:
    TopicItemEnvironment &m_environment;
    TopicItemList m_roots;
};

} // namespace corvantis
