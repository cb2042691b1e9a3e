#pragma once

class QGraphicsItem;
class QGraphicsView;
class QPoint;

namespace corvantis {

class TopicItem;

// What a press at a viewport point lands on: the uppermost part that takes
// mouse buttons, and the topic it belongs to (null when that part belongs to
// no topic, such as a toolbar or a badge lying over one).
struct TopicHit
{
    TopicItem *topic = nullptr;
    QGraphicsItem *part = nullptr;
};

TopicHit topicHitAt(const QGraphicsView &view, const QPoint &position);

} // namespace corvantis
