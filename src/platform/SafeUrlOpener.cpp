#include "platform/SafeUrlOpener.h"

#include <QDesktopServices>

namespace corvantis {

bool isSafeToOpen(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return false;
}

bool openUrlSafely(const QUrl &url)
{
    if (!isSafeToOpen(url))
        return false;
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) != 0)
        return QDesktopServices::openUrl(url);
    // What follows the address would reach the mail program as orders (files
    // to attach, headers, a prepared text): only the address goes.
    QUrl address;
    address.setScheme(QStringLiteral("mailto"));
    address.setPath(url.path());
    return QDesktopServices::openUrl(address);
}

} // namespace corvantis
