/*
 * Checks how a topic style maps to a dictionary in which an absent field has no entry. One helper
 * fills in the whole style, and the tests use it for the round trip and for hashing, while small
 * dictionaries probe single keys. Image size and image position are lenient, since a bad value
 * there just leaves the field absent. Unreadable colour text is treated the same way, but other
 * wrong values fail the style. Zero and false are real values and must not be confused with
 * absence.
 */
#include "model/TopicStyle.h"

#include "PlistTestHelpers.h"

#include <gtest/gtest.h>

using namespace corvantis;
using corvantis::testing::keysOf;
using corvantis::testing::makeDictionary;

namespace {

// Sets all nineteen fields, so a field added to the style belongs here too if the round trip is to
// cover it. The zero border width, the false strikethrough and the negative spacing are values
// that a careless test for truth or sign would lose.
TopicStyle fullStyle()
{
    TopicStyle style;
    style.maxLayoutWidth = 300;
    style.backgroundColor = QColor(255, 255, 255);
    style.contentPadding = 8;
    style.fontName = "DejaVu Sans";
    style.fontSize = 14;
    style.textColor = QColor(0, 0, 0, 128);
    style.textAlignment = TopicTextAlignment::justified;
    style.textUnderline = true;
    style.textStrikethrough = false;
    style.imageSize = TopicImageSize::presentation;
    style.imagePosition = TopicImagePosition::trailing;
    style.imageTintColor = QColor(1, 2, 3);
    style.borderColor = QColor(0x12, 0xAB, 0x34);
    style.borderWidth = 0;
    style.borderType = TopicBorderType::dashed;
    style.shapeType = TopicShapeType::pill;
    style.horizontalSpacing = 20;
    style.verticalSpacing = -4;
    style.mirrorChildren = true;
    return style;
}

TEST(TopicStyle, EmptyDictionaryIsTheAllAbsentStyle)
{
    EXPECT_EQ(TopicStyle::fromPlist(makeDictionary({})), TopicStyle{});
    EXPECT_EQ(TopicStyle{}.toPlist(), makeDictionary({}));
}

TEST(TopicStyle, SingleFieldGivesSingleEntry)
{
    TopicStyle style;
    style.fontSize = 14;
    // The other eighteen fields are absent and leave no entry, not even an empty one.
    EXPECT_EQ(style.toPlist(), makeDictionary({{"Font Size", 14.0}}));
}

TEST(TopicStyle, FullStyleRoundTripsWithAllNineteenKeys)
{
    const TopicStyle style = fullStyle();
    const plist::Value stored = style.toPlist();
    EXPECT_EQ(keysOf(stored),
              (QStringList{"Max Layout Width", "Background Color", "Content Padding", "Font Name", "Font Size",
                           "Text Color", "Text Alignment", "Text Underline", "Text Strikethrough", "Image Size",
                           "Image Position", "Image Tint Color", "Border Color", "Border Width", "Border Type",
                           "Shape Type", "Horizontal Spacing", "Vertical Spacing", "Mirror Children"}));
    const plist::Dictionary &dict = *stored.asDictionary();
    // The image size is stored as a number, here 240, while the shape type is stored as a word.
    EXPECT_EQ(*dict.find("Image Size"), plist::Value(240.0));
    // The alpha 128 is written as 80 in the last two digits.
    EXPECT_EQ(*dict.find("Text Color"), plist::Value("#00000080"));
    EXPECT_EQ(*dict.find("Shape Type"), plist::Value("pill"));
    EXPECT_EQ(TopicStyle::fromPlist(stored), style);
}

TEST(TopicStyle, BadImageSizeOrPositionStaysLocal)
{
    // 48 and "top" are the acceptable values. The first four rows pair one of them with a bad
    // partner, to show that either field survives the other's failure; in the last row both are
    // bad.
    const plist::Value badImageValues[][2] = {
        {plist::Value(50), plist::Value("top")},     {plist::Value("48"), plist::Value("top")},
        {plist::Value(48), plist::Value("middle")},  {plist::Value(48), plist::Value(1)},
        {plist::Value(true), plist::Value(plist::Array{})},
    };
    for (const auto &[size, position] : badImageValues) {
        // The good entries around the image keys show that the rest of the style is still read
        // after a bad value.
        const auto style = TopicStyle::fromPlist(
            makeDictionary({{"Font Size", 12}, {"Image Size", size}, {"Image Position", position}, {"Mirror Children", false}}));
        ASSERT_TRUE(style);
        EXPECT_EQ(style->fontSize, 12.0);
        EXPECT_EQ(style->mirrorChildren, false);
        EXPECT_EQ(style->imageSize.has_value(), size == plist::Value(48));
        EXPECT_EQ(style->imagePosition.has_value(), position == plist::Value("top"));
    }
}

TEST(TopicStyle, AnyOtherWrongKindFailsTheStyle)
{
    // Near misses count as wrong: "14" is not a number, 1 and 0 are not booleans, and "Solid"
    // fails on its capital letter. Image size and position are missing here because they do not
    // fail the style.
    const std::pair<const char *, plist::Value> bad[] = {
        {"Max Layout Width", "wide"}, {"Background Color", 1},  {"Content Padding", true},
        {"Font Name", 12},            {"Font Size", "14"},      {"Text Color", 0},
        {"Text Alignment", "centre"}, {"Text Alignment", 1},    {"Text Underline", "yes"},
        {"Text Strikethrough", 0},    {"Image Tint Color", plist::Array{}}, {"Border Color", true},
        {"Border Width", "1"},        {"Border Type", "Solid"}, {"Shape Type", "oval"},
        {"Horizontal Spacing", "1"},  {"Vertical Spacing", false}, {"Mirror Children", 1},
    };
    // The "Font Size" row repeats the key of the valid entry before it, so the test needs the
    // later value to win.
    for (const auto &[key, value] : bad) {
        EXPECT_FALSE(TopicStyle::fromPlist(makeDictionary({{"Font Size", 12}, {key, value}})).has_value()) << key;
    }
    EXPECT_FALSE(TopicStyle::fromPlist(plist::Value(plist::Array{})).has_value());
}

TEST(TopicStyle, RefusedColourTextLeavesColourAbsent)
{
    const auto style = TopicStyle::fromPlist(makeDictionary({{"Text Color", "#00GG00"}, {"Border Color", "#ABC"}}));
    ASSERT_TRUE(style);
    EXPECT_FALSE(style->textColor.has_value());
    ASSERT_TRUE(style->borderColor);
    // Three-digit text is not refused, but it is not expanded as shorthand either: "#ABC" gives
    // opaque black.
    EXPECT_EQ(style->borderColor->rgba(), qRgba(0, 0, 0, 255));
}

TEST(TopicStyle, UnknownKeysAreIgnored)
{
    const auto style = TopicStyle::fromPlist(makeDictionary({{"Shadow", true}, {"Font Name", "Serif"}}));
    ASSERT_TRUE(style);
    // Unknown entries are not remembered, so reading and writing a style drops them.
    EXPECT_EQ(style->toPlist(), makeDictionary({{"Font Name", "Serif"}}));
}

TEST(TopicStyle, EqualityAndHashTellAbsentFromFalse)
{
    TopicStyle withFalse;
    withFalse.textUnderline = false;
    EXPECT_NE(withFalse, TopicStyle{});
    // Unequal values may share a hash in general; this demands more, so whether a field is present
    // has to enter the hash.
    EXPECT_NE(qHash(withFalse), qHash(TopicStyle{}));

    TopicStyle zero = fullStyle();
    TopicStyle negativeZero = fullStyle();
    // -0.0 equals 0 but has different bits, so hashing the raw bits would give equal styles
    // different hashes.
    negativeZero.borderWidth = -0.0;
    EXPECT_EQ(zero, negativeZero);
    EXPECT_EQ(qHash(zero), qHash(negativeZero));
    EXPECT_EQ(qHash(fullStyle(), 3), qHash(fullStyle(), 3));
}

} // namespace
