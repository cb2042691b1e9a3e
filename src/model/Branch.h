#pragma once

#include "model/StyleEnums.h"
#include "platform/plist/PlistValue.h"

#include <QColor>

#include <cstddef>
#include <optional>

namespace corvantis {

// The look of the line that joins a topic to its parent.
struct BranchStyle
{
    std::optional<QColor> lineColor;
    std::optional<double> lineWidth;
    std::optional<BranchLineType> lineType;
    std::optional<BranchType> type;
    // When the topic operations set this branch's width, each child branch
    // gets one less, at least 1.
    std::optional<bool> autoLineWidth;

    bool operator==(const BranchStyle &) const = default;

    plist::Value toPlist() const;
    static std::optional<BranchStyle> fromPlist(const plist::Value &value);
};

struct Branch
{
    // Decoding always gives a present style; only code may build a branch
    // with an absent one.
    std::optional<BranchStyle> style = BranchStyle{};

    bool operator==(const Branch &) const = default;

    plist::Value toPlist() const;
    static std::optional<Branch> fromPlist(const plist::Value &value);
};

std::size_t qHash(const BranchStyle &style, std::size_t seed = 0);
std::size_t qHash(const Branch &branch, std::size_t seed = 0);

} // namespace corvantis
