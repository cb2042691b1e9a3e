#pragma once

#include <QGraphicsObject>

namespace corvantis {

// One of the two round handles beside a selected topic that change its
// width: a white ring around an accent disc with a soft shine and shadow,
// the same size on screen at every zoom. It only reports the pointer; what
// the pointer does to the width is decided elsewhere.
class ResizeHandleItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum class Edge { leading, trailing };

    ResizeHandleItem(Edge edge, QGraphicsItem *parent);

    Edge edge() const { return m_edge; }
    bool isHeld() const { return m_held; }

    static constexpr double kSide = 18;
    // Whether a topic whose box is `boxHeight` pixels tall on screen takes
    // its decorations (handles, toolbar): one smaller than a handle shows
    // none, its selection tint alone showing it is selected.
    static bool fitsOnScreen(double boxHeight) { return boxHeight >= kSide; }
    static constexpr double kBorderWidth = 1.5;

    enum { Type = UserType + 20 };
    int type() const override { return Type; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void pressed(const QPointF &screenPosition);
    void moved(const QPointF &screenPosition);
    void released();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    bool sceneEvent(QEvent *event) override;

private:
    void setHeld(bool held);

    Edge m_edge;
    bool m_held = false;
};

} // namespace corvantis
