#pragma once

#include <QGraphicsObject>
#include <QList>
#include <QString>

namespace corvantis {

// The small toolbars beside the topics that show one, all drawn by this one
// item above the topics: each a slot as tall as its topic with one round
// button in its middle, a plus that adds a child or, on a folded topic, an
// ellipsis that unfolds it. It lives outside the zoomed content, so the
// toolbars keep their size on screen at any zoom. Showing toolbars on a
// thousand topics or on none makes and destroys no item.
class TopicToolbarsItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum class Button { addChild, unfold };

    struct Toolbar
    {
        QString identifier;
        // In scene coordinates.
        QRectF slot;
        Button button = Button::addChild;

        // The button's area in the middle of the slot; presses elsewhere in
        // the slot fall through to what lies beneath.
        QRectF buttonRect() const;
        bool operator==(const Toolbar &) const = default;
    };

    TopicToolbarsItem();

    const QList<Toolbar> &toolbars() const { return m_toolbars; }
    // Repaints only the toolbars that changed.
    void setToolbars(QList<Toolbar> toolbars);
    // The toolbar whose button holds the scene point, or null.
    const Toolbar *toolbarAt(const QPointF &scenePoint) const;

    QRectF boundingRect() const override;
    // Only the buttons take the pointer.
    bool contains(const QPointF &point) const override;
    bool collidesWithPath(const QPainterPath &path, Qt::ItemSelectionMode mode) const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    // A press and release on the same button.
    void triggered(const QString &identifier, corvantis::TopicToolbarsItem::Button button);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    void setHovered(const QString &identifier);
    void updateButton(const QString &identifier);

    QList<Toolbar> m_toolbars;
    QRectF m_bounds;
    // The topics whose button the pointer is over and was pressed on.
    QString m_hovered;
    QString m_pressed;
};

} // namespace corvantis
