/*
 * Runs local crash and usage reporting behind one mutex. Starting it converts the crash records
 * left by earlier processes, arms the handler for this one, then loads the usage counts and adds
 * the launch event. Later events are counted in memory and saved at once, and exceptions from
 * starting or recording are swallowed.
 */
#include "platform/reporting/ReportingClient.h"

#include "platform/reporting/CrashHandler.h"
#include "platform/reporting/PendingCrashes.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <utility>

namespace corvantis::reporting {

ReportingClient &ReportingClient::shared()
{
    static ReportingClient client([] {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // Without a data folder the client has nowhere to write and stays idle.
        return data.isEmpty() ? QString() : data + QStringLiteral("/CrashReports");
    }());
    return client;
}

ReportingClient::ReportingClient(QString folder)
    : m_folder(std::move(folder))
{
}

ReportingClient::~ReportingClient()
{
    // Set only if this client's own arming succeeded, so a handler armed elsewhere is left alone.
    if (m_crashHandlerArmed)
        disarmCrashHandler();
}

void ReportingClient::start(const QString &secret, const QList<Service> &services) noexcept
{
    try {
        std::lock_guard lock(m_mutex);
        // The exchange comes first, so even a call with an empty secret uses up the single start.
        if (std::exchange(m_startCalled, true) || secret.isEmpty() || m_folder.isEmpty())
            return;
        if (QDir().mkpath(m_folder))
            QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        else
            qWarning("Crash and usage reports are not kept: cannot create %s", qPrintable(m_folder));

        if (services.contains(Service::Crashes)) {
            convertPendingCrashes(m_folder);
            m_crashHandlerArmed = armCrashHandler(m_folder);
        }
        if (services.contains(Service::Analytics)) {
            m_analytics = true;
            m_usage = UsageCounts::load(usagePath());
            // Not recordEvent, which would lock the mutex already held here.
            addEvent(QString::fromLatin1(kLaunchEvent));
        }
    } catch (...) {
        // Reporting is never worth a failure of the program.
    }
}

void ReportingClient::recordEvent(const QString &name) noexcept
{
    try {
        std::lock_guard lock(m_mutex);
        if (m_analytics && !name.isEmpty())
            addEvent(name);
    } catch (...) {
        // As in start.
    }
}

quint64 ReportingClient::eventCount(const QString &name) const
{
    std::lock_guard lock(m_mutex);
    return m_usage.count(name);
}

QString ReportingClient::usagePath() const
{
    return m_folder + QStringLiteral("/usage.pb");
}

// The caller holds m_mutex. Saving on every event means a later crash loses no counts already
// saved.
void ReportingClient::addEvent(const QString &name)
{
    m_usage.add(name);
    m_usage.save(usagePath());
}

} // namespace corvantis::reporting
