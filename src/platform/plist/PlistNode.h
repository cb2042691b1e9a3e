#pragma once

#include <plist/plist.h>

#include <memory>

namespace corvantis::plist {

struct PlistNodeDeleter
{
    void operator()(void *node) const { plist_free(static_cast<plist_t>(node)); }
};

// Owns a libplist tree and frees it with plist_free.
using PlistNode = std::unique_ptr<void, PlistNodeDeleter>;

} // namespace corvantis::plist
