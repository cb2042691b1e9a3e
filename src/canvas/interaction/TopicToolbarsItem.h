#pragma once

#include "canvas/interaction/DecorationLayerItem.h"

#include <QString>

namespace corvantis {

// The small toolbar beside one topic: a slot as tall as the topic with one
// round button in its middle, a plus that adds a child or, on a folded
// topic, an ellipsis that unfolds it.
struct TopicToolbar
{
    enum class Button { addChild, unfold };

    QString identifier;
    // In scene coordinates.
    QRectF slot;
    Button button = Button::addChild;

    // The button's area in the middle of the slot; presses elsewhere in the
    // slot fall through to what lies beneath.
    QRectF buttonRect() const;
    bool operator==(const TopicToolbar &) const = default;
};

// The toolbars of the topics that show one, all drawn by this one item above
// the topics, so that they keep their size on screen at any zoom.
class TopicToolbarsItem : public DecorationLayerItem<TopicToolbar>
{
    Q_OBJECT
public:
    TopicToolbarsItem();

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    // A press and release on the same button.
    void triggered(const QString &identifier, corvantis::TopicToolbar::Button button);

protected:
    QRectF drawnRect(const TopicToolbar &toolbar) const override { return toolbar.buttonRect(); }
    QRectF discRect(const TopicToolbar &toolbar) const override { return toolbar.buttonRect(); }
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    void setHovered(const QString &identifier);
    void updateButton(const QString &identifier);

    // The topics whose button the pointer is over and was pressed on.
    QString m_hovered;
    QString m_pressed;
};

} // namespace corvantis
