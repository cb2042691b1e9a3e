#pragma once

#include "platform/plist/PlistValue.h"

#include <QByteArray>

#include <optional>

namespace corvantis::plist {

// Writes a value as a binary property list ("bplist00"), each distinct
// string and key stored once. Null when the value cannot be written (see
// plist::write); `tooLarge` then says whether it was for its size.
std::optional<QByteArray> writeBinaryPlist(const Value &value, bool *tooLarge = nullptr);

} // namespace corvantis::plist
