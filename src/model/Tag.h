#pragma once

#include "platform/plist/PlistValue.h"

#include <QColor>
#include <QString>

#include <cstddef>
#include <optional>

namespace corvantis {

struct TagStyle
{
    std::optional<QColor> color;

    bool operator==(const TagStyle &) const = default;

    plist::Value toPlist() const;
    static std::optional<TagStyle> fromPlist(const plist::Value &value);
};

// A tag; topics list the identifiers of their tags.
class Tag
{
public:
    Tag() = default;
    // A tag with the given identifier and an all-absent style.
    explicit Tag(const QString &identifier) : m_identifier(identifier) {}

    // Set when the record is made, never changed.
    const std::optional<QString> &identifier() const { return m_identifier; }

    std::optional<TagStyle> style = TagStyle{};

    bool operator==(const Tag &) const = default;

    plist::Value toPlist() const;
    // A missing "Style" gives an all-absent style.
    static std::optional<Tag> fromPlist(const plist::Value &value);

private:
    std::optional<QString> m_identifier;
};

std::size_t qHash(const TagStyle &style, std::size_t seed = 0);
std::size_t qHash(const Tag &tag, std::size_t seed = 0);

} // namespace corvantis
