#pragma once

#include "platform/plist/Plist.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <string>
#include <vector>

namespace corvantis::plist {

// What the written formats can hold. XML 1.0 holds no control character
// other than tab, line feed and carriage return, no U+FFFE or U+FFFF and no
// lone surrogate. Binary output holds any character but U+0000, which
// libplist's reader takes as the end of a string, and lone surrogates, which
// it cannot convert. Characters that cannot be written are dropped.

// Puts the writable UTF-8 form of a text into `utf8`. The buffer is reused
// from call to call, which spares an allocation per string.
void toWritableUtf8(QStringView text, Format format, std::string &utf8);

// The text without the characters that cannot be written; shares the
// original when there are none.
QString writableText(const QString &text, Format format);

// Which entries of a dictionary are left out when it is written: dropping
// the characters a format cannot hold can make two keys alike, and a written
// dictionary never holds a key twice (the first entry keeps it). Empty when
// every entry is written, which is the common case and costs nothing.
std::vector<bool> entriesToSkip(const Dictionary &dictionary, Format format);

// Seconds from the Unix epoch to the property-list reference date.
inline constexpr std::int64_t kReferenceDateOffset = 978307200;

// Whether a date can be written so that it reads back: libplist keeps the
// whole seconds of a date in 32 bits.
bool isWritableDate(Date date);

// What a reader makes of a date: one the written formats cannot hold is no
// date but a real, which no reader of a date takes.
Value dateOrReal(Date date);

} // namespace corvantis::plist
