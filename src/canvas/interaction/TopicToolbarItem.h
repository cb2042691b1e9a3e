#pragma once

#include <QGraphicsObject>

namespace corvantis {

// The small toolbar beside one topic: a slot as tall as the topic with one
// round button in its middle, a plus that adds a child or, on a folded
// topic, an ellipsis that unfolds it. It lives outside the zoomed content,
// so it keeps its size on screen at any zoom.
class TopicToolbarItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum class Button { addChild, unfold };

    explicit TopicToolbarItem(QGraphicsItem *parent = nullptr);

    // The slot, in scene coordinates.
    void setSlot(const QRectF &slot);
    Button button() const { return m_button; }
    void setButton(Button button);

    // The button's area, in item coordinates; presses elsewhere in the slot
    // fall through to what lies beneath.
    QRectF buttonRect() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void triggered(corvantis::TopicToolbarItem::Button button);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    QSizeF m_size;
    Button m_button = Button::addChild;
    bool m_isHover = false;
};

} // namespace corvantis
