#pragma once

#include <optional>

namespace corvantis {

// Numbers read from a document are taken as stored, so a damaged or hostile
// file can hold NaN, infinities or absurd magnitudes. Before they reach a
// layout or a painter they pass through here.

// `fallback` for an absent or non-finite value; otherwise the value limited
// to [minimum, maximum].
double drawableNumber(std::optional<double> value, double fallback, double minimum, double maximum);

// The zoom the canvas applies: 1 when absent, not finite or not above 0;
// otherwise limited to [0.01, 100].
double drawableZoom(std::optional<double> zoomScale);

// A stored coordinate: 0 when not finite, limited to +/- 10^7.
double drawableCoordinate(double value);

} // namespace corvantis
