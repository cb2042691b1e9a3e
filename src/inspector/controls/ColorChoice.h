#pragma once

#include <QColor>

#include <optional>

namespace corvantis {

// The colour as its colour text keeps it: 8-bit RGBA, sRGB. Colours are
// brought to this precision before they are compared or written, since
// QColor's equality also compares the colour model and 16-bit channels.
QColor atColorTextPrecision(const QColor &color);

// Two optional colours are the same when both are absent, or both present
// with the same colour text.
bool sameColorText(const std::optional<QColor> &a, const std::optional<QColor> &b);

} // namespace corvantis
