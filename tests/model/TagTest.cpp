/*
 * Feeds hand-built dictionaries to the tag decoder and compares the encoder's output with a
 * literal dictionary, so reading and writing are pinned separately as well as equality and
 * hashing.
 */
#include "model/Tag.h"

#include "PlistTestHelpers.h"
#include "model/ColorText.h"

#include <gtest/gtest.h>

using namespace corvantis;
using corvantis::testing::makeDictionary;

namespace {

TEST(Tag, EmptyDictionaryGivesPresentEmptyStyle)
{
    // The missing style decodes as present with no fields set, so encoding adds a "Style" entry
    // that the input did not have.
    const auto tag = Tag::fromPlist(makeDictionary({}));
    ASSERT_TRUE(tag);
    EXPECT_FALSE(tag->identifier().has_value());
    EXPECT_EQ(tag->style, TagStyle{});
    EXPECT_EQ(tag->toPlist(), makeDictionary({{"Style", makeDictionary({})}}));
}

TEST(Tag, IdentifierOnlyGetsEmptyStyle)
{
    const auto tag = Tag::fromPlist(makeDictionary({{"Identifier", "T1"}}));
    ASSERT_TRUE(tag);
    EXPECT_EQ(*tag, Tag("T1"));
    EXPECT_EQ(tag->toPlist(), makeDictionary({{"Identifier", "T1"}, {"Style", makeDictionary({})}}));
}

TEST(Tag, ColourRoundTripsAsEightDigitText)
{
    const auto tag = Tag::fromPlist(makeDictionary({{"Identifier", "T"}, {"Style", makeDictionary({{"Color", "#00ff00"}})}}));
    ASSERT_TRUE(tag && tag->style && tag->style->color);
    EXPECT_EQ(tag->style->color->rgba(), qRgba(0, 255, 0, 255));
    // Six digits mean an opaque colour, so "#00ff00" gains the alpha FF and comes back in upper
    // case.
    EXPECT_EQ(tag->toPlist(),
              makeDictionary({{"Identifier", "T"}, {"Style", makeDictionary({{"Color", "#00FF00FF"}})}}));

    // Text that is no colour is dropped and the style still decodes; the number used as a colour
    // in the next test fails the whole tag.
    const auto refused = TagStyle::fromPlist(makeDictionary({{"Color", "green"}}));
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused, TagStyle{});
}

TEST(Tag, WrongKindsFailTheRecord)
{
    EXPECT_FALSE(Tag::fromPlist(makeDictionary({{"Identifier", true}})).has_value());
    EXPECT_FALSE(Tag::fromPlist(makeDictionary({{"Style", plist::Array{}}})).has_value());
    EXPECT_FALSE(Tag::fromPlist(makeDictionary({{"Style", makeDictionary({{"Color", 1}})}})).has_value());
    EXPECT_FALSE(Tag::fromPlist(plist::Value(plist::Array{})).has_value());
}

TEST(Tag, EqualTagsHashAlike)
{
    Tag a("T");
    a.style->color = QColor(1, 2, 3);
    Tag b("T");
    b.style->color = *colorFromHex("#010203");
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(a, Tag("T"));
}

} // namespace
