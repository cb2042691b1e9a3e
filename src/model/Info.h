#pragma once

#include "platform/plist/PlistValue.h"

#include <cstdint>
#include <optional>

namespace corvantis {

// The format information of a document package.
struct Info
{
    // Not range-checked here: refusing versions the program cannot read is
    // the package reader's decision.
    std::optional<std::int64_t> documentVersion;

    plist::Value toPlist() const;
    static std::optional<Info> fromPlist(const plist::Value &value);

    bool operator==(const Info &) const = default;
};

std::size_t qHash(const Info &info, std::size_t seed = 0);

} // namespace corvantis
