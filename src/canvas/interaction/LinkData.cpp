/*
 * Converts between typed text, stored bytes and a URL. linkData writes percent-encoded bytes that
 * linkUrl parses back, and linkText builds on linkUrl, so shown text and opened address come from
 * the same reading.
 */
#include "canvas/interaction/LinkData.h"

namespace corvantis {

std::optional<QByteArray> linkData(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.isLocalFile() || url.scheme() == QLatin1String("file"))
        return std::nullopt;
    if (url.scheme().isEmpty()) {
        // Taken as a host name with whatever follows it; a path alone ("/",
        // "/home") has no host and so stores no link.
        if (url.host().isEmpty())
            url = QUrl(QStringLiteral("https://") + trimmed, QUrl::StrictMode);
        else
            url.setScheme(QStringLiteral("https"));
        if (!url.isValid() || url.host().isEmpty())
            return std::nullopt;
    }
    return url.toEncoded();
}

std::optional<QUrl> linkUrl(const QByteArray &data)
{
    if (data.isEmpty())
        return std::nullopt;
    const QUrl url = QUrl::fromEncoded(data, QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty())
        return std::nullopt;
    return url;
}

QString linkText(const std::optional<QByteArray> &data)
{
    if (!data)
        return QString();
    const std::optional<QUrl> url = linkUrl(*data);
    return url ? url->toString(QUrl::FullyEncoded) : QString();
}

} // namespace corvantis
