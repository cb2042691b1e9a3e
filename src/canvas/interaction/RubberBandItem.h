#pragma once

#include <QGraphicsObject>

namespace corvantis {

// The rectangle of a rubber band in progress: a thin accent outline over a
// faint accent fill, drawn above everything on the canvas.
class RubberBandItem : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit RubberBandItem(QGraphicsItem *parent = nullptr);

    // From the start of the drag to where it is now, in scene coordinates.
    void setBand(const QPointF &start, const QPointF &end);
    QRectF band() const { return m_band; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QRectF m_band;
};

} // namespace corvantis
