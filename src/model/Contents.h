#pragma once

#include "model/Relationship.h"
#include "model/Tag.h"
#include "model/Topic.h"
#include "platform/plist/PlistValue.h"

#include <QList>

#include <optional>

namespace corvantis {

// The body of a mind map: the root topics (each carrying its subtree), the
// relationships and the tags. A new or decoded body has all three lists.
struct Contents
{
    std::optional<QList<Topic>> topics = QList<Topic>();
    std::optional<QList<Relationship>> relationships = QList<Relationship>();
    std::optional<QList<Tag>> tags = QList<Tag>();

    plist::Value toPlist() const;
    // One element that fails to decode fails the whole body.
    static std::optional<Contents> fromPlist(const plist::Value &value);
    // The topics a body's stored form holds (every dictionary in the topic
    // lists, at most plist::kMaxDepth levels down), counting at most
    // `limit + 1`, so that a body can be refused for its size before any
    // topic is decoded.
    static qsizetype storedTopicCount(const plist::Value &value, qsizetype limit);

    bool operator==(const Contents &) const = default;
};

std::size_t qHash(const Contents &contents, std::size_t seed = 0);

} // namespace corvantis
