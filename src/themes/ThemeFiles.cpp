#include "themes/ThemeFiles.h"

#include "platform/BundleInfo.h"
#include "platform/SafeSave.h"
#include "platform/plist/Plist.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStandardPaths>

namespace corvantis {

namespace {

// An honest theme file is a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxThemeFileSize = 1024 * 1024;

QMutex &folderOverrideMutex()
{
    static QMutex mutex;
    return mutex;
}

// Set only by ScopedUserThemesFolder.
std::optional<QString> &folderOverride()
{
    static std::optional<QString> folder;
    return folder;
}

} // namespace

QString themeFileExtension()
{
    return ContentType::mindmapTheme().preferredFilenameExtension;
}

bool isSafeThemeIdentifier(const QString &identifier)
{
    static const QRegularExpression uuidText(QStringLiteral(
        "\\A[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\z"));
    return uuidText.match(identifier).hasMatch();
}

QString applicationThemesFolder()
{
    return QStringLiteral(":/themes");
}

QString applicationThemeFile(ApplicationTheme theme)
{
    return applicationThemesFolder() + u'/' + resourceFileName(theme) + u'.' + themeFileExtension();
}

std::optional<QString> userThemesFolder()
{
    {
        QMutexLocker lock(&folderOverrideMutex());
        if (const std::optional<QString> &folder = folderOverride()) {
            if (folder->isEmpty())
                return std::nullopt;
            return *folder;
        }
    }
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (appData.isEmpty())
        return std::nullopt;
    return appData + QStringLiteral("/Themes");
}

std::optional<QString> userThemeFile(const QString &folder, const QString &identifier)
{
    if (!isSafeThemeIdentifier(identifier))
        return std::nullopt;
    return folder + u'/' + identifier + u'.' + themeFileExtension();
}

std::optional<Theme> readThemeFile(const QString &path)
{
    // Only a regular file: opening a pipe or a device could block forever.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxThemeFileSize)
        return std::nullopt;
    const QByteArray bytes = file.read(kMaxThemeFileSize + 1);
    if (bytes.size() > kMaxThemeFileSize)
        return std::nullopt;
    const std::optional<plist::Value> value = plist::read(bytes);
    if (!value)
        return std::nullopt;
    return Theme::fromPlist(*value);
}

std::optional<ThemeStoreError> writeThemeFile(const Theme &theme, const QString &path)
{
    const std::optional<QByteArray> bytes = plist::write(theme.toPlist(), plist::Format::Xml);
    if (!bytes) {
        return ThemeStoreError{QCoreApplication::translate("ThemeController", "The theme could not be encoded.")};
    }
    QString reason;
    if (!SafeSave::writeFile(path, *bytes, &reason))
        return ThemeStoreError{reason};
    return std::nullopt;
}

ScopedUserThemesFolder::ScopedUserThemesFolder(const QString &folder)
{
    QMutexLocker lock(&folderOverrideMutex());
    m_previous = folderOverride();
    folderOverride() = folder;
}

ScopedUserThemesFolder::~ScopedUserThemesFolder()
{
    QMutexLocker lock(&folderOverrideMutex());
    folderOverride() = m_previous;
}

} // namespace corvantis
