#include "window/Application.h"

#include "BuildInfo.h"
#include "platform/BundleInfo.h"
#include "platform/Preferences.h"
#include "platform/reporting/ReportingClient.h"
#include "window/DocumentWindow.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <clocale>

namespace corvantis {

Application::Application(QObject *parent) : QObject(parent)
{
    // Where the preferences and crash reports live follows from these names.
    QCoreApplication::setApplicationName(QString::fromUtf8(build::kAppName));
    QCoreApplication::setOrganizationName(QString::fromUtf8(build::kAppName));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(build::kAppVersion));
    // The desktop matches the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.corvantis.Corvantis"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(appIconImage())));
    // The property-list reader parses numbers in the C locale only.
    std::setlocale(LC_NUMERIC, "C");

    using reporting::ReportingClient;
    ReportingClient::shared().start(QString::fromUtf8(build::kAppSecret),
                                    {ReportingClient::Service::Analytics, ReportingClient::Service::Crashes});

    m_scene = std::make_unique<DocumentScene>(Preferences::shared());
    // Ending the session quits without closing the windows one by one.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_scene->saveAllWithPackages(); });
}

Application::~Application() = default;

bool Application::openInitialDocuments(const QStringList &paths)
{
    if (paths.isEmpty())
        return m_scene->newDocument() != nullptr;
    bool opened = false;
    for (const QString &path : paths)
        opened = m_scene->openDocument(path) != nullptr || opened;
    return opened;
}

WindowContext *Application::activeWindowContext()
{
    for (QWidget *widget = QApplication::activeWindow(); widget; widget = widget->parentWidget())
        if (auto *window = qobject_cast<DocumentWindow *>(widget))
            return window->context();
    return nullptr;
}

} // namespace corvantis
