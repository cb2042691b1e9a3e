/*
 * Translates the style enums to and from their stored raw values through one constant table per
 * enum. The public functions pick the table, and two templates search it: rawOf by case, caseOf by
 * text. Image sizes are stored as numbers, so they have a table of doubles and search loops of
 * their own. Both directions read the same rows, so an edited row changes reading and writing
 * together.
 */
#include "model/StyleEnums.h"

#include <array>
#include <utility>

namespace corvantis {

namespace {

// N must match the number of rows: too small does not compile, but too large adds rows that pair
// the enum's first case with a null text.
template <typename E, std::size_t N>
using RawTable = std::array<std::pair<E, const char16_t *>, N>;

// The compiler does not check that every case has a row. A case added to the enum without one
// would get an empty raw text and could not be read back.
constexpr RawTable<BranchType, 4> branchTypes{{
    {BranchType::angular, u"angular"},
    {BranchType::curved, u"curved"},
    {BranchType::linear, u"linear"},
    {BranchType::rounded, u"rounded"},
}};
constexpr RawTable<BranchLineType, 3> branchLineTypes{{
    {BranchLineType::dashed, u"dashed"},
    {BranchLineType::dotted, u"dotted"},
    {BranchLineType::solid, u"solid"},
}};
constexpr RawTable<TopicBorderType, 3> topicBorderTypes{{
    {TopicBorderType::dashed, u"dashed"},
    {TopicBorderType::dotted, u"dotted"},
    {TopicBorderType::solid, u"solid"},
}};
constexpr RawTable<TopicShapeType, 5> topicShapeTypes{{
    {TopicShapeType::line, u"line"},
    {TopicShapeType::rectangle, u"rectangle"},
    {TopicShapeType::rounded, u"rounded"},
    {TopicShapeType::pill, u"pill"},
    {TopicShapeType::ellipse, u"ellipse"},
}};
constexpr RawTable<TopicTextAlignment, 4> topicTextAlignments{{
    {TopicTextAlignment::left, u"left"},
    {TopicTextAlignment::center, u"center"},
    {TopicTextAlignment::right, u"right"},
    {TopicTextAlignment::justified, u"justified"},
}};
constexpr RawTable<TopicImagePosition, 4> topicImagePositions{{
    {TopicImagePosition::leading, u"leading"},
    {TopicImagePosition::top, u"top"},
    {TopicImagePosition::trailing, u"trailing"},
    {TopicImagePosition::bottom, u"bottom"},
}};
// Each number is both the stored raw value and the side that pointSize returns. Changing one
// resizes the image and also leaves documents that hold the old number without a matching case.
constexpr std::array<std::pair<TopicImageSize, double>, 5> topicImageSizes{{
    {TopicImageSize::mini, 32},
    {TopicImageSize::small, 48},
    {TopicImageSize::regular, 64},
    {TopicImageSize::large, 80},
    {TopicImageSize::presentation, 240},
}};

template <typename E, std::size_t N>
QString rawOf(const RawTable<E, N> &table, E value)
{
    for (const auto &[entry, raw] : table) {
        if (entry == value)
            return QString::fromUtf16(raw);
    }
    // Reached only by a value without a row; the result is a null string, not an error.
    return {};
}

template <typename E, std::size_t N>
std::optional<E> caseOf(const RawTable<E, N> &table, const QString &raw)
{
    for (const auto &[entry, text] : table) {
        // The whole text must match: "solid" finds its case, "Solid" gives nullopt.
        if (raw == QStringView(text))
            return entry;
    }
    return std::nullopt;
}

} // namespace

QString rawValue(BranchType value) { return rawOf(branchTypes, value); }
QString rawValue(BranchLineType value) { return rawOf(branchLineTypes, value); }
QString rawValue(TopicBorderType value) { return rawOf(topicBorderTypes, value); }
QString rawValue(TopicShapeType value) { return rawOf(topicShapeTypes, value); }
QString rawValue(TopicTextAlignment value) { return rawOf(topicTextAlignments, value); }
QString rawValue(TopicImagePosition value) { return rawOf(topicImagePositions, value); }

double rawValue(TopicImageSize value)
{
    for (const auto &[entry, raw] : topicImageSizes) {
        if (entry == value)
            return raw;
    }
    // No row uses 0, so this fallback cannot be mistaken for a real size: topicImageSizeFromRaw(0)
    // gives nullopt.
    return 0;
}

std::optional<BranchType> branchTypeFromRaw(const QString &raw) { return caseOf(branchTypes, raw); }
std::optional<BranchLineType> branchLineTypeFromRaw(const QString &raw) { return caseOf(branchLineTypes, raw); }
std::optional<TopicBorderType> topicBorderTypeFromRaw(const QString &raw) { return caseOf(topicBorderTypes, raw); }
std::optional<TopicShapeType> topicShapeTypeFromRaw(const QString &raw) { return caseOf(topicShapeTypes, raw); }

std::optional<TopicTextAlignment> topicTextAlignmentFromRaw(const QString &raw)
{
    return caseOf(topicTextAlignments, raw);
}

std::optional<TopicImagePosition> topicImagePositionFromRaw(const QString &raw)
{
    return caseOf(topicImagePositions, raw);
}

std::optional<TopicImageSize> topicImageSizeFromRaw(double raw)
{
    for (const auto &[entry, size] : topicImageSizes) {
        // Exact comparison is dependable because the table holds whole numbers, which a double
        // represents exactly: 64 gives regular, 64.5 gives nothing.
        if (raw == size)
            return entry;
    }
    return std::nullopt;
}

double pointSize(TopicImageSize value) { return rawValue(value); }

} // namespace corvantis
