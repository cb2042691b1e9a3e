/*
 * Measures a paint's scale in device pixels: a zoom of 0.5 at a pixel ratio of 2 gives 1.
 */
#include "canvas/view/PaintScale.h"

#include <QPaintDevice>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace corvantis {

double devicePixelsPerUnit(const QPainter &painter)
{
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    return QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter.worldTransform()) * ratio;
}

} // namespace corvantis
