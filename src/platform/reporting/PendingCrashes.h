#pragma once

#include <QString>

namespace corvantis::reporting {

// Turns every raw crash record in `folder` left by a process that has ended
// into a protobuf CrashReport file "crash-<UTC time>-<id>.pb" beside it, and
// removes the raw file. Files still locked by a running process are left
// alone; empty or damaged ones are removed. A raw record whose report cannot
// be written stays for the next launch.
void convertPendingCrashes(const QString &folder);

} // namespace corvantis::reporting
