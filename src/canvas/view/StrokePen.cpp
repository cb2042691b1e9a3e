/*
 * Builds the pens for borders and branch lines: the overload taking a StrokeDash picks a dash
 * length and cap, and the one taking a StrokeStyle checks the width and makes the pen.
 */
#include "canvas/view/StrokePen.h"

#include <QList>

#include <cmath>

namespace corvantis {

std::optional<QPen> strokePen(const QColor &color, double width, const StrokeStyle &style)
{
    // NaN and infinity would both get past `width <= 0`.
    if (!std::isfinite(width) || width <= 0)
        return std::nullopt;
    QPen pen(color, width);
    pen.setJoinStyle(style.join);
    pen.setMiterLimit(10);
    pen.setCapStyle(style.cap);
    // A pen measures its dashes in pen widths.
    if (style.dashLength && std::isfinite(*style.dashLength) && *style.dashLength > 0) {
        // Dashed at width 2 asks for 8 points, which makes 4 on and 4 off here.
        const qreal length = *style.dashLength / width;
        pen.setDashPattern(QList<qreal>{length, length});
    }
    pen.setDashOffset(0);
    return pen;
}

std::optional<QPen> strokePen(const QColor &color, double width, StrokeDash dash, Qt::PenCapStyle solidCap)
{
    switch (dash) {
    case StrokeDash::dashed:
        return strokePen(color, width, StrokeStyle{4 * width, Qt::RoundCap});
    case StrokeDash::dotted:
        return strokePen(color, width, StrokeStyle{width, Qt::FlatCap});
    case StrokeDash::solid:
        break;
    }
    return strokePen(color, width, StrokeStyle{std::nullopt, solidCap});
}

} // namespace corvantis
