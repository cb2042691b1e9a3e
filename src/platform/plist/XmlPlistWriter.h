#pragma once

#include "platform/plist/PlistValue.h"

#include <QByteArray>

#include <optional>

namespace corvantis::plist {

// Writes a value as an XML property list straight from the value tree, one
// element to a line and without indentation: indenting by depth would make
// a deep map's text many times larger than what it holds. Reals have 17
// significant digits. Null when the value cannot be written (see
// plist::write); `tooLarge` then says whether it was for its size.
std::optional<QByteArray> writeXmlPlist(const Value &value, bool *tooLarge = nullptr);

} // namespace corvantis::plist
