/*
 * Checks how a branch and its style are read from and written to property list values. Style
 * fields are optional one by one: absent fields stay out of the output, and values of the wrong
 * kind make the whole read fail. Equality and hashing are checked along with the conversions,
 * including where a round trip does not return the same value.
 */
#include "model/Branch.h"

#include "PlistTestHelpers.h"

#include <gtest/gtest.h>

using namespace corvantis;
using corvantis::testing::keysOf;
using corvantis::testing::makeDictionary;

namespace {

// A missing "Style" key reads as a present style with no fields, so writing it back adds an empty
// "Style" dictionary that the input lacked.
TEST(Branch, EmptyDictionaryGivesPresentEmptyStyle)
{
    const std::optional<Branch> branch = Branch::fromPlist(makeDictionary({}));
    ASSERT_TRUE(branch);
    EXPECT_EQ(branch->style, BranchStyle{});
    EXPECT_EQ(branch->toPlist(), makeDictionary({{"Style", makeDictionary({})}}));
}

// An absent style does not survive a round trip: it is written as no key, and no key reads as a
// present empty style. The two states stay distinct in equality and hash.
TEST(Branch, AbsentStyleEncodesEmptyAndComesBackPresent)
{
    const Branch noStyle{std::nullopt};
    EXPECT_EQ(noStyle.toPlist(), makeDictionary({}));
    const std::optional<Branch> decoded = Branch::fromPlist(noStyle.toPlist());
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->style.has_value());
    EXPECT_NE(*decoded, noStyle);
    EXPECT_NE(qHash(*decoded), qHash(noStyle));
}

// Unknown keys are dropped, and an integer width is accepted but written back as a real number, 3
// as 3.0.
TEST(Branch, StyleKeepsExactlyTheStoredFields)
{
    const plist::Value stored = makeDictionary({{"Line Width", 3}, {"Auto Line Width", true}, {"Unknown", "x"}});
    const std::optional<BranchStyle> style = BranchStyle::fromPlist(stored);
    ASSERT_TRUE(style);
    BranchStyle expected;
    expected.lineWidth = 3;
    expected.autoLineWidth = true;
    EXPECT_EQ(*style, expected);
    EXPECT_EQ(style->toPlist(), makeDictionary({{"Line Width", 3.0}, {"Auto Line Width", true}}));
}

TEST(Branch, FullStyleRoundTripsInDeclarationOrder)
{
    BranchStyle style;
    style.lineColor = QColor(0x12, 0xAB, 0x34);
    style.lineWidth = 2.5;
    style.lineType = BranchLineType::dotted;
    style.type = BranchType::curved;
    style.autoLineWidth = false;
    const plist::Value stored = style.toPlist();
    // The key order is part of the expected output, so reordering the writes would fail here.
    EXPECT_EQ(keysOf(stored), (QStringList{"Line Color", "Line Width", "Line Type", "Type", "Auto Line Width"}));
    EXPECT_EQ(*stored.asDictionary()->find("Line Color"), plist::Value("#12AB34FF"));
    EXPECT_EQ(*stored.asDictionary()->find("Type"), plist::Value("curved"));
    EXPECT_EQ(BranchStyle::fromPlist(stored), style);
}

// Reading is strict: names are case-sensitive, a number in text is not a number, and 1 is not a
// boolean. One bad field fails the style, and a failed style fails the branch around it.
TEST(Branch, WrongKindsFailTheStyleAndTheBranch)
{
    const plist::Value bad[] = {
        makeDictionary({{"Line Type", "Dashed"}}),    makeDictionary({{"Type", "straight"}}),
        makeDictionary({{"Line Width", "3"}}),        makeDictionary({{"Auto Line Width", "true"}}),
        makeDictionary({{"Auto Line Width", 1}}),     makeDictionary({{"Line Color", 255}}),
        makeDictionary({{"Line Type", 1}}),           plist::Value(plist::Array{}),
    };
    for (const plist::Value &value : bad) {
        EXPECT_FALSE(BranchStyle::fromPlist(value).has_value());
        EXPECT_FALSE(Branch::fromPlist(makeDictionary({{"Style", value}})).has_value());
    }
    EXPECT_FALSE(Branch::fromPlist(plist::Value("branch")).has_value());
}

// Unlike a colour of the wrong kind, a colour text that cannot be read costs only the colour; the
// width beside it is kept.
TEST(Branch, ColourTextProblemsStayLocal)
{
    const auto refused = BranchStyle::fromPlist(makeDictionary({{"Line Color", "#12345G"}, {"Line Width", 1}}));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->lineColor.has_value());
    EXPECT_EQ(refused->lineWidth, 1.0);

    // The short form is not expanded: #ABC reads as a present, opaque black.
    const auto shortText = BranchStyle::fromPlist(makeDictionary({{"Line Color", "#ABC"}}));
    ASSERT_TRUE(shortText && shortText->lineColor);
    EXPECT_EQ(shortText->lineColor->rgba(), qRgba(0, 0, 0, 255));

    // An invalid colour is written as the empty text, which reads back as absent.
    BranchStyle invalid;
    invalid.lineColor = QColor();
    const plist::Value stored = invalid.toPlist();
    EXPECT_EQ(stored, makeDictionary({{"Line Color", ""}}));
    EXPECT_EQ(BranchStyle::fromPlist(stored), BranchStyle{});
}

// 0.0 and -0.0 compare equal but differ in their bits, and equal values must hash alike to work as
// hash keys. A width of zero still differs from no width.
TEST(Branch, NegativeZeroWidthEqualsZeroAndHashesAlike)
{
    BranchStyle zero;
    zero.lineWidth = 0.0;
    BranchStyle negativeZero;
    negativeZero.lineWidth = -0.0;
    EXPECT_EQ(zero, negativeZero);
    EXPECT_EQ(qHash(zero), qHash(negativeZero));
    EXPECT_EQ(qHash(Branch{zero}), qHash(Branch{negativeZero}));
    EXPECT_NE(zero, BranchStyle{});
}

} // namespace
