#include "canvas/view/TopicShape.h"

#include "canvas/view/CanvasColors.h"
#include "canvas/view/CanvasNumbers.h"
#include "canvas/view/StrokePen.h"

#include <algorithm>
#include <cmath>

namespace corvantis {

namespace {

// A corner reaches this many radii along each edge. Each half of it is one
// cubic whose first three control points lie on the edge (so the curvature
// starts from zero) and whose end meets the other half on the diagonal at
// 45 degrees, where the two halves mirror each other.
constexpr double kCornerExtent = 1.528;
const double kDiagonalInset = 1 - 1 / std::sqrt(2.0);

// One corner, from the end of the edge before it to the start of the edge
// after it. `corner` is the rectangle's corner point, `in` points back along
// the edge the path arrives on and `out` along the edge it leaves on.
void addCorner(QPainterPath &path, const QPointF &corner, const QPointF &in, const QPointF &out, double radius)
{
    const double extent = kCornerExtent * radius;
    const double diagonal = kDiagonalInset * radius;
    const double handle = (extent + 2 * diagonal) / 2;
    const QPointF middle = corner + (in + out) * diagonal;
    path.cubicTo(corner + in * handle, corner + in * (2 * diagonal), middle);
    path.cubicTo(corner + out * (2 * diagonal), corner + out * handle, corner + out * extent);
}

// The largest radius whose corners fit `rect`, no larger than `radius`.
double fittedRadius(const QRectF &rect, double radius)
{
    return std::min(radius, std::min(rect.width(), rect.height()) / (2 * kCornerExtent));
}

// The corner radius of the outline for `frame` concentric with the one the
// type declares for `declared`.
double concentricRadius(TopicShapeType type, const QRectF &declared, const QRectF &frame)
{
    const double inset = std::min(frame.left() - declared.left(), frame.top() - declared.top());
    return std::max(0.0, TopicShape::declaredCornerRadius(type) - std::max(0.0, inset));
}

} // namespace

TopicShape TopicShape::of(const Topic &topic)
{
    TopicShape shape;
    const std::optional<TopicStyle> &style = topic.style;
    if (style && style->shapeType)
        shape.type = *style->shapeType;
    shape.isLine = style && style->shapeType == TopicShapeType::line;
    const double opacity = shape.isLine ? 0 : 1;

    shape.fillColor = style && style->backgroundColor ? *style->backgroundColor : QColor(Qt::white);
    shape.fillColor.setAlphaF(shape.fillColor.alphaF() * opacity);
    shape.fillBaseColor = QColor(Qt::white);
    shape.fillBaseColor.setAlphaF(opacity);

    shape.borderActive = !shape.isLine;
    if (style && style->borderType)
        shape.borderType = *style->borderType;
    shape.borderColor = style && style->borderColor ? *style->borderColor : accentColor();
    shape.borderWidth = drawableNumber(style ? style->borderWidth : std::nullopt, 0, 0, 1000);
    return shape;
}

double TopicShape::declaredCornerRadius(TopicShapeType type)
{
    switch (type) {
    case TopicShapeType::line:
        return 6;
    case TopicShapeType::rounded:
        return 22;
    case TopicShapeType::rectangle:
    case TopicShapeType::pill:
    case TopicShapeType::ellipse:
        break;
    }
    return 0;
}

QPainterPath TopicShape::path(const QRectF &declared, const QRectF &frame) const
{
    return outline(frame, concentricRadius(type, declared, frame));
}

std::optional<double> TopicShape::cornerInset(const QRectF &declared, const QRectF &frame) const
{
    switch (type) {
    case TopicShapeType::rectangle:
        return 0;
    case TopicShapeType::line:
    case TopicShapeType::rounded:
        return kDiagonalInset * std::max(0.0, fittedRadius(frame.normalized(), concentricRadius(type, declared, frame)));
    case TopicShapeType::pill:
    case TopicShapeType::ellipse:
        break;
    }
    return std::nullopt;
}

QPainterPath TopicShape::outline(const QRectF &frame, double cornerRadius) const
{
    QPainterPath path;
    switch (type) {
    case TopicShapeType::rectangle:
        path.addRect(frame);
        break;
    case TopicShapeType::pill: {
        const double radius = std::min(frame.width(), frame.height()) / 2;
        path.addRoundedRect(frame, radius, radius);
        break;
    }
    case TopicShapeType::ellipse:
        path.addEllipse(frame);
        break;
    case TopicShapeType::line:
    case TopicShapeType::rounded:
        path = continuousRoundedRect(frame, cornerRadius);
        break;
    }
    return path;
}

std::optional<QPen> TopicShape::borderPen() const
{
    if (!borderActive)
        return std::nullopt;
    const StrokeDash dash = borderType == TopicBorderType::dashed  ? StrokeDash::dashed
                            : borderType == TopicBorderType::dotted ? StrokeDash::dotted
                                                                    : StrokeDash::solid;
    return strokePen(borderColor, borderWidth, dash, Qt::FlatCap);
}

QPainterPath continuousRoundedRect(const QRectF &rect, double radius)
{
    const QRectF r = rect.normalized();
    radius = fittedRadius(r, radius);
    QPainterPath path;
    if (!(radius > 0)) {
        path.addRect(r);
        return path;
    }
    const double extent = kCornerExtent * radius;
    const QPointF left(-1, 0), right(1, 0), up(0, -1), down(0, 1);
    path.moveTo(r.left() + extent, r.top());
    path.lineTo(r.right() - extent, r.top());
    addCorner(path, r.topRight(), left, down, radius);
    path.lineTo(r.right(), r.bottom() - extent);
    addCorner(path, r.bottomRight(), up, left, radius);
    path.lineTo(r.left() + extent, r.bottom());
    addCorner(path, r.bottomLeft(), right, up, radius);
    path.lineTo(r.left(), r.top() + extent);
    addCorner(path, r.topLeft(), down, right, radius);
    path.closeSubpath();
    return path;
}

} // namespace corvantis
