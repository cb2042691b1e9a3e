#pragma once

#include "model/Branch.h"
#include "model/Topic.h"
#include "model/TopicStyle.h"
#include "platform/plist/PlistValue.h"

#include <QList>

namespace corvantis {

// Packages of format 3 and older keep a topic's style in flat keys of the
// topic dictionary itself (the same key texts the nested style uses today),
// and a branch's style keys directly in its "Branch" dictionary. These read
// those keys leniently: a value of the wrong kind, a colour text that does not
// parse or an enumeration text that names no case leaves the field absent.

TopicStyle legacyTopicStyle(const plist::Dictionary &rawTopic);
BranchStyle legacyBranchStyle(const plist::Dictionary &rawBranch);

// Replaces the style of the topic (always, even when the raw dictionary has no
// flat keys) and of its branch (only when it has one and the raw dictionary
// has a "Branch" dictionary) with the legacy styles, then does the same for
// the children, paired with the raw "Children" by index.
void mergeLegacyTopic(const plist::Dictionary &rawTopic, Topic &topic);

// Merges the raw "Topics" of a legacy body into the decoded root topics,
// paired by index.
void mergeLegacyContents(const plist::Dictionary &rawContents, QList<Topic> &topics);

} // namespace corvantis
