/*
 * Replaces unusable numbers first and clamps the rest, since std::clamp would hand a NaN back
 * unchanged.
 */
#include "canvas/view/CanvasNumbers.h"

#include <algorithm>
#include <cmath>

namespace corvantis {

double drawableNumber(std::optional<double> value, double fallback, double minimum, double maximum)
{
    if (!value || !std::isfinite(*value))
        return fallback;
    // The caller must pass a minimum no greater than the maximum; the fallback itself is not
    // limited.
    return std::clamp(*value, minimum, maximum);
}

double drawableZoom(std::optional<double> zoomScale)
{
    if (!zoomScale || !std::isfinite(*zoomScale) || *zoomScale <= 0)
        return 1;
    return std::clamp(*zoomScale, 0.01, 100.0);
}

double drawableCoordinate(double value)
{
    if (!std::isfinite(value))
        return 0;
    return std::clamp(value, -1e7, 1e7);
}

} // namespace corvantis
