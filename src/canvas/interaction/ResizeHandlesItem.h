#pragma once

#include <QGraphicsObject>
#include <QList>
#include <QPixmap>
#include <QPointer>

namespace corvantis {

class TopicItem;

// The round handles on the left and right edges of the selected topics that
// change their widths, all drawn by this one item above the topics: a white
// ring around an accent disc with a soft shine and shadow, the same size on
// screen at every zoom. Showing handles on a thousand topics or on none
// makes and destroys no item. The item only reports the pointer on a
// handle; what the pointer does to the width is decided elsewhere.
class ResizeHandlesItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum class Edge { leading, trailing };

    struct Handle
    {
        QPointer<TopicItem> topic;
        Edge edge = Edge::leading;
        // In scene coordinates.
        QPointF centre;
        // A transparent handle is not drawn and takes no presses.
        double opacity = 1;

        // The disc, in scene coordinates.
        QRectF rect() const;
        bool operator==(const Handle &) const = default;
    };

    static constexpr double kSide = 18;
    static constexpr double kBorderWidth = 1.5;
    // Whether a topic whose box is `boxHeight` pixels tall on screen takes
    // its decorations (handles, toolbar): one smaller than a handle shows
    // none, its selection tint alone showing it is selected.
    static bool fitsOnScreen(double boxHeight) { return boxHeight >= kSide; }

    ResizeHandlesItem();

    const QList<Handle> &handles() const { return m_handles; }
    // Repaints only the handles that changed.
    void setHandles(QList<Handle> handles);
    // The uppermost visible handle whose disc holds the scene point, or null.
    const Handle *handleAt(const QPointF &scenePoint) const;

    enum { Type = UserType + 20 };
    int type() const override { return Type; }

    QRectF boundingRect() const override;
    // Only the discs of the visible handles take the pointer.
    bool contains(const QPointF &point) const override;
    bool collidesWithPath(const QPainterPath &path, Qt::ItemSelectionMode mode) const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void pressed(corvantis::TopicItem *topic, corvantis::ResizeHandlesItem::Edge edge, const QPointF &screenPosition);
    void moved(const QPointF &screenPosition);
    void released();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    bool sceneEvent(QEvent *event) override;

private:
    // One handle with its shadow, drawn once per accent colour and pixel
    // ratio and then copied for every handle.
    const QPixmap &look(qreal pixelRatio) const;
    void endPress();

    QList<Handle> m_handles;
    QRectF m_bounds;
    bool m_isPressed = false;
    mutable QPixmap m_look;
    mutable QRgb m_lookColor = 0;
};

} // namespace corvantis
