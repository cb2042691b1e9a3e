#include "platform/widgets/PackageNames.h"

#include "platform/BundleInfo.h"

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
    return name.size() > extensionSuffix().size() && name.endsWith(extensionSuffix(), Qt::CaseInsensitive);
}

QString withPackageExtension(const QString &path)
{
    return hasPackageExtension(path) ? path : path + extensionSuffix();
}

} // namespace corvantis
