/*
 * Checks the overloads of readField and writeField that move single optional fields in and out of
 * a property list dictionary. Reading has three outcomes that the tests keep apart: a value, an
 * absent field, and a failure reported by a false return. The two helper templates turn these into
 * nested optionals so that each case fits on one line. The writing tests check that absent fields
 * leave no key and which stored kind a present one gets.
 */
#include "model/FieldCodec.h"

#include "PlistTestHelpers.h"
#include "model/Tag.h"

#include <gtest/gtest.h>

using namespace corvantis;
using namespace corvantis::fields;
using corvantis::testing::keysOf;
using corvantis::testing::makeDictionary;

namespace {

// Reads `value` under a key into a field of type T.
template <typename T>
std::optional<std::optional<T>> readOne(const plist::Value &value)
{
    plist::Dictionary dict;
    dict.insert("Key", value);
    std::optional<T> field;
    if (!readField(dict, "Key", field))
        return std::nullopt;
    // Wraps the field once more. The outer optional says that the read succeeded and the inner one
    // whether there is a value, so a refused colour text gives a filled outer optional around an
    // empty inner one.
    return field;
}

template <typename T>
bool fails(const plist::Value &value)
{
    // Looks at the outer optional only, so a field that was read as absent does not count as a
    // failure.
    return !readOne<T>(value).has_value();
}

TEST(FieldCodec, MissingKeyLeavesFieldAbsent)
{
    const plist::Dictionary empty;
    // The field starts out filled to show that a missing key clears it and does not merely leave
    // it alone.
    std::optional<double> real = 1.0;
    EXPECT_TRUE(readField(empty, "Key", real));
    EXPECT_FALSE(real.has_value());
    std::optional<QColor> color = QColor(1, 2, 3);
    EXPECT_TRUE(readField(empty, "Key", color));
    EXPECT_FALSE(color.has_value());
}

TEST(FieldCodec, NumbersFlagsAndTextsTakeOnlyTheirKinds)
{
    EXPECT_EQ(*readOne<double>(plist::Value(2.5)), 2.5);
    EXPECT_EQ(*readOne<double>(plist::Value(3)), 3.0);
    EXPECT_TRUE(fails<double>(plist::Value("3")));
    EXPECT_TRUE(fails<double>(plist::Value(true)));

    EXPECT_EQ(*readOne<bool>(plist::Value(false)), false);
    EXPECT_TRUE(fails<bool>(plist::Value(1)));
    EXPECT_TRUE(fails<bool>(plist::Value("true")));

    EXPECT_EQ(*readOne<QString>(plist::Value("")), QString(""));
    EXPECT_TRUE(fails<QString>(plist::Value(1)));

    // The length is passed explicitly because the data begins with a zero byte, where a plain C
    // string would end.
    EXPECT_EQ(*readOne<QByteArray>(plist::Value(QByteArray("\0\xff", 2))), QByteArray("\0\xff", 2));
    EXPECT_TRUE(fails<QByteArray>(plist::Value("bytes")));
}

TEST(FieldCodec, IntegersTakeWholeNumbersOnly)
{
    EXPECT_EQ(*readOne<std::int64_t>(plist::Value(7)), 7);
    EXPECT_EQ(*readOne<std::int64_t>(plist::Value(-3.0)), -3);
    EXPECT_TRUE(fails<std::int64_t>(plist::Value(3.5)));
    // 1e19 is a whole number but lies above the largest 64-bit signed integer, about 9.22e18, so
    // it has to be refused before any conversion.
    EXPECT_TRUE(fails<std::int64_t>(plist::Value(1e19)));
    EXPECT_TRUE(fails<std::int64_t>(plist::Value(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(fails<std::int64_t>(plist::Value("5")));
}

TEST(FieldCodec, PointsAndRectanglesAreNestedNumberArrays)
{
    EXPECT_EQ(*readOne<Point>(plist::Value(plist::Array{120.5, -40.0})), (Point{120.5, -40}));
    // A third element is ignored, while fewer than two elements fail.
    EXPECT_EQ(*readOne<Point>(plist::Value(plist::Array{1, 2, 3})), (Point{1, 2}));
    EXPECT_TRUE(fails<Point>(plist::Value(plist::Array{1.0})));
    EXPECT_TRUE(fails<Point>(plist::Value(plist::Array{"1", 2})));
    EXPECT_TRUE(fails<Point>(makeDictionary({{"x", 1}, {"y", 2}})));

    const plist::Value rect(plist::Array{plist::Array{1, 2}, plist::Array{3.5, 0}});
    EXPECT_EQ(*readOne<Rect>(rect), (Rect{{1, 2}, {3.5, 0}}));
    EXPECT_TRUE(fails<Rect>(plist::Value(plist::Array{plist::Array{1, 2}})));
    // Four numbers in a flat array are not a rectangle; the origin and the size each need an array
    // of their own.
    EXPECT_TRUE(fails<Rect>(plist::Value(plist::Array{1, 2, 3, 4})));

    plist::Dictionary written;
    writeField(written, "Frame", std::optional<Rect>(Rect{{1, 2}, {3.5, 0}}));
    writeField(written, "Position", std::optional<Point>(Point{-0.5, 8}));
    // Written as reals even when read from integers.
    EXPECT_EQ(*written.find("Frame"), plist::Value(plist::Array{plist::Array{1.0, 2.0}, plist::Array{3.5, 0.0}}));
    EXPECT_EQ(*written.find("Position"), plist::Value(plist::Array{-0.5, 8.0}));
}

TEST(FieldCodec, RefusedColourTextStaysLocalButNonTextFails)
{
    EXPECT_EQ(readOne<QColor>(plist::Value("#00FF00"))->value(), QColor(0, 255, 0));
    // The dereference removes the outer layer, so this expects a successful read with no colour.
    // One odd colour text thus does not cost the record around it.
    EXPECT_EQ(*readOne<QColor>(plist::Value("zz")), std::nullopt);
    EXPECT_EQ(*readOne<QColor>(plist::Value("")), std::nullopt);
    // A value that is not text at all fails the read, unlike text that cannot be parsed.
    EXPECT_TRUE(fails<QColor>(plist::Value(0xFF00FF)));
}

TEST(FieldCodec, ListsFailOnAnyBadElement)
{
    EXPECT_EQ(*readOne<QList<QString>>(plist::Value(plist::Array{"a", "b"})), (QList<QString>{"a", "b"}));
    EXPECT_TRUE(fails<QList<QString>>(plist::Value(plist::Array{"a", 1})));
    EXPECT_TRUE(fails<QList<QString>>(plist::Value("a")));

    // The second tag is an empty dictionary, which is valid: a tag need not have an identifier.
    const plist::Value tags(plist::Array{makeDictionary({{"Identifier", "T1"}}), makeDictionary({})});
    const auto decoded = readOne<QList<Tag>>(tags);
    // Both layers are tested before the list is used, first that the read succeeded and then that
    // the list is present.
    ASSERT_TRUE(decoded && *decoded);
    ASSERT_EQ((*decoded)->size(), 2);
    EXPECT_EQ((*decoded)->at(0).identifier(), "T1");
    EXPECT_TRUE(fails<QList<Tag>>(plist::Value(plist::Array{makeDictionary({}), plist::Value("tag")})));
}

TEST(FieldCodec, WritersSkipAbsentFields)
{
    plist::Dictionary dict;
    writeField(dict, "Text", std::optional<QString>());
    writeField(dict, "Real", std::optional<double>());
    writeField(dict, "Color", std::optional<QColor>());
    writeField(dict, "Tags", std::optional<QList<Tag>>());
    writeField(dict, "Size", std::optional<TopicImageSize>());
    EXPECT_TRUE(dict.isEmpty());

    writeField(dict, "Size", std::optional<TopicImageSize>(TopicImageSize::regular));
    writeField(dict, "Alignment", std::optional<TopicTextAlignment>(TopicTextAlignment::center));
    // false and an empty list are values, not absences, so both must produce a key.
    writeField(dict, "Flag", std::optional<bool>(false));
    writeField(dict, "Empty", std::optional<QList<QString>>(QList<QString>{}));
    // The keys are compared as a list, which also fixes that they keep the order of writing.
    EXPECT_EQ(keysOf(plist::Value(dict)), (QStringList{"Size", "Alignment", "Flag", "Empty"}));
    // An image size is stored as its number, here 64 for regular, while the alignment is stored as
    // its name.
    EXPECT_EQ(*dict.find("Size"), plist::Value(64.0));
    EXPECT_EQ(dict.find("Size")->type(), plist::Value::Type::Real);
    EXPECT_EQ(*dict.find("Alignment"), plist::Value("center"));
    EXPECT_EQ(*dict.find("Empty"), plist::Value(plist::Array{}));
}

} // namespace
