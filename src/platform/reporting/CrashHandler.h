#pragma once

#include <QString>

namespace corvantis::reporting {

// Arms the process's crash handler. From then on a fatal signal (SIGSEGV,
// SIGBUS, SIGILL, SIGFPE, SIGABRT) writes a RawCrashRecord into a file opened
// here in `folder`, then goes on to the handler that was there before, so
// the process still dies of it. Everything the handler needs is prepared here:
// inside it only async-signal-safe calls are made. One folder per process at a
// time: returns false if already armed or if the file cannot be created.
bool armCrashHandler(const QString &folder);

// Closes and removes the armed file. The handler stays installed but records
// nothing until armed again.
void disarmCrashHandler();

} // namespace corvantis::reporting
