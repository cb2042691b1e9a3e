#pragma once

#include "model/Branch.h"
#include "model/Relationship.h"
#include "model/TopicStyle.h"
#include "platform/plist/PlistValue.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvantis {

// A named set of defaults for a mind map: canvas background, the styles of
// floating and other topics, branches and relationships, and the colours that
// new topics take in turn. A theme is known by its identifier, not its label.
class Theme
{
    std::optional<QString> m_identifier;

public:
    // Set when the theme is made or decoded; only `duplicated` gives a copy a
    // new one. It names a user theme's file, so nothing else may change it.
    const std::optional<QString> &identifier() const { return m_identifier; }

    std::optional<QString> label;
    std::optional<QString> author;
    std::optional<QString> version;
    std::optional<QColor> backgroundColor;
    std::optional<TopicStyle> floatingTopic;
    std::optional<TopicStyle> topic;
    std::optional<BranchStyle> branch;
    std::optional<RelationshipStyle> relationship;
    std::optional<QList<QColor>> templateColors;

    // Every field absent (a decoded theme always has its styles and list).
    Theme() = default;
    // A new theme: all-absent styles, an empty colour list, nothing else.
    explicit Theme(const QString &identifier);

    // A copy in which only the identifier is new.
    Theme duplicated() const;

    plist::Value toPlist() const;
    // The keys a theme is stored under.
    static const QStringList &keys();
    static std::optional<Theme> fromPlist(const plist::Value &value);

    bool operator==(const Theme &) const = default;
};

std::size_t qHash(const Theme &theme, std::size_t seed = 0);

} // namespace corvantis
