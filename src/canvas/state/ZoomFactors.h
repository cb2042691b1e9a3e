#pragma once

#include <QList>

#include <optional>

namespace corvantis {

// The zoom factors every zoom control offers, in ascending order; a plain
// multiplier of the canvas's natural size.
const QList<double> &zoomFactors();

// Actual size.
inline constexpr double defaultZoomFactor = 1.0;

// The smallest and the largest zoom any control or gesture reaches.
double minimumZoomFactor();
double maximumZoomFactor();

// `zoom` held within the first and last factors of the table; a zoom that
// is not a number gives the default.
double clampedZoomFactor(double zoom);

// The first factor of the table larger (smaller) than `zoom`, or nothing at
// the end of the table. A zoom between two entries, as a pinch leaves it,
// steps to the neighbouring entry rather than staying where it is.
std::optional<double> nextLargerZoomFactor(double zoom);
std::optional<double> nextSmallerZoomFactor(double zoom);

} // namespace corvantis
