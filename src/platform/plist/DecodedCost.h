#pragma once

#include "platform/plist/PlistValue.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace corvantis::plist {

// What decoded values take in memory, as the readers weigh them against the
// budget of a read.

// A value in its container; a dictionary entry adds its key.
inline constexpr std::uint64_t kValueCost = sizeof(Value);
inline constexpr std::uint64_t kKeyCost = sizeof(QString);
// What a block of its own takes beyond its bytes: its header and the
// allocator's share.
inline constexpr std::uint64_t kBlockCost = 32;

// A text held once costs its characters; one shared with other values
// (repeated keys, colours and names are) costs nothing more.
inline std::uint64_t textCost(const QString &text)
{
    return text.isEmpty() || !text.isDetached() ? 0 : kBlockCost + 2 * std::uint64_t(text.size());
}

inline std::uint64_t dataCost(const QByteArray &bytes)
{
    return bytes.isEmpty() ? 0 : kBlockCost + std::uint64_t(bytes.size());
}

} // namespace corvantis::plist
