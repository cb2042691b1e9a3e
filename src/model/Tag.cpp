/*
 * Converts tags and their styles to and from property-list dictionaries, and hashes them. A tag's
 * style is a nested record that goes through the same field helpers as the identifier. Decoding
 * gives either a complete tag or nullopt, so one refused field rejects the whole tag.
 */
#include "model/Tag.h"

#include "model/FieldCodec.h"

namespace corvantis {

namespace {
namespace keys {
const QString color = QStringLiteral("Color");
const QString identifier = QStringLiteral("Identifier");
const QString style = QStringLiteral("Style");
} // namespace keys
} // namespace

using namespace fields;

plist::Value TagStyle::toPlist() const
{
    plist::Dictionary dict;
    writeField(dict, keys::color, color);
    return plist::Value(std::move(dict));
}

std::optional<TagStyle> TagStyle::fromPlist(const plist::Value &value)
{
    const plist::Dictionary *dict = value.asDictionary();
    if (!dict)
        return std::nullopt;
    TagStyle style;
    if (!readField(*dict, keys::color, style.color))
        return std::nullopt;
    return style;
}

plist::Value Tag::toPlist() const
{
    plist::Dictionary dict;
    writeField(dict, keys::identifier, m_identifier);
    writeField(dict, keys::style, style);
    return plist::Value(std::move(dict));
}

std::optional<Tag> Tag::fromPlist(const plist::Value &value)
{
    const plist::Dictionary *dict = value.asDictionary();
    if (!dict)
        return std::nullopt;
    Tag tag;
    if (!readField(*dict, keys::identifier, tag.m_identifier) || !readField(*dict, keys::style, tag.style))
        return std::nullopt;
    // A missing key is no error for readField, which leaves the style absent; filling it here
    // makes the tag equal to one constructed from the same identifier.
    if (!tag.style)
        tag.style = TagStyle{};
    return tag;
}

std::size_t qHash(const TagStyle &style, std::size_t seed) { return FieldHasher(seed).add(style.color).result(); }

std::size_t qHash(const Tag &tag, std::size_t seed)
{
    // Only fields that equality compares may be added, or equal tags could hash differently.
    return FieldHasher(seed).add(tag.identifier()).add(tag.style).result();
}

} // namespace corvantis
