/*
 * Splits a rectangle into horizontal bands in device coordinates and fills them one by one,
 * restoring the painter's transform afterwards.
 */
#include "canvas/view/TranslucentFill.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace corvantis {

void fillTranslucentRect(QPainter *painter, const QRectF &rect, const QColor &color)
{
    constexpr int kBandRows = 16;
    const QTransform transform = painter->worldTransform();
    // Under rotation or shear mapRect() gives only the bounding box, which would fill too much, so
    // the rectangle is filled whole.
    if (transform.type() > QTransform::TxScale) {
        painter->fillRect(rect, color);
        return;
    }
    const QRectF device = transform.mapRect(rect);
    painter->resetTransform();
    for (double top = device.top(); top < device.bottom();) {
        // Rounding down puts the seams on whole rows, so no row is blended twice: a top of 3.4
        // ends its band at 19.
        double bottom = std::floor(top) + kBandRows;
        // No sliver of a row is left to a band of its own.
        if (device.bottom() - bottom < 2)
            bottom = device.bottom();
        painter->fillRect(QRectF(QPointF(device.left(), top), QPointF(device.right(), bottom)), color);
        top = bottom;
    }
    painter->setWorldTransform(transform);
}

} // namespace corvantis
