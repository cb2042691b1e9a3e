#pragma once

#include "platform/plist/PlistValue.h"

#include <QColor>
#include <QString>

#include <cstddef>
#include <optional>

namespace corvantis {

struct RelationshipStyle
{
    std::optional<QColor> lineColor;
    std::optional<double> lineWidth;

    bool operator==(const RelationshipStyle &) const = default;

    plist::Value toPlist() const;
    static std::optional<RelationshipStyle> fromPlist(const plist::Value &value);
};

// A relationship between topics. Documents keep them and write them back;
// nothing draws or edits them.
class Relationship
{
public:
    Relationship() = default;
    // A relationship with the given identifier and an all-absent style.
    explicit Relationship(const QString &identifier) : m_identifier(identifier) {}

    // Set when the record is made, never changed.
    const std::optional<QString> &identifier() const { return m_identifier; }

    std::optional<RelationshipStyle> style = RelationshipStyle{};

    bool operator==(const Relationship &) const = default;

    plist::Value toPlist() const;
    // A missing "Style" gives an all-absent style.
    static std::optional<Relationship> fromPlist(const plist::Value &value);

private:
    std::optional<QString> m_identifier;
};

std::size_t qHash(const RelationshipStyle &style, std::size_t seed = 0);
std::size_t qHash(const Relationship &relationship, std::size_t seed = 0);

} // namespace corvantis
