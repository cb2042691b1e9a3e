#pragma once

#include "platform/plist/PlistValue.h"

#include <plist/plist.h>

#include <QString>

namespace corvantis::plist {

// Converts a libplist tree into a value tree. Fails on nesting deeper than
// maxDepth and on node types a value cannot hold (UIDs). Integers, stored by
// libplist as unsigned, keep their 64 bits: values from 2^63 up come out
// negative, which is also how libplist writes them.
bool nodeToValue(plist_t node, int maxDepth, Value &value, QString *problem);

} // namespace corvantis::plist
