#pragma once

#include <QColor>
#include <QPen>

#include <optional>

namespace corvantis {

// How a border or a branch line is broken up.
enum class StrokeDash { dashed, dotted, solid };

// The form of a stroke: on and off lengths of its dashes in points (a solid
// line when absent), its caps and its joins. Mitred joins stop at 10 widths.
struct StrokeStyle
{
    std::optional<double> dashLength;
    Qt::PenCapStyle cap = Qt::FlatCap;
    Qt::PenJoinStyle join = Qt::MiterJoin;
};

// A pen of `width` points in that form, dash phase 0. Nothing for a width
// that is not above 0: a zero-width pen would still draw a hairline.
std::optional<QPen> strokePen(const QColor &color, double width, const StrokeStyle &style);

// The canvas's pen of a border or branch stroke of `width` points: dashes of 4 widths
// with round caps, dots of one width with flat caps, or a solid line with
// `solidCap`; mitred joins up to 10 widths, dash phase 0.
//
// Nothing for a width that is not above 0: a zero-width pen would still draw a
// hairline.
std::optional<QPen> strokePen(const QColor &color, double width, StrokeDash dash, Qt::PenCapStyle solidCap);

} // namespace corvantis
