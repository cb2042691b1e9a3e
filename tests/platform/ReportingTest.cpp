/*
 * Takes the reporting client through start, counted events, a crash and the start after it.
 * Crashes are real signals in a forked child, so the test process survives to look at the folder
 * both use. Only files link one run to the next: usage.pb holds the counts, and a client watching
 * for crashes keeps a pending-*.crash file, which a later start() turns into a crash-*.pb report
 * if its owner died in a crash. start() has to come before any event, and the first call decides
 * for good.
 */
#include "platform/reporting/ReportingClient.h"

#include "BuildInfo.h"
#include "reporting.pb-c.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

using corvantis::reporting::ReportingClient;
using Service = ReportingClient::Service;

namespace {

// Distinctive enough that finding it in a file cannot be chance, which the search in
// SecretIsNeverWritten depends on.
const QString kSecret = QStringLiteral("s3cr3t-Kq7Zr2Wx");
const QList<Service> kBothServices = {Service::Analytics, Service::Crashes};

// Runs `body` in a child process and returns its wait status. The child never
// returns into the test: it ends by a signal, or exits 0 if it survived.
int runInChild(const std::function<void()> &body)
{
    // The child gets a copy of the test's memory, so `body` can use the fixture's paths, but what
    // it changes in variables does not reach the parent. Only files and the wait status come back.
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(30);                      // a hang shows as SIGALRM, not a stuck test
        ::prctl(PR_SET_DUMPABLE, 0);      // no core dumps from the crashes we cause
        // The default dispositions come before the client's handler, whatever
        // this test program had (a sanitizer's handler exits instead of dying).
        for (int signal : {SIGSEGV, SIGBUS, SIGABRT})
            ::signal(signal, SIG_DFL);
        // A crash in here runs no destructors, so a client inside leaves its pending file behind
        // as in a real crash. If it returns, _exit() ends the child without running the exit
        // handlers and buffered output inherited from the parent.
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

void writeThroughNull()
{
    // Both volatile: the compiler may neither see that it is null nor drop the write.
    volatile int *volatile nowhere = nullptr;
    *nowhere = 1;
}

// Holds copies of the report's fields, so the unpacked message can be freed before the result is
// used.
struct DecodedReport
{
    int signal = 0;
    QString version;
    QString build;
    size_t frameCount = 0;
    quint64 programBase = 0;
    qint64 timeUnixMs = 0;
};

std::optional<DecodedReport> decodeReport(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // Unpacking gives null for bytes that are no valid message. The null allocator stands for the
    // default one, and the call that frees the message has to name the same.
    Corvantis__Reporting__CrashReport *report = corvantis__reporting__crash_report__unpack(
        nullptr, size_t(bytes.size()), reinterpret_cast<const uint8_t *>(bytes.constData()));
    if (!report)
        return std::nullopt;
    // fromUtf8() copies the text out of the message, whose strings are gone after the next call.
    DecodedReport decoded{report->signal, QString::fromUtf8(report->version), QString::fromUtf8(report->build),
                          report->n_frames, report->program_base, report->time_unix_ms};
    corvantis__reporting__crash_report__free_unpacked(report, nullptr);
    return decoded;
}

QStringList filesMatching(const QString &folder, const QString &pattern)
{
    // A missing folder gives an empty list, so a check for no files also passes where the folder
    // was never made.
    return QDir(folder).entryList({pattern}, QDir::Files);
}

class ReportingTest : public ::testing::Test
{
protected:
    // Declared before `folder`, whose initialiser uses it: members are initialised in the order of
    // their declaration. The reports folder itself is left for the client to create.
    QTemporaryDir home;
    QString folder = home.filePath(QStringLiteral("CrashReports"));
};

TEST_F(ReportingTest, SecondStartDoesNothing)
{
    ReportingClient client(folder);
    client.start(kSecret, kBothServices);
    client.start(kSecret, kBothServices);
    EXPECT_EQ(client.eventCount(ReportingClient::kLaunchEvent), 1u);
    // One armed crash file, not two.
    EXPECT_EQ(filesMatching(folder, QStringLiteral("pending-*.crash")).size(), 1);
}

TEST_F(ReportingTest, EmptySecretStartsNothing)
{
    ReportingClient client(folder);
    // An empty secret uses up the one start. The later start with a real secret has no effect, the
    // event between them is dropped, and not even the folder appears.
    client.start(QString(), kBothServices);
    client.recordEvent(QStringLiteral("documentOpened"));
    client.start(kSecret, kBothServices); // the first start decided
    EXPECT_EQ(client.eventCount(ReportingClient::kLaunchEvent), 0u);
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(ReportingTest, UsageCountsPersistAcrossRestart)
{
    {
        ReportingClient client(folder);
        client.start(kSecret, {Service::Analytics});
        client.recordEvent(QStringLiteral("documentOpened"));
        client.recordEvent(QStringLiteral("documentOpened"));
    }
    ReportingClient client(folder);
    client.start(kSecret, {Service::Analytics});
    client.recordEvent(QStringLiteral("documentOpened"));
    // The second run continues from the stored counts: one launch and one more make 2, two opened
    // documents and one more make 3.
    EXPECT_EQ(client.eventCount(ReportingClient::kLaunchEvent), 2u);
    EXPECT_EQ(client.eventCount(QStringLiteral("documentOpened")), 3u);
    EXPECT_EQ(client.eventCount(QStringLiteral("neverHappened")), 0u);
}

TEST_F(ReportingTest, CrashesOnlyCountsNoUsage)
{
    ReportingClient client(folder);
    client.start(kSecret, {Service::Crashes});
    client.recordEvent(QStringLiteral("documentOpened"));
    // Without the analytics service the event is counted neither in memory nor in a file.
    EXPECT_EQ(client.eventCount(QStringLiteral("documentOpened")), 0u);
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/usage.pb")));
}

// `crash` is a plain function pointer, so a lambda used for it must not capture anything.
struct CrashCase
{
    const char *name;
    int signal;
    void (*crash)();
};

// GoogleTest finds this by its name and argument type; without it a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const CrashCase &crashCase, std::ostream *out)
{
    *out << crashCase.name;
}

class ReportingCrashTest : public ReportingTest, public ::testing::WithParamInterface<CrashCase>
{
};

TEST_P(ReportingCrashTest, CrashInChildBecomesReportAtNextStart)
{
    const int signal = GetParam().signal;
    // Taken before the fork, so the time in the report can be bounded from both sides.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const int status = runInChild([&] {
        ReportingClient client(folder);
        client.start(kSecret, kBothServices);
        GetParam().crash();
    });
    // The previous disposition still ends the process with the signal.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with status " << status;
    EXPECT_EQ(WTERMSIG(status), signal);
    // The dying process only fills its pending file. Making the report is left to the next start,
    // since a signal handler may call very little.
    ASSERT_EQ(filesMatching(folder, QStringLiteral("pending-*.crash")).size(), 1);
    EXPECT_TRUE(filesMatching(folder, QStringLiteral("crash-*.pb")).isEmpty());

    {
        ReportingClient next(folder);
        next.start(kSecret, kBothServices);
        const QStringList reports = filesMatching(folder, QStringLiteral("crash-*.pb"));
        ASSERT_EQ(reports.size(), 1);
        const std::optional<DecodedReport> report = decodeReport(QDir(folder).filePath(reports.first()));
        ASSERT_TRUE(report);
        EXPECT_EQ(report->signal, signal);
        EXPECT_EQ(report->version, QString::fromUtf8(corvantis::build::kAppVersion));
        EXPECT_EQ(report->build, QString::fromUtf8(corvantis::build::kAppBuild));
        // A report with only the innermost frames would say little about how the program got
        // there.
        EXPECT_GT(report->frameCount, 2u);
        // Load addresses can change from run to run, so the frames can be matched to symbols only
        // relative to the program's base.
        EXPECT_NE(report->programBase, 0u);
        // A second of slack on either side lets a time rounded to whole seconds pass.
        EXPECT_GE(report->timeUnixMs, before - 1000);
        EXPECT_LE(report->timeUnixMs, QDateTime::currentMSecsSinceEpoch() + 1000);
        // Only the running client's own file is pending now.
        EXPECT_EQ(filesMatching(folder, QStringLiteral("pending-*.crash")).size(), 1);
    }
    // A client that ends normally removes its own pending file, so the next start has no crash to
    // find. The finished report stays.
    EXPECT_TRUE(filesMatching(folder, QStringLiteral("pending-*.crash")).isEmpty());
    EXPECT_EQ(filesMatching(folder, QStringLiteral("crash-*.pb")).size(), 1);
}

// Processor faults come back to the previous handler by faulting again; sent
// signals have to be sent again.
INSTANTIATE_TEST_SUITE_P(Reporting, ReportingCrashTest,
                         ::testing::Values(CrashCase{"NullWrite", SIGSEGV, writeThroughNull},
                                           CrashCase{"RaisedSegv", SIGSEGV, [] { ::raise(SIGSEGV); }},
                                           CrashCase{"Abort", SIGABRT, [] { std::abort(); }},
                                           CrashCase{"RaisedBus", SIGBUS, [] { ::raise(SIGBUS); }}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReportingTest, RunningInstanceKeepsItsPendingFile)
{
    ReportingClient running(folder);
    running.start(kSecret, {Service::Crashes});
    const QStringList pending = filesMatching(folder, QStringLiteral("pending-*.crash"));
    ASSERT_EQ(pending.size(), 1);

    ReportingClient second(folder);
    second.start(kSecret, {Service::Crashes});
    // The list is unchanged in both ways: the file of the running client was not taken for a
    // crash, and the second client added none of its own.
    EXPECT_EQ(filesMatching(folder, QStringLiteral("pending-*.crash")), pending);
    EXPECT_TRUE(filesMatching(folder, QStringLiteral("crash-*.pb")).isEmpty());
}

TEST_F(ReportingTest, DamagedFilesAreDropped)
{
    QDir().mkpath(folder);
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Written before the client starts, as start() is what reads them. The counts file is no valid
    // message, and the three pending files hold nothing, 600 equal bytes and a mere eight
    // characters. None may become a report or keep the client from starting.
    write(QStringLiteral("usage.pb"), QByteArray("\xff\xff\xff\xff garbage", 13));
    write(QStringLiteral("pending-empty1.crash"), QByteArray());
    write(QStringLiteral("pending-noise1.crash"), QByteArray(600, '\x5a'));
    write(QStringLiteral("pending-short1.crash"), QByteArray("CVCRASH1", 8));

    ReportingClient client(folder);
    client.start(kSecret, kBothServices);
    // Unreadable counts are dropped and counting begins at zero, so this launch is the first.
    EXPECT_EQ(client.eventCount(ReportingClient::kLaunchEvent), 1u);
    EXPECT_TRUE(filesMatching(folder, QStringLiteral("crash-*.pb")).isEmpty());
    EXPECT_EQ(filesMatching(folder, QStringLiteral("pending-*.crash")).size(), 1); // its own
}

TEST_F(ReportingTest, UnwritableFolderNeverReachesTheProgram)
{
    // A regular file where a folder should be: no folder can be made below it,
    // whoever runs the test.
    QFile blocker(home.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unusable = blocker.fileName() + QStringLiteral("/CrashReports");

    ReportingClient client(unusable);
    client.start(kSecret, kBothServices);
    client.recordEvent(QStringLiteral("documentOpened"));
    EXPECT_EQ(client.eventCount(QStringLiteral("documentOpened")), 1u); // still counted in memory

    // With no file to write to, the handler still has to hand the signal on: the crash must
    // neither hang nor be swallowed.
    const int status = runInChild([&] {
        ReportingClient crashing(unusable);
        crashing.start(kSecret, kBothServices);
        writeThroughNull();
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
}

TEST_F(ReportingTest, SecretIsNeverWritten)
{
    const int status = runInChild([&] {
        ReportingClient client(folder);
        client.start(kSecret, kBothServices);
        client.recordEvent(QStringLiteral("documentOpened"));
        // The process crashes while it may still hold the secret in memory, so what the handler
        // writes is searched along with the rest.
        writeThroughNull();
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    ReportingClient next(folder);
    next.start(kSecret, kBothServices);
    next.recordEvent(QStringLiteral("documentOpened"));
    // Without a report the search below would pass without having looked at the file that matters.
    ASSERT_EQ(filesMatching(folder, QStringLiteral("crash-*.pb")).size(), 1);

    const QByteArray utf8 = kSecret.toUtf8();
    // QString keeps its text as UTF-16, two bytes a unit, so a raw copy of memory would show the
    // secret in this form and not as UTF-8.
    const QByteArray utf16(reinterpret_cast<const char *>(kSecret.utf16()), kSecret.size() * 2);
    int filesSeen = 0;
    // Goes through the whole temporary folder, hidden files and subfolders included, not just the
    // place where reports belong.
    for (QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains(utf8)) << file.fileName().toStdString();
        EXPECT_FALSE(bytes.contains(utf16)) << file.fileName().toStdString();
        ++filesSeen;
    }
    EXPECT_GE(filesSeen, 3); // usage counts, the report, the running client's pending file
}

} // namespace
