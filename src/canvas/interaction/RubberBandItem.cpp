/*
 * Draws the rectangle between two drag points and takes no mouse buttons itself, so presses reach
 * the items beneath it.
 */
#include "canvas/interaction/RubberBandItem.h"

#include "canvas/view/CanvasColors.h"

#include <QPainter>

namespace corvantis {

namespace {
constexpr double kBandZ = 2000;
constexpr double kFillOpacity = 0.1;
} // namespace

RubberBandItem::RubberBandItem(QGraphicsItem *parent) : QGraphicsObject(parent)
{
    setZValue(kBandZ);
    setAcceptedMouseButtons(Qt::NoButton);
}

void RubberBandItem::setBand(const QPointF &start, const QPointF &end)
{
    prepareGeometryChange();
    // Kept as dragged, so its sides can be negative: from (50, 40) to (10, 20) the width is -40
    // and the height -20. Drawing and bounds normalize it first.
    m_band = QRectF(start, end);
}

QRectF RubberBandItem::boundingRect() const
{
    // Room for the outline's half outside the band.
    return m_band.normalized().adjusted(-1, -1, 1, 1);
}

void RubberBandItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QColor fill = accentColor();
    fill.setAlphaF(kFillOpacity);
    QPen pen(accentColor(), 1);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(fill);
    painter->drawRect(m_band.normalized());
}

} // namespace corvantis
