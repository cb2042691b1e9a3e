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
    return isSafeToOpen(url) && QDesktopServices::openUrl(url);
}

} // namespace corvantis
