#include "platform/reporting/CrashHandler.h"

#include "BuildInfo.h"
#include "platform/reporting/RawCrashRecord.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <mutex>

#include <execinfo.h>
#include <link.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvantis::reporting {

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// State the signal handler reads. Only armedFd changes while it may run.
std::atomic<int> armedFd{-1};
std::atomic_flag recordWritten = ATOMIC_FLAG_INIT;
RawCrashRecord record;
struct sigaction previousActions[NSIG];

std::mutex armMutex;
QByteArray armedPath;

// A stack overflow leaves no room on the thread's own stack for the handler;
// this one serves the thread that arms the handler (the main thread).
alignas(16) char alternateStack[64 * 1024];

void writeAll(int fd, const void *data, size_t size)
{
    const char *bytes = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        bytes += written;
        size -= size_t(written);
    }
}

void onFatalSignal(int signal, siginfo_t *info, void *)
{
    const int savedErrno = errno;
    // Signals sent by a process (raise, kill, abort) have si_code <= 0;
    // faults raised by the processor have a positive one.
    const bool processorFault = info != nullptr && info->si_code > 0;
    const int fd = armedFd.load();
    if (fd >= 0 && !recordWritten.test_and_set()) {
        record.signal = signal;
        record.faultAddress = processorFault ? reinterpret_cast<std::uintptr_t>(info->si_addr) : 0;
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        record.timeUnixMs = std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
        record.frameCount = ::backtrace(record.frames, RawCrashRecord::kMaxFrames);
        writeAll(fd, &record, sizeof record);
    }

    // Hand the signal on. A processor fault happens again as soon as this
    // handler returns and then reaches the previous handler with its own
    // details; a sent signal has to be sent again (it stays blocked until
    // this handler returns).
    ::sigaction(signal, &previousActions[signal], nullptr);
    if (!processorFault)
        ::raise(signal);
    errno = savedErrno;
}

void copyText(char *field, size_t fieldSize, const char *text)
{
    std::strncpy(field, text, fieldSize - 1);
    field[fieldSize - 1] = '\0';
}

std::uint64_t programBase()
{
    // The first object reported is the executable itself.
    std::uint64_t base = 0;
    dl_iterate_phdr([](dl_phdr_info *info, size_t, void *data) {
        *static_cast<std::uint64_t *>(data) = info->dlpi_addr;
        return 1;
    }, &base);
    return base;
}

void prepareRecord()
{
    std::memset(&record, 0, sizeof record);
    std::memcpy(record.magic, RawCrashRecord::kMagic, sizeof record.magic);
    record.size = sizeof record;
    record.programBase = programBase();
    copyText(record.version, sizeof record.version, build::kAppVersion);
    copyText(record.build, sizeof record.build, build::kAppBuild);
    recordWritten.clear();
}

void installHandlers()
{
    // backtrace() loads the unwinder, which allocates, on its first call:
    // make that call here rather than in the handler.
    void *warmUp[1];
    ::backtrace(warmUp, 1);

    stack_t current{};
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
        stack_t stack{};
        stack.ss_sp = alternateStack;
        stack.ss_size = sizeof alternateStack;
        ::sigaltstack(&stack, nullptr);
    }

    struct sigaction action{};
    action.sa_sigaction = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (int signal : kFatalSignals) {
        // Ours already: keep the handler it chains to, or it would chain to itself.
        struct sigaction current{};
        if (::sigaction(signal, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO)
            && current.sa_sigaction == onFatalSignal)
            continue;
        ::sigaction(signal, &action, &previousActions[signal]);
    }
}

// Creates a new pending file and locks it for this process's lifetime. A
// starting instance removes pending files it can lock; if one does so
// between our creating and locking the file, the file is gone and we make
// another.
int createLockedPendingFile(const QString &folder, QByteArray *path)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        QByteArray name = QFile::encodeName(QDir(folder).filePath(
            QStringLiteral("%1XXXXXX%2").arg(QLatin1String(kPendingPrefix), QLatin1String(kPendingSuffix))));
        const int fd = ::mkostemps(name.data(), int(std::strlen(kPendingSuffix)), O_CLOEXEC);
        if (fd < 0)
            return -1;
        struct stat status{};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &status) == 0 && status.st_nlink > 0) {
            *path = name;
            return fd;
        }
        ::close(fd);
    }
    return -1;
}

} // namespace

bool armCrashHandler(const QString &folder)
{
    std::lock_guard lock(armMutex);
    if (armedFd.load() >= 0)
        return false;
    QByteArray path;
    const int fd = createLockedPendingFile(folder, &path);
    if (fd < 0)
        return false;
    prepareRecord();
    installHandlers();
    armedPath = path;
    armedFd.store(fd);
    return true;
}

void disarmCrashHandler()
{
    std::lock_guard lock(armMutex);
    const int fd = armedFd.exchange(-1);
    if (fd < 0)
        return;
    // Removed while still locked, so no other instance ever takes it for a crash.
    ::unlink(armedPath.constData());
    ::close(fd);
    armedPath.clear();
}

} // namespace corvantis::reporting
