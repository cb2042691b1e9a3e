#pragma once

#include "canvas/interaction/DecorationLayerItem.h"

#include <QPixmap>
#include <QPointer>

namespace corvantis {

class TopicItem;

// One of the two handles on the left and right edges of a selected topic
// that change its width.
struct ResizeHandle
{
    enum class Edge { leading, trailing };

    QPointer<TopicItem> topic;
    Edge edge = Edge::leading;
    // In scene coordinates.
    QPointF centre;
    // A transparent handle is not drawn and takes no presses.
    double opacity = 1;

    // The disc, in scene coordinates.
    QRectF rect() const;
    bool operator==(const ResizeHandle &) const = default;
};

// The resize handles of the selected topics, all drawn by this one item
// above the topics: a white ring around an accent disc with a soft shine
// and shadow, the same size on screen at every zoom. The item only reports
// the pointer on a handle; what the pointer does to the width is decided
// elsewhere.
class ResizeHandlesItem : public DecorationLayerItem<ResizeHandle>
{
    Q_OBJECT
public:
    static constexpr double kSide = 18;
    static constexpr double kBorderWidth = 1.5;
    // Whether a topic whose box is `boxHeight` pixels tall on screen takes
    // its decorations (handles, toolbar): one smaller than a handle shows
    // none, its selection tint alone showing it is selected.
    static bool fitsOnScreen(double boxHeight) { return boxHeight >= kSide; }

    ResizeHandlesItem();

    enum { Type = UserType + 20 };
    int type() const override { return Type; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void pressed(corvantis::TopicItem *topic, corvantis::ResizeHandle::Edge edge, const QPointF &screenPosition);
    void moved(const QPointF &screenPosition);
    void released();

protected:
    QRectF drawnRect(const ResizeHandle &handle) const override;
    QRectF discRect(const ResizeHandle &handle) const override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    bool sceneEvent(QEvent *event) override;

private:
    // One handle with its shadow, drawn once per accent colour and pixel
    // ratio and then copied for every handle.
    const QPixmap &look(qreal pixelRatio) const;
    void endPress();

    bool m_isPressed = false;
    mutable QPixmap m_look;
    mutable QRgb m_lookColor = 0;
};

} // namespace corvantis
