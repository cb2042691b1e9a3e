#pragma once

#include "platform/plist/PlistValue.h"

#include <QByteArray>

#include <optional>

namespace corvantis::plist {

// Writes a value as an XML property list, in the layout libplist writes (tab
// indentation, base64 lines narrowing with depth, reals with 17 significant
// digits), straight from the value tree. Null when the value cannot be
// written (see plist::write).
std::optional<QByteArray> writeXmlPlist(const Value &value);

} // namespace corvantis::plist
