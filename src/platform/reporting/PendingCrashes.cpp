/*
 * Turns raw crash records of ended processes into protobuf reports at a later launch. Each
 * matching file is opened and locked without waiting, checked, written out under a name built from
 * its crash time and its own id, and then removed. The lock is held from before the read until
 * after the removal, so two starting instances do not convert the same file at once.
 */
#include "platform/reporting/PendingCrashes.h"

#include "platform/SafeSave.h"
#include "platform/reporting/RawCrashRecord.h"
#include "platform/reporting/ReportFiles.h"
#include "reporting.pb-c.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cstring>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvantis::reporting {

namespace {

std::optional<RawCrashRecord> readRecord(int fd)
{
    struct stat status{};
    // A process that ended without a crash record leaves an empty file, which stops here.
    if (::fstat(fd, &status) != 0 || status.st_size != off_t(sizeof(RawCrashRecord)))
        return std::nullopt;
    RawCrashRecord record;
    if (::read(fd, &record, sizeof record) != ssize_t(sizeof record))
        return std::nullopt;
    // The frame count is checked because writeReport uses it as the bound for reading the fixed
    // array.
    if (std::memcmp(record.magic, RawCrashRecord::kMagic, sizeof record.magic) != 0
        || record.size != sizeof record || record.frameCount < 0
        || record.frameCount > RawCrashRecord::kMaxFrames)
        return std::nullopt;
    // The text fields come from disk and may lack a terminator; writeReport reads them as C
    // strings.
    record.version[sizeof record.version - 1] = '\0';
    record.build[sizeof record.build - 1] = '\0';
    return record;
}

bool writeReport(const QString &path, const RawCrashRecord &record)
{
    std::vector<uint64_t> frames;
    for (int i = 0; i < record.frameCount; ++i)
        frames.push_back(reinterpret_cast<std::uintptr_t>(record.frames[i]));
    // The message only points at these copies and at frames, so they must live until packMessage
    // returns.
    QByteArray version(record.version);
    QByteArray build(record.build);

    Corvantis__Reporting__CrashReport report = CORVANTIS__REPORTING__CRASH_REPORT__INIT;
    report.signal = record.signal;
    report.fault_address = record.faultAddress;
    report.n_frames = frames.size();
    report.frames = frames.data();
    report.program_base = record.programBase;
    report.version = version.data();
    report.build = build.data();
    report.time_unix_ms = record.timeUnixMs;
    return SafeSave::writeFile(path, packMessage(&report.base));
}

QString reportName(const QString &pendingName, const RawCrashRecord &record)
{
    // Cuts out what lies between prefix and suffix: pending-AbC123.crash has 20 characters, less 8
    // and 6 leaves AbC123. A retry of the same file yields the same report name.
    const QString id = pendingName.mid(int(std::strlen(kPendingPrefix)),
                                       pendingName.size() - int(std::strlen(kPendingPrefix) + std::strlen(kPendingSuffix)));
    const QString time = QDateTime::fromMSecsSinceEpoch(record.timeUnixMs, Qt::UTC).toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    return QStringLiteral("crash-%1-%2.pb").arg(time, id);
}

} // namespace

void convertPendingCrashes(const QString &folder)
{
    const QDir dir(folder);
    const QString pattern = QLatin1String(kPendingPrefix) + QLatin1Char('*') + QLatin1String(kPendingSuffix);
    for (const QString &name : dir.entryList({pattern}, QDir::Files)) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // A lock we cannot take belongs to a process that is still running.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            const std::optional<RawCrashRecord> record = readRecord(fd);
            // Only a valid record whose report could not be saved keeps its raw file.
            if (!record || writeReport(dir.filePath(reportName(name, *record)), *record))
                ::unlink(path.constData());
        }
        ::close(fd);
    }
}

} // namespace corvantis::reporting
