#pragma once

#include "platform/plist/PlistValue.h"

#include <QByteArray>

#include <optional>

namespace corvantis::plist {

// Reads an XML property list with libplist (its text checked first, its
// tree converted as binary lists are): what the program's own XML reader
// must agree with wherever both accept the text.
std::optional<Value> readXmlWithLibplist(const QByteArray &bytes);

} // namespace corvantis::plist
