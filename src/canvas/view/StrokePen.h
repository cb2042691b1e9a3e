#pragma once

#include <QColor>
#include <QPen>

#include <optional>

namespace corvantis {

// How a border or a branch line is broken up.
enum class StrokeDash { dashed, dotted, solid };

// The pen of a border or branch stroke of `width` points: dashes of 4 widths
// with round caps, dots of one width with flat caps, or a solid line with
// `solidCap`; mitred joins up to 10 widths, dash phase 0.
//
// Nothing for a width that is not above 0: a zero-width pen would still draw a
// hairline.
std::optional<QPen> strokePen(const QColor &color, double width, StrokeDash dash, Qt::PenCapStyle solidCap);

} // namespace corvantis
