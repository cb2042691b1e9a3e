/*
 * Converts relationships and their styles to and from property-list dictionaries, and hashes them.
 * Decoding is all or nothing: a value that is not a dictionary, or a field that readField refuses,
 * gives nullopt and the partly filled record is dropped. A relationship's style is stored as a
 * nested record under its own key.
 */
#include "model/Relationship.h"

#include "model/FieldCodec.h"

namespace corvantis {

namespace {
namespace keys {
// Reading and writing share these texts, so changing one cuts existing documents off from that
// field.
const QString lineColor = QStringLiteral("Line Color");
const QString lineWidth = QStringLiteral("Line Width");
const QString identifier = QStringLiteral("Identifier");
const QString style = QStringLiteral("Style");
} // namespace keys
} // namespace

using namespace fields;

plist::Value RelationshipStyle::toPlist() const
{
    plist::Dictionary dict;
    writeField(dict, keys::lineColor, lineColor);
    writeField(dict, keys::lineWidth, lineWidth);
    return plist::Value(std::move(dict));
}

std::optional<RelationshipStyle> RelationshipStyle::fromPlist(const plist::Value &value)
{
    const plist::Dictionary *dict = value.asDictionary();
    if (!dict)
        return std::nullopt;
    RelationshipStyle style;
    if (!readField(*dict, keys::lineColor, style.lineColor) || !readField(*dict, keys::lineWidth, style.lineWidth))
        return std::nullopt;
    return style;
}

plist::Value Relationship::toPlist() const
{
    plist::Dictionary dict;
    writeField(dict, keys::identifier, m_identifier);
    writeField(dict, keys::style, style);
    return plist::Value(std::move(dict));
}

std::optional<Relationship> Relationship::fromPlist(const plist::Value &value)
{
    const plist::Dictionary *dict = value.asDictionary();
    if (!dict)
        return std::nullopt;
    Relationship relationship;
    if (!readField(*dict, keys::identifier, relationship.m_identifier)
        || !readField(*dict, keys::style, relationship.style))
        return std::nullopt;
    // readField accepts a missing key and leaves the field absent, so the default is filled in
    // here. A decoded relationship thus has a style in every case, like one made from an
    // identifier.
    if (!relationship.style)
        relationship.style = RelationshipStyle{};
    return relationship;
}

std::size_t qHash(const RelationshipStyle &style, std::size_t seed)
{
    return FieldHasher(seed).add(style.lineColor).add(style.lineWidth).result();
}

std::size_t qHash(const Relationship &relationship, std::size_t seed)
{
    return FieldHasher(seed).add(relationship.identifier()).add(relationship.style).result();
}

} // namespace corvantis
