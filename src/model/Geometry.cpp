/*
 * Combines the coordinates of points, sizes and rectangles into hashes that agree with their exact
 * equality.
 */
#include "model/Geometry.h"

#include <QHashFunctions>

namespace corvantis {

namespace {

// -0 and 0 compare equal, so they must hash alike.
double normalizedZero(double value) { return value == 0 ? 0.0 : value; }

} // namespace

std::size_t qHash(const Point &point, std::size_t seed) noexcept
{
    return qHashMulti(seed, normalizedZero(point.x), normalizedZero(point.y));
}

std::size_t qHash(const Size &size, std::size_t seed) noexcept
{
    return qHashMulti(seed, normalizedZero(size.width), normalizedZero(size.height));
}

std::size_t qHash(const Rect &rect, std::size_t seed) noexcept
{
    // The origin's hash becomes the seed for the size's, so all four coordinates reach the result.
    return qHash(rect.size, qHash(rect.origin, seed));
}

} // namespace corvantis
