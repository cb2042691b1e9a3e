/*
 * Checks that Relationship and its RelationshipStyle decode from dictionaries, encode back and
 * compare by value. A missing style is read as an empty one that is present, while a wrong kind at
 * either level refuses the whole record.
 */
#include "model/Relationship.h"

#include "PlistTestHelpers.h"

#include <gtest/gtest.h>

using namespace corvantis;
using corvantis::testing::makeDictionary;

namespace {

TEST(Relationship, EmptyDictionaryGivesPresentEmptyStyle)
{
    const auto relationship = Relationship::fromPlist(makeDictionary({}));
    ASSERT_TRUE(relationship);
    EXPECT_FALSE(relationship->identifier().has_value());
    EXPECT_EQ(relationship->style, RelationshipStyle{});
    // The output is not the input: the style is present after reading, so an empty "Style"
    // dictionary is written.
    EXPECT_EQ(relationship->toPlist(), makeDictionary({{"Style", makeDictionary({})}}));
}

TEST(Relationship, ConstructedFromIdentifier)
{
    const Relationship relationship("R1");
    EXPECT_EQ(relationship.identifier(), "R1");
    EXPECT_EQ(relationship.toPlist(), makeDictionary({{"Identifier", "R1"}, {"Style", makeDictionary({})}}));
    EXPECT_EQ(Relationship::fromPlist(relationship.toPlist()), relationship);
}

TEST(Relationship, ZeroWidthIsPresentAndEmptyColourIsDropped)
{
    // Empty colour text is valid input that yields no colour, so its key disappears on writing. A
    // width of 0 is a real value and stays.
    const auto style = RelationshipStyle::fromPlist(makeDictionary({{"Line Color", ""}, {"Line Width", 0}}));
    ASSERT_TRUE(style);
    EXPECT_FALSE(style->lineColor.has_value());
    EXPECT_EQ(style->lineWidth, 0.0);
    EXPECT_NE(*style, RelationshipStyle{});
    EXPECT_EQ(style->toPlist(), makeDictionary({{"Line Width", 0.0}}));

    RelationshipStyle written;
    written.lineColor = QColor(255, 128, 0);
    written.lineWidth = 2;
    EXPECT_EQ(written.toPlist(), makeDictionary({{"Line Color", "#FF8000FF"}, {"Line Width", 2.0}}));
}

TEST(Relationship, WrongKindsFailTheRecord)
{
    // The first four have a wrong kind under a known key; the last is not a dictionary at all.
    const plist::Value bad[] = {
        makeDictionary({{"Identifier", 1}}),
        makeDictionary({{"Style", "solid"}}),
        makeDictionary({{"Style", makeDictionary({{"Line Width", "2"}})}}),
        makeDictionary({{"Style", makeDictionary({{"Line Color", 2}})}}),
        plist::Value("R1"),
    };
    for (const plist::Value &value : bad)
        EXPECT_FALSE(Relationship::fromPlist(value).has_value());
}

TEST(Relationship, NegativeZeroWidthHashesAlike)
{
    Relationship a("R");
    Relationship b("R");
    // A new relationship already has a style, so its fields can be set directly.
    a.style->lineWidth = 0.0;
    b.style->lineWidth = -0.0;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(qHash(Relationship("R")), qHash(Relationship("S")));
}

} // namespace
