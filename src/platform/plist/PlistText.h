#pragma once

#include "platform/plist/Plist.h"

#include <QByteArray>
#include <QString>

namespace corvantis::plist {

// The UTF-8 form of a string or key as it can be written in the format. XML
// 1.0 holds no control character other than tab, line feed and carriage
// return, no U+FFFE or U+FFFF and no lone surrogate; binary output can hold
// any character but U+0000 (libplist takes strings NUL-terminated) and lone
// surrogates (UTF-8 cannot hold them). Characters that cannot be written are
// dropped.
QByteArray plistUtf8(const QString &text, Format format);

} // namespace corvantis::plist
