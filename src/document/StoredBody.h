#pragma once

#include "document/PackageFolder.h"
#include "document/ResourceStamp.h"
#include "model/Contents.h"

#include <optional>

namespace corvantis {

// The body a package on disk holds, as last read from it or saved into it,
// with that member's file: a body still equal to it is saved by linking or
// copying the file instead of encoding every topic again. The file counts
// only while it is the one seen then (same size, time and identity), so a
// body another program wrote in its place, or a package moved away, is
// encoded afresh.
class StoredBody
{
public:
    // The file `contents` can be saved from, or null when the body changed
    // or the file did.
    const PackageFile *fileFor(const Contents &contents) const;
    // Files held in memory are not kept: their bytes would stay for the
    // document's life.
    void remember(const Contents &contents, const PackageFile &file);

private:
    std::optional<Contents> m_contents;
    PackageFile m_file;
    ResourceStamp m_stamp;
};

} // namespace corvantis
