#include "canvas/view/StrokePen.h"

#include <QList>

#include <cmath>

namespace corvantis {

std::optional<QPen> strokePen(const QColor &color, double width, StrokeDash dash, Qt::PenCapStyle solidCap)
{
    if (!std::isfinite(width) || width <= 0)
        return std::nullopt;
    QPen pen(color, width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(10);
    // Dash lengths are given in units of the pen width.
    switch (dash) {
    case StrokeDash::dashed:
        pen.setDashPattern(QList<qreal>{4, 4});
        pen.setCapStyle(Qt::RoundCap);
        break;
    case StrokeDash::dotted:
        pen.setDashPattern(QList<qreal>{1, 1});
        pen.setCapStyle(Qt::FlatCap);
        break;
    case StrokeDash::solid:
        pen.setStyle(Qt::SolidLine);
        pen.setCapStyle(solidCap);
        break;
    }
    pen.setDashOffset(0);
    return pen;
}

} // namespace corvantis
