#pragma once

#include <cstdint>

namespace corvantis::reporting {

// What the crash signal handler writes, byte for byte, into the file it opened
// at start; the next launch turns it into a CrashReport. A record of another
// layout (an older or newer build) fails the magic or size check and is
// dropped: change kMagic whenever the layout changes.
struct RawCrashRecord
{
    static constexpr int kMaxFrames = 64;
    static constexpr char kMagic[8] = {'C', 'V', 'C', 'R', 'A', 'S', 'H', '1'};

    char magic[8];
    std::uint32_t size;
    std::int32_t signal;
    std::uint64_t faultAddress;
    std::uint64_t programBase;
    std::int64_t timeUnixMs;
    char version[32];
    char build[16];
    std::int32_t frameCount;
    void *frames[kMaxFrames];
};

// Raw records wait in files named "pending-XXXXXX.crash" in the reports folder,
// one per running process, each locked (flock) by its process while it lives.
inline constexpr char kPendingPrefix[] = "pending-";
inline constexpr char kPendingSuffix[] = ".crash";

} // namespace corvantis::reporting
