/*
 * Checks an optional whose copies share one held value until one of them is written to. The first
 * test follows the address of the value through a copy and a write, and the second compares the
 * type with std::optional in reading, comparing, assigning and clearing.
 */
#include "model/SharedOptional.h"

#include "model/Geometry.h"

#include <QString>

#include <optional>
#include <utility>

#include <gtest/gtest.h>

using namespace corvantis;

namespace {

// The const reference picks the reading form of the dereference, so looking at the address does
// not itself separate a copy from its original.
const QString *heldText(const SharedOptional<QString> &value) { return &*value; }

TEST(SharedOptional, CopiesShareUntilOneIsWritten)
{
    SharedOptional<QString> original(QStringLiteral("kept"));
    SharedOptional<QString> copy = original;
    EXPECT_EQ(heldText(copy), heldText(original));
    EXPECT_TRUE(copy.isSharedWith(original));
    // Equal contents are not enough; sharing means holding the same stored value.
    EXPECT_FALSE(copy.isSharedWith(SharedOptional<QString>(QStringLiteral("kept"))));

    *copy = QStringLiteral("changed");
    // The write went to a value of the copy's own, so the original must be untouched.
    EXPECT_EQ(*original, QStringLiteral("kept"));
    EXPECT_EQ(*copy, QStringLiteral("changed"));
    EXPECT_NE(heldText(copy), heldText(original));
    EXPECT_FALSE(copy.isSharedWith(original));

    copy->append(QStringLiteral("!"));
    copy.emplace(QStringLiteral("fresh"));
    EXPECT_EQ(*original, QStringLiteral("kept"));
    EXPECT_EQ(copy, QStringLiteral("fresh"));
}

TEST(SharedOptional, ReadsAndComparesLikeAnOptional)
{
    SharedOptional<Point> absent;
    EXPECT_FALSE(absent.has_value());
    EXPECT_FALSE(absent);
    EXPECT_EQ(absent, std::nullopt);
    EXPECT_EQ(absent, std::optional<Point>());
    EXPECT_THROW(absent.value(), std::bad_optional_access);
    EXPECT_EQ(absent.value_or(Point{1, 2}), (Point{1, 2}));

    SharedOptional<Point> present = Point{3, 4};
    EXPECT_TRUE(present);
    EXPECT_EQ(present.value().x, 3);
    EXPECT_EQ(present.value_or(Point{1, 2}), (Point{3, 4}));
    EXPECT_EQ(present, (Point{3, 4}));
    EXPECT_EQ((Point{3, 4}), present);
    EXPECT_EQ(present, std::optional(Point{3, 4}));
    EXPECT_NE(present, absent);
    EXPECT_NE(present, std::nullopt);
    EXPECT_EQ(present, SharedOptional<Point>(Point{3, 4}));
    EXPECT_EQ(qHash(present), qHash(SharedOptional<Point>(Point{3, 4})));

    const std::optional<Point> passedOn = present;
    EXPECT_EQ(passedOn, (Point{3, 4}));
    // Assigning an empty std::optional clears the value, just as reset() and std::nullopt do
    // below.
    present = std::optional<Point>();
    EXPECT_EQ(present, absent);
    present = Point{5, 6};
    present.reset();
    EXPECT_FALSE(present);
    present = std::nullopt;
    EXPECT_FALSE(present);
}

} // namespace
