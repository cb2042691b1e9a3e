#pragma once

#include <QGraphicsItem>

namespace corvantis {

// The item the views of one topic's shown children hang from, at the topic's
// centre. It draws nothing and takes no presses; its bounds hold everything
// drawn below it, and it tells the scene so, so that a paint or a hit test
// away from the subtree passes it by as a whole instead of visiting every
// topic in it (the scene keeps no index: one would cost more to build on a
// large map than it saves).
//
// The bounds may be larger than what is drawn, never smaller: they widen at
// once with what they must hold and are made tight again when the children
// are brought in line with their topics.
class TopicChildrenItem : public QGraphicsItem
{
public:
    explicit TopicChildrenItem(QGraphicsItem *owner);

    enum { Type = UserType + 2 };
    int type() const override { return Type; }

    // Widens the bounds to hold `rect` (in the owner's coordinates, as the
    // bounds are); whether they grew.
    bool include(const QRectF &rect);
    // The bounds hold `rect` and no more; whether they changed.
    bool reset(const QRectF &rect);

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

private:
    QRectF m_bounds;
};

} // namespace corvantis
