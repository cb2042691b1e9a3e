/*
 * Checks the plain geometry values Point, Size and Rect and two small list helpers. Equality is
 * exact, apart from negative zero equalling zero, and the hashes have to follow it. Conversion to
 * and from the Qt types must keep every number.
 */
#include "model/Geometry.h"

#include <QList>

#include <gtest/gtest.h>

#include <vector>

using namespace corvantis;

namespace {

TEST(Geometry, NegativeZeroEqualsZeroAndHashesAlike)
{
    EXPECT_EQ((Point{0, 1}), (Point{-0.0, 1}));
    EXPECT_EQ(qHash(Point{0, 1}), qHash(Point{-0.0, 1}));
    EXPECT_EQ(qHash(Size{-0.0, 2}), qHash(Size{0, 2}));

    const Rect rect{{0, 0}, {0, 5}};
    const Rect negative{{-0.0, -0.0}, {-0.0, 5}};
    EXPECT_EQ(rect, negative);
    EXPECT_EQ(qHash(rect), qHash(negative));
    // The seed must not bring back a difference between the two zeros.
    EXPECT_EQ(qHash(rect, 7), qHash(negative, 7));
}

TEST(Geometry, EqualityIsExactWhereQtIsFuzzy)
{
    // The difference of 1e-13 lies within the relative tolerance of about 1e-12 that Qt uses for
    // doubles. The assertion on QPointF proves this first, so the checks after it show a real
    // contrast.
    const double nearlyOne = 1.0 + 1e-13;
    ASSERT_EQ(QPointF(1, 0), QPointF(nearlyOne, 0));
    EXPECT_NE((Point{1, 0}), (Point{nearlyOne, 0}));
    EXPECT_NE((Rect{{0, 0}, {1, 1}}), (Rect{{0, 0}, {nearlyOne, 1}}));
    EXPECT_NE(qHash(Point{1, 2}), qHash(Point{2, 1}));
}

TEST(Geometry, ConvertsToAndFromQtValues)
{
    const Rect rect{{-40, 5.5}, {100, 0}};
    EXPECT_EQ(rect.toQRectF(), QRectF(-40, 5.5, 100, 0));
    EXPECT_EQ(Rect::fromQRectF(rect.toQRectF()), rect);
    EXPECT_EQ(Point::fromQPointF(QPointF(3, -4)), (Point{3, -4}));
    EXPECT_EQ(Size::fromQSizeF(QSizeF(2, 0)).toQSizeF(), QSizeF(2, 0));
}

TEST(Geometry, AllElementsEqual)
{
    // An empty list gives false, so a true result also means that there is an element to take.
    EXPECT_FALSE(allElementsEqual(std::vector<int>{}));
    EXPECT_TRUE(allElementsEqual(std::vector<int>{3}));
    EXPECT_TRUE(allElementsEqual(std::vector<int>{3, 3, 3}));
    EXPECT_FALSE(allElementsEqual(std::vector<int>{3, 3, 4}));
    EXPECT_FALSE(allElementsEqual(QList<std::optional<double>>{std::nullopt, 0.0}));
    EXPECT_TRUE(allElementsEqual(QList<Point>{{0, 1}, {-0.0, 1}}));
}

TEST(Geometry, HasAtLeast)
{
    EXPECT_FALSE(hasAtLeast(QList<int>{1}, 2));
    EXPECT_TRUE(hasAtLeast(QList<int>{1, 2}, 2));
    EXPECT_TRUE(hasAtLeast(QList<int>{1, 2, 3}, 2));
    EXPECT_TRUE(hasAtLeast(QList<int>{}, 0));
    // A count of zero or less is met by any list, even an empty one.
    EXPECT_TRUE(hasAtLeast(QList<int>{}, -1));
}

} // namespace
