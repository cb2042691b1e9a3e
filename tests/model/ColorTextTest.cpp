/*
 * Checks the conversions between QColor and hex text in both directions, along with the lightness
 * test, the character filter, the random colour and the hash. Parsing runs from a table, one case
 * per text, where an empty optional stands for a refusal. Writing is checked on single colours and
 * then over all 256 channel levels, where the text is fed back through the parser so that both
 * directions have to agree.
 */
#include "model/ColorText.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace corvantis;

namespace {

struct ParseCase
{
    const char *text;
    std::optional<QColor> expected;
};

class ColorTextParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ColorTextParse, GivesTheExpectedColour)
{
    const ParseCase &c = GetParam();
    const std::optional<QColor> parsed = colorFromHex(QString::fromUtf8(c.text));
    // Stops the case on a mismatch, because the line that compares the colours dereferences both
    // optionals and may do so only when both hold a value.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
    if (parsed) {
        EXPECT_EQ(parsed->rgba(), c.expected->rgba()) << c.text;
    }
}

const QColor orange(255, 128, 0, 255);
const QColor opaqueBlack(0, 0, 0, 255);

// An odd digit count shows how length picks the layout. "#1234567" has eight characters and is
// read as 0x01234567, four bytes with alpha 0x67. "1234567" has seven and keeps only the low three
// bytes, 0x234567, with full alpha. In "#12#456" reading stops at the second "#", so the value is
// 0x12 and lands in blue.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorTextParse,
    ::testing::Values(
        // Accepted forms of one colour.
        ParseCase{"#FF8000FF", orange}, ParseCase{"FF8000FF", orange}, ParseCase{"#ff8000", orange},
        ParseCase{"ff8000", orange}, ParseCase{"#FF800080", QColor(255, 128, 0, 128)},
        ParseCase{"#00FF0080", QColor(0, 255, 0, 128)}, ParseCase{"00ff00", QColor(0, 255, 0, 255)},
        // Refused: no colour at all.
        ParseCase{"", std::nullopt}, ParseCase{"#FF00GG", std::nullopt}, ParseCase{"0xFF0000", std::nullopt},
        ParseCase{"#FF 000", std::nullopt},
        // Lengths the parser does not know give opaque black.
        ParseCase{"#", opaqueBlack}, ParseCase{"#FFF", opaqueBlack}, ParseCase{"#FF0000FF00", opaqueBlack},
        // The length counts the "#".
        ParseCase{"#1234567", QColor(0x01, 0x23, 0x45, 0x67)}, ParseCase{"1234567", QColor(0x23, 0x45, 0x67, 255)},
        // No digit right after the first "#" reads as zero.
        ParseCase{"##FFFFFF", QColor(0, 0, 0, 0)}, ParseCase{"#12#456", QColor(0, 0, 0x12, 255)}));

TEST(ColorTextWrite, TruncatesEachComponentTimes255)
{
    // Half of 255 is 127.5, which is cut to 127 and written as 7F; rounding would give 80.
    EXPECT_EQ(hexString(QColor::fromRgbF(1, 0.5, 0, 1)).toStdString(), "#FF7F00FF");
    EXPECT_EQ(hexString(QColor(0x12, 0xAB, 0x34, 0x05)).toStdString(), "#12AB3405");
}

TEST(ColorTextWrite, InvalidColourGivesEmptyTextWhichParsesAsNoColour)
{
    const QString text = hexString(QColor());
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(colorFromHex(text).has_value());
}

TEST(ColorTextWrite, ConvertsOtherSpecsToRgb)
{
    EXPECT_EQ(hexString(QColor::fromHsv(0, 255, 255)).toStdString(), "#FF0000FF");
    // A grey keeps its level in all three channels rather than turning black.
    EXPECT_EQ(hexString(QColor::fromHslF(0, 0, 0.5f, 0.5f)).toStdString(), "#7F7F7F7F");
}

TEST(ColorTextWrite, ClampsExtendedRangeComponents)
{
    const float infinity = std::numeric_limits<float>::infinity();
    // Components outside 0 to 1 make QColor use its extended RGB form, so the writer has to clamp
    // them: 1.5 becomes FF and -0.5 becomes 00.
    EXPECT_EQ(hexString(QColor::fromRgbF(1.5f, -0.5f, 0.5f, 1)).toStdString(), "#FF007FFF");
    EXPECT_EQ(hexString(QColor::fromRgbF(infinity, -infinity, 0, 1)).toStdString(), "#FF0000FF");
}

TEST(ColorTextWrite, EveryChannelValueRoundTrips)
{
    // Because the writer truncates, a float such as c / 255 that comes back a hair under c would
    // lose a whole level. Running through every level catches that.
    for (int c = 0; c <= 255; ++c) {
        const float f = float(c) / 255.0f;
        const QString text = hexString(QColor::fromRgbF(f, f, f, f));
        const QString expected = QString::asprintf("#%02X%02X%02X%02X", c, c, c, c);
        ASSERT_EQ(text.toStdString(), expected.toStdString()) << c;
        const std::optional<QColor> parsed = colorFromHex(text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->rgba(), qRgba(c, c, c, c)) << c;
        EXPECT_EQ(hexString(*parsed), text) << c;
    }
}

TEST(ColorTextLight, UsesLuminanceAboveOneHalf)
{
    EXPECT_TRUE(isLight(QColor(255, 255, 255)));
    EXPECT_FALSE(isLight(QColor(0, 0, 0)));
    // Together with the next line this brackets the threshold: 0.5 in each channel is not light,
    // while 128 of 255, about 0.502, is.
    EXPECT_FALSE(isLight(QColor::fromRgbF(0.5f, 0.5f, 0.5f)));
    EXPECT_TRUE(isLight(QColor(128, 128, 128)));
    // An invalid QColor reports zero in its channels, as black does, yet counts as light.
    EXPECT_TRUE(isLight(QColor()));
}

TEST(ColorTextCharacters, AcceptsHashAndHexDigitsAnywhere)
{
    EXPECT_FALSE(isHexColorText(QString()));
    // Only the characters are judged, not their number or the place of the "#", so texts pass here
    // that the parser does not read as a colour of their own.
    EXPECT_TRUE(isHexColorText("#"));
    EXPECT_TRUE(isHexColorText("abc"));
    EXPECT_TRUE(isHexColorText("##12"));
    EXPECT_FALSE(isHexColorText("0x12"));
    EXPECT_FALSE(isHexColorText("#12 "));
}

TEST(ColorTextRandom, IsOpaqueWithChannelsBelow255)
{
    for (int i = 0; i < 500; ++i) {
        const QColor color = randomColor();
        ASSERT_EQ(color.alpha(), 255);
        ASSERT_LT(color.red(), 255);
        ASSERT_LT(color.green(), 255);
        ASSERT_LT(color.blue(), 255);
    }
}

TEST(ColorTextHash, EqualColoursHashAlike)
{
    EXPECT_EQ(colorHash(QColor(1, 2, 3, 4)), colorHash(*colorFromHex("#01020304")));
    // Unequal values may share a hash in general; this pins one pair that differs only in alpha.
    EXPECT_NE(colorHash(QColor(1, 2, 3, 4)), colorHash(QColor(1, 2, 3, 5)));
}

} // namespace
