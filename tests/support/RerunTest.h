#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace corvantis::testing {

// Starts this test program once more, as a second process running only the
// current test: `prefix` goes before the program (a command and its options
// to run it under), `environment` is added to this process's own (a variable
// given empty is removed); `program` is a copy of the test program to run
// instead of this one.
std::unique_ptr<QProcess> startThisTestAgain(const QStringList &prefix, const QProcessEnvironment &environment,
                                             const QString &program = QString());

// Waits for a test started again to end, and checks that its one test ran
// and passed; its output is shown when not.
void expectPassed(QProcess &process, int timeoutMs = 60000);

enum class Privilege { RunHere, RanUnprivileged, Unavailable };

// Root ignores file modes: under root the current test is run again as
// "nobody" (through setpriv, from a copy of the program when its folder is
// closed to others) and checked; any other user runs it here.
Privilege runUnprivileged();

} // namespace corvantis::testing

// Runs the rest of the test as a user that file modes apply to: here, or
// again in a process of its own (then returns), or skips when that cannot
// be done.
#define RUN_UNPRIVILEGED()                                                                        \
    do {                                                                                          \
        const ::corvantis::testing::Privilege privilege = ::corvantis::testing::runUnprivileged(); \
        if (privilege == ::corvantis::testing::Privilege::Unavailable)                            \
            GTEST_SKIP() << "running as root without setpriv";                                    \
        if (privilege == ::corvantis::testing::Privilege::RanUnprivileged)                        \
            return;                                                                               \
    } while (false)
