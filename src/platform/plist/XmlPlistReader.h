#pragma once

#include "platform/plist/PlistValue.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace corvantis::plist {

// Reads the text of an XML property list into a value in one pass, with no
// intermediate tree. It takes the lenient dialect libplist reads (attributes
// ignored, the <plist> wrapper optional, text after the root value ignored,
// numbers read as strtoull and strtod read them) and gives the values
// libplist gives. A few sloppy forms libplist lets through are refused:
// unknown or malformed entities, a bare '&', a NUL byte, a doctype with an
// internal subset, a <plist> inside a value.
//
// Nesting deeper than maxDepth, dictionaries with more than maxKeys keys and
// values that take more than maxDecodedSize bytes in memory (counted as they
// are read) fail. Texts repeated across the list (keys, colours, names) are
// shared. The caller switches the thread to the C locale first (see
// CLocaleScope).
std::optional<Value> readXmlPlist(QByteArrayView text, int maxDepth, qsizetype maxKeys, qsizetype maxDecodedSize,
                                  QString *problem);

} // namespace corvantis::plist
