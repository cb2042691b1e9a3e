/*
 * Tells document packages from plain folders, either by name alone or by what is on disk. The disk
 * checks resolve links first, so the target's name counts, not the link's.
 */
#include "platform/widgets/PackageNames.h"

#include "platform/BundleInfo.h"

#include <QDir>
#include <QFileInfo>

namespace corvantis {

namespace {

QString extensionSuffix()
{
    return QLatin1Char('.') + QLatin1String(kDocumentExtension);
}

} // namespace

bool hasPackageExtension(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // The name must be longer than the suffix, so a bare suffix is no package.
    return name.size() > extensionSuffix().size() && name.endsWith(extensionSuffix(), Qt::CaseInsensitive);
}

QString withPackageExtension(const QString &path)
{
    return hasPackageExtension(path) ? path : path + extensionSuffix();
}

bool isPackageFolder(const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    return !target.isEmpty() && QFileInfo(target).isDir() && hasPackageExtension(target);
}

std::optional<QString> enclosingPackage(const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty())
        return std::nullopt;
    std::optional<QString> outermost;
    // Climbs on to the root after a match, so a package nested inside another yields the outer
    // one.
    for (QString folder = target; !QDir(folder).isRoot(); folder = QFileInfo(folder).absolutePath()) {
        if (hasPackageExtension(folder))
            outermost = folder;
    }
    return outermost;
}

} // namespace corvantis
