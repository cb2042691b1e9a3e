#pragma once

#include "model/Topic.h"
#include "platform/plist/PlistValue.h"

#include "PlistTestHelpers.h"

#include <utility>

namespace corvantis::testing {

// A chain of `levels` topics, each the only child of the one above.
inline Topic chainOfDepth(int levels)
{
    Topic topic(QStringLiteral("L%1").arg(levels));
    for (int level = levels - 1; level >= 1; --level) {
        Topic parent(QStringLiteral("L%1").arg(level));
        parent.children->append(topic);
        topic = parent;
    }
    return topic;
}

// The stored form of such a chain, built without the topic writer: each
// topic holds nothing but its children.
inline plist::Value storedChainOfDepth(int levels)
{
    plist::Value topic = makeDictionary({});
    for (int level = 1; level < levels; ++level) {
        plist::Array children;
        children.push_back(std::move(topic));
        plist::Dictionary parent;
        parent.insert("Children", plist::Value(std::move(children)));
        topic = plist::Value(std::move(parent));
    }
    return topic;
}

} // namespace corvantis::testing
