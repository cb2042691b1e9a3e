/*
 * Answers zoom limits and steps from one ascending table, whose order makes its ends the limits
 * and lets each step stop at the first match.
 */
#include "canvas/state/ZoomFactors.h"

#include <algorithm>
#include <cmath>

namespace corvantis {

const QList<double> &zoomFactors()
{
    static const QList<double> factors{0.1, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 3, 4, 5, 6};
    return factors;
}

double minimumZoomFactor()
{
    return zoomFactors().constFirst();
}

double maximumZoomFactor()
{
    return zoomFactors().constLast();
}

double clampedZoomFactor(double zoom)
{
    // NaN compares false with both limits, so std::clamp would return it unchanged.
    if (std::isnan(zoom))
        return defaultZoomFactor;
    return std::clamp(zoom, minimumZoomFactor(), maximumZoomFactor());
}

std::optional<double> nextLargerZoomFactor(double zoom)
{
    for (double factor : zoomFactors()) {
        // Strictly larger, so 1 steps to 1.25, as does 1.1, and 6 gives nothing.
        if (factor > zoom)
            return factor;
    }
    return std::nullopt;
}

std::optional<double> nextSmallerZoomFactor(double zoom)
{
    const QList<double> &factors = zoomFactors();
    // Walked from the largest down, so 1.1 finds 1 before 0.75.
    for (auto it = factors.crbegin(); it != factors.crend(); ++it) {
        if (*it < zoom)
            return *it;
    }
    return std::nullopt;
}

} // namespace corvantis
