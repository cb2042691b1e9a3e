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

// What reading a list may take in memory, for each byte of input the
// caller takes in: a read of a package member (256 MB) stops within about
// 1 GB with its input. A document this program writes takes 1.7 bytes of
// values per byte of XML. Binary lists are denser (4.5 bytes of values a
// byte), and libplist's tree of them costs more than the values, so an
// honest binary list reads only up to a fraction of the cap. Hostile lists
// that repeat a shared object or an empty element expand far more and stop
// at the budget.
inline constexpr qsizetype kDecodedBytesPerInputByte = 3;

// Reads an XML or binary property list. Input larger than `maxInputSize`
// (the caller's cap, at most kMaxInputSize), values that would take more
// than kDecodedBytesPerInputByte times that cap in memory, nesting deeper
// than kMaxDepth, a dictionary over kMaxDictionarySize keys, truncated or
// otherwise malformed input fail with an error; it never crashes. The cost
// of the values is counted as they are read, so a refused list stops early.
// Reading does not depend on the process locale and is safe on any thread.
std::optional<Value> read(const QByteArray &bytes, DecodeError *error = nullptr,
                          qsizetype maxInputSize = kMaxInputSize);

// Whether a binary list reads within the budget of `maxInputSize`, learnt
// without decoding it: a writer can refuse what its reader would.
bool binaryReadsWithin(const QByteArray &bytes, qsizetype maxInputSize);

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
