#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <cstddef>
#include <iterator>

namespace corvantis {

// Geometry values of the model. Equality is exact, coordinate by coordinate
// (so -0 equals 0); Qt's own comparisons of points and rectangles are fuzzy
// and must not decide whether a record changed.

struct Point
{
    double x = 0;
    double y = 0;

    static Point fromQPointF(const QPointF &point) { return {point.x(), point.y()}; }
    QPointF toQPointF() const { return {x, y}; }
    bool operator==(const Point &) const = default;
};

struct Size
{
    double width = 0;
    double height = 0;

    static Size fromQSizeF(const QSizeF &size) { return {size.width(), size.height()}; }
    QSizeF toQSizeF() const { return {width, height}; }
    bool operator==(const Size &) const = default;
};

struct Rect
{
    Point origin;
    Size size;

    static Rect fromQRectF(const QRectF &rect)
    {
        return {Point::fromQPointF(rect.topLeft()), Size::fromQSizeF(rect.size())};
    }
    QRectF toQRectF() const { return {origin.toQPointF(), size.toQSizeF()}; }
    bool operator==(const Rect &) const = default;
};

// Hashes feed each coordinate with -0 taken as 0, so equal values hash alike.
std::size_t qHash(const Point &point, std::size_t seed = 0) noexcept;
std::size_t qHash(const Size &size, std::size_t seed = 0) noexcept;
std::size_t qHash(const Rect &rect, std::size_t seed = 0) noexcept;

// True when the sequence is non-empty and all its elements are equal.
template <typename Range>
bool allElementsEqual(const Range &elements)
{
    auto it = std::begin(elements);
    const auto end = std::end(elements);
    if (it == end)
        return false;
    const auto &first = *it;
    for (++it; it != end; ++it) {
        if (!(*it == first))
            return false;
    }
    return true;
}

// True when the collection holds at least n elements (always for n <= 0).
template <typename Collection>
bool hasAtLeast(const Collection &collection, long long n)
{
    return static_cast<long long>(std::size(collection)) >= n;
}

} // namespace corvantis
