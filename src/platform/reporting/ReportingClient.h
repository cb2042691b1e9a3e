#pragma once

#include "platform/reporting/UsageCounts.h"

#include <QList>
#include <QString>

#include <mutex>

namespace corvantis::reporting {

// The crash and usage reporting client. Everything stays on this machine, in
// one folder: crash reports (protobuf CrashReport files) and usage counts. It
// opens no network connection, and none of its failures reaches the program:
// an unusable folder just leaves it recording nothing on disk.
class ReportingClient
{
public:
    enum class Service { Analytics, Crashes };

    // Counted by start when analytics is on.
    static constexpr const char *kLaunchEvent = "launch";

    // The program's client; its folder is "CrashReports" in the application-data folder.
    static ReportingClient &shared();

    explicit ReportingClient(QString folder);
    ~ReportingClient();
    ReportingClient(const ReportingClient &) = delete;
    ReportingClient &operator=(const ReportingClient &) = delete;

    // Starts the given services; only the first call does anything. An empty
    // secret (a build without one) starts nothing. The secret itself is
    // neither kept nor written anywhere. Crashes: turns the records left by
    // earlier crashes into reports, then records crashes of this process.
    void start(const QString &secret, const QList<Service> &services) noexcept;

    // Counts one occurrence of a usage event, if analytics was started.
    void recordEvent(const QString &name) noexcept;
    quint64 eventCount(const QString &name) const;

private:
    QString usagePath() const;
    void addEvent(const QString &name);

    const QString m_folder;
    mutable std::mutex m_mutex;
    bool m_startCalled = false;
    bool m_analytics = false;
    bool m_crashHandlerArmed = false;
    UsageCounts m_usage;
};

} // namespace corvantis::reporting
