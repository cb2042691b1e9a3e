#pragma once

#include "platform/plist/PlistValue.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace corvantis::plist {

// Limits that keep hostile input from exhausting memory or the stack. A
// document's deepest honest tree is far below kMaxDepth; every recursive walk
// over decoded data (topics included) is bounded by it.
inline constexpr int kMaxDepth = 512;
inline constexpr qsizetype kMaxInputSize = 256 * 1024 * 1024;
// No record comes near this; it bounds the work a hostile list can make a
// lookup or a duplicate-key pass do.
inline constexpr qsizetype kMaxDictionarySize = 65536;

enum class Format { Xml, Binary };

struct DecodeError
{
    QString message;
};

struct EncodeError
{
    // The written form would be larger than kMaxInputSize, which reading
    // refuses; else the value holds what cannot be written.
    bool tooLarge = false;
};

// Reads an XML or binary property list. Input larger than kMaxInputSize,
// nested deeper than kMaxDepth, with a dictionary over kMaxDictionarySize
// keys, truncated or otherwise malformed fails with an error; it never
// crashes. Reading does not depend on the process locale and is safe on any
// thread.
std::optional<Value> read(const QByteArray &bytes, DecodeError *error = nullptr);

// Writes a property list. XML output never holds a character that XML 1.0
// cannot represent (such characters are dropped; binary output drops only
// U+0000 and lone surrogates). Fails (returns nullopt) on a `Type::None` node,
// on nesting deeper than kMaxDepth, on a dictionary over kMaxDictionarySize
// keys, on a date the format cannot hold (whole seconds must fit in 32
// bits, about 1933 to 2069), or when the result would be larger than
// kMaxInputSize: whatever is written reads back. A dictionary whose keys
// become alike once unwritable characters are dropped keeps the first.
std::optional<QByteArray> write(const Value &value, Format format, EncodeError *error = nullptr);

} // namespace corvantis::plist
