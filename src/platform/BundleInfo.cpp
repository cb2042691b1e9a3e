/*
 * Describes the running build and the file types it handles, from constants set at build time. The
 * content types are function statics, so callers share one instance of each, whereas
 * BundleInfo::main() composes a new value at every call. The text readers work on whichever
 * BundleInfo they are given and turn a missing field into empty text.
 */
#include "platform/BundleInfo.h"

#include "BuildInfo.h"

namespace corvantis {

const ContentType &ContentType::mindmapDocument()
{
    static const ContentType type{QLatin1String(build::kTypePrefix) + QStringLiteral(".corvantis"),
                                  QLatin1String(kDocumentExtension)};
    return type;
}

const ContentType &ContentType::mindmapTheme()
{
    static const ContentType type{QLatin1String(build::kTypePrefix) + QStringLiteral(".theme"),
                                  QLatin1String(kThemeExtension)};
    return type;
}

const ContentType &ContentType::opml()
{
    static const ContentType type{QStringLiteral("org.opml.opml"), QStringLiteral("opml")};
    return type;
}

BundleInfo BundleInfo::main()
{
    BundleInfo info;
    info.identifier = QLatin1String(build::kTypePrefix) + QLatin1Char('.') + QString::fromUtf8(build::kAppName);
    info.name = QString::fromUtf8(build::kAppName);
    info.displayName = info.name;
    info.version = QString::fromUtf8(build::kAppVersion);
    info.build = QString::fromUtf8(build::kAppBuild);
    info.copyright = QString::fromUtf8(build::kCopyright);
    info.iconFiles = QStringList{QStringLiteral("AppIcon")};
    info.iconFolder = QStringLiteral(":/icons/app");
    return info;
}

QString appName(const BundleInfo &info)
{
    return info.name.value_or(QString());
}

QString appDisplayName(const BundleInfo &info)
{
    return info.displayName.value_or(QString());
}

QString appVersion(const BundleInfo &info)
{
    return info.version.value_or(QString());
}

QString appBuild(const BundleInfo &info)
{
    QString build = info.build.value_or(QString());
    // Works on a copy, at any position and by exact case: "12M3S" becomes "123", while a
    // lower-case "m" stays.
    return build.remove(QLatin1Char('M')).remove(QLatin1Char('S'));
}

QString appVersionAndBuild(const BundleInfo &info)
{
    // With version "2.1" and build "M45" this gives "2.1 (45)"; with both missing, " ()" remains.
    return appVersion(info) + QStringLiteral(" (") + appBuild(info) + QLatin1Char(')');
}

QString appCopyright(const BundleInfo &info)
{
    return info.copyright.value_or(QString());
}

QImage appIconImage(const BundleInfo &info)
{
    // Both tests must precede last(), which needs a present, non-empty list.
    if (!info.iconFiles || info.iconFiles->isEmpty())
        return QImage();
    return QImage(info.iconFolder + QLatin1Char('/') + info.iconFiles->last() + QStringLiteral(".png"));
}

} // namespace corvantis
