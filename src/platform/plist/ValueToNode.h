#pragma once

#include "platform/plist/Plist.h"
#include "platform/plist/PlistNode.h"

namespace corvantis::plist {

// Builds the libplist tree of a value for writing in the given format, its
// texts made writable (see plistUtf8). Null when the value cannot be written:
// a `Type::None` node, nesting deeper than kMaxDepth, a dictionary over
// kMaxDictionarySize keys, or a date outside libplist's range.
PlistNode valueToNode(const Value &value, Format format);

} // namespace corvantis::plist
