/*
 * Checks that the style enumerations map to their stored values and back. Most are stored as
 * lower-case names and go through one shared helper, while image sizes are stored as numbers and
 * have a test of their own. Matching is exact in both groups: a near miss gives an empty optional,
 * not the closest case.
 */
#include "model/StyleEnums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corvantis;

namespace {

// E is deduced from the conversion function and has to agree with the cases, so a table cannot be
// paired with the function of another enumeration.
template <typename E>
void expectRawValues(std::optional<E> (*fromRaw)(const QString &), std::initializer_list<std::pair<E, const char *>> cases)
{
    for (const auto &[value, raw] : cases) {
        // The text is turned into a std::string so that the comparison with the C string is by
        // content and not by address.
        EXPECT_EQ(rawValue(value).toStdString(), raw);
        // An empty result does not equal the value, so an unknown name fails here without a
        // separate check.
        EXPECT_EQ(fromRaw(QString::fromUtf8(raw)), value) << raw;
    }
}

TEST(StyleEnums, TextRawValuesRoundTrip)
{
    expectRawValues(branchTypeFromRaw, {{BranchType::angular, "angular"},
                                        {BranchType::curved, "curved"},
                                        {BranchType::linear, "linear"},
                                        {BranchType::rounded, "rounded"}});
    expectRawValues(branchLineTypeFromRaw, {{BranchLineType::dashed, "dashed"},
                                            {BranchLineType::dotted, "dotted"},
                                            {BranchLineType::solid, "solid"}});
    expectRawValues(topicBorderTypeFromRaw, {{TopicBorderType::dashed, "dashed"},
                                             {TopicBorderType::dotted, "dotted"},
                                             {TopicBorderType::solid, "solid"}});
    expectRawValues(topicShapeTypeFromRaw, {{TopicShapeType::line, "line"},
                                            {TopicShapeType::rectangle, "rectangle"},
                                            {TopicShapeType::rounded, "rounded"},
                                            {TopicShapeType::pill, "pill"},
                                            {TopicShapeType::ellipse, "ellipse"}});
    expectRawValues(topicTextAlignmentFromRaw, {{TopicTextAlignment::left, "left"},
                                                {TopicTextAlignment::center, "center"},
                                                {TopicTextAlignment::right, "right"},
                                                {TopicTextAlignment::justified, "justified"}});
    expectRawValues(topicImagePositionFromRaw, {{TopicImagePosition::leading, "leading"},
                                                {TopicImagePosition::top, "top"},
                                                {TopicImagePosition::trailing, "trailing"},
                                                {TopicImagePosition::bottom, "bottom"}});
}

TEST(StyleEnums, TextMatchingIsExact)
{
    // Neither letter case nor surrounding spaces are forgiven, and empty text names no case.
    for (const char *raw : {"Solid", "solid ", " solid", "SOLID", ""})
        EXPECT_FALSE(branchLineTypeFromRaw(QString::fromUtf8(raw)).has_value()) << raw;
    EXPECT_FALSE(topicShapeTypeFromRaw("oval").has_value());
    EXPECT_FALSE(topicTextAlignmentFromRaw("centre").has_value());
}

TEST(StyleEnums, ImageSizesMatchExactNumbers)
{
    const std::pair<TopicImageSize, double> sizes[] = {{TopicImageSize::mini, 32},
                                                       {TopicImageSize::small, 48},
                                                       {TopicImageSize::regular, 64},
                                                       {TopicImageSize::large, 80},
                                                       {TopicImageSize::presentation, 240}};
    // Each size is checked three ways: the stored number, the point size, which is the same
    // number, and the way back from number to case.
    for (const auto &[size, raw] : sizes) {
        EXPECT_EQ(rawValue(size), raw);
        EXPECT_EQ(pointSize(size), raw);
        EXPECT_EQ(topicImageSizeFromRaw(raw), size);
    }
    // 48.5 and 47.999 lie close to 48 and 100 lies between 80 and 240, yet none is rounded to a
    // case. NaN equals no number, itself included, so it cannot match either.
    for (double raw : {240.0001, 100.0, 48.5, 47.999, 0.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(topicImageSizeFromRaw(raw).has_value()) << raw;
}

} // namespace
