/*
 * Turns a branch and its style into property-list dictionaries and back, and hashes both. A branch
 * is a dictionary that holds its style as a nested one, so a style that fails to decode fails the
 * branch too. Style fields that are absent are left out in writing and stay absent in reading. A
 * field added to the style has to be added to its writer, its reader and its hash.
 */
#include "model/Branch.h"

#include "model/FieldCodec.h"

namespace corvantis {

namespace {
namespace keys {
// These texts are the stored format: with one changed, data already written reads as if that field
// were missing, and no error is raised.
const QString lineColor = QStringLiteral("Line Color");
const QString lineWidth = QStringLiteral("Line Width");
const QString lineType = QStringLiteral("Line Type");
const QString type = QStringLiteral("Type");
const QString autoLineWidth = QStringLiteral("Auto Line Width");
const QString style = QStringLiteral("Style");
} // namespace keys
} // namespace

using namespace fields;

plist::Value BranchStyle::toPlist() const
{
    plist::Dictionary dict;
    writeField(dict, keys::lineColor, lineColor);
    writeField(dict, keys::lineWidth, lineWidth);
    writeField(dict, keys::lineType, lineType);
    writeField(dict, keys::type, type);
    writeField(dict, keys::autoLineWidth, autoLineWidth);
    return plist::Value(std::move(dict));
}

std::optional<BranchStyle> BranchStyle::fromPlist(const plist::Value &value)
{
    const plist::Dictionary *dict = value.asDictionary();
    if (!dict)
        return std::nullopt;
    BranchStyle style;
    if (!readField(*dict, keys::lineColor, style.lineColor) || !readField(*dict, keys::lineWidth, style.lineWidth)
        || !readField(*dict, keys::lineType, style.lineType, branchLineTypeFromRaw)
        || !readField(*dict, keys::type, style.type, branchTypeFromRaw)
        || !readField(*dict, keys::autoLineWidth, style.autoLineWidth))
        return std::nullopt;
    return style;
}

plist::Value Branch::toPlist() const
{
    plist::Dictionary dict;
    writeField(dict, keys::style, style);
    return plist::Value(std::move(dict));
}

std::optional<Branch> Branch::fromPlist(const plist::Value &value)
{
    const plist::Dictionary *dict = value.asDictionary();
    if (!dict)
        return std::nullopt;
    Branch branch;
    if (!readField(*dict, keys::style, branch.style))
        return std::nullopt;
    // When the key is missing, readField has cleared the member's default, so it is put back here.
    // A branch written with an absent style therefore returns with an empty one and compares
    // unequal.
    if (!branch.style)
        branch.style = BranchStyle{};
    return branch;
}

std::size_t qHash(const BranchStyle &style, std::size_t seed)
{
    return FieldHasher(seed)
        .add(style.lineColor)
        .add(style.lineWidth)
        .add(style.lineType)
        .add(style.type)
        .add(style.autoLineWidth)
        .result();
}

std::size_t qHash(const Branch &branch, std::size_t seed) { return FieldHasher(seed).add(branch.style).result(); }

} // namespace corvantis
