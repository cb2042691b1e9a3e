/*
 * Turns theme identifiers into file paths and moves themes between those files and memory. Reading
 * goes from path checks through a size cap to decodeThemeFile, which checks nesting and keys
 * before Theme::fromPlist builds the theme; the step that fails words the reason. Both write
 * functions share writeEncoded and differ only in the SafeSave function they pass to it. A
 * process-wide atomic counter moves on with each write attempt, and a mutex guards the folder
 * override that userThemesFolder consults before the platform's own folder.
 */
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

#include <algorithm>
#include <atomic>

namespace corvantis {

namespace {

std::atomic<quint64> &storeGeneration()
{
    static std::atomic<quint64> generation{0};
    return generation;
}

// Containers count one level each; scalars none.
int nestingOf(const plist::Value &value, int limit)
{
    // Ends the walk once the levels are used up, so the recursion stays bounded whatever the
    // input. With limit 8, nine or more nested containers count as 9: the calls run with limits 8
    // down to 0, each adding one, and the next gets -1 and adds nothing. A result above the limit
    // therefore means too deep, not the true depth.
    if (limit < 0)
        return 0;
    int deepest = 0;
    if (const plist::Dictionary *dict = value.asDictionary()) {
        for (const plist::Dictionary::Entry &entry : dict->entries())
            deepest = std::max(deepest, nestingOf(entry.second, limit - 1));
        return deepest + 1;
    }
    if (const plist::Array *array = value.asArray()) {
        for (const plist::Value &element : *array)
            deepest = std::max(deepest, nestingOf(element, limit - 1));
        return deepest + 1;
    }
    return 0;
}

// Takes a null target, so the refusing code need not check whether its caller wants a reason.
bool refuse(QString *whyRefused, const QString &reason)
{
    if (whyRefused)
        *whyRefused = reason;
    return false;
}

// Guards folderOverride, which hands out a bare reference: hold this lock for as long as that
// reference is in use.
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
    // The anchors are \A and \z because $ would also match before a final line break, letting a
    // UUID followed by a newline through.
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
        // The inner block keeps the lock until the override has been copied into the result, and
        // drops it before the platform is asked.
        QMutexLocker lock(&folderOverrideMutex());
        if (const std::optional<QString> &folder = folderOverride()) {
            if (folder->isEmpty())
                return std::nullopt;
            return *folder;
        }
    }
    // Only composes the path; the folder may not exist yet.
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (appData.isEmpty())
        return std::nullopt;
    return appData + QStringLiteral("/Themes");
}

std::optional<QString> userThemeFile(const QString &folder, const QString &identifier)
{
    if (!isSafeThemeIdentifier(identifier))
        return std::nullopt;
    // The letter case is kept as given, so on a case-sensitive file system two spellings of one
    // UUID name two different files.
    return folder + u'/' + identifier + u'.' + themeFileExtension();
}

std::optional<Theme> readThemeFile(const QString &path, QString *whyRefused)
{
    const QFileInfo info(path);
    // Only a regular file: opening a pipe or a device could block forever.
    if (info.isDir()) {
        refuse(whyRefused, QCoreApplication::translate("ThemeController", "It is a folder, not a theme file."));
        return std::nullopt;
    }
    // Pipes and devices end here too, with the same message as a missing path.
    if (!info.isFile()) {
        refuse(whyRefused, QCoreApplication::translate("ThemeController", "There is no such file."));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        //: %1 is the system's reason.
        refuse(whyRefused, QCoreApplication::translate("ThemeController", "It cannot be read: %1").arg(file.errorString()));
        return std::nullopt;
    }
    // Asks for one byte more than the cap, so that a file growing after the size check still gives
    // itself away: 1048577 bytes back means too large. A file already over the cap is not read at
    // all.
    const QByteArray bytes = file.size() > kMaxThemeFileSize ? QByteArray() : file.read(kMaxThemeFileSize + 1);
    if (file.size() > kMaxThemeFileSize || bytes.size() > kMaxThemeFileSize) {
        refuse(whyRefused, QCoreApplication::translate("ThemeController", "It is larger than a theme file can be (1 MB)."));
        return std::nullopt;
    }
    return decodeThemeFile(bytes, whyRefused);
}

std::optional<Theme> decodeThemeFile(const QByteArray &bytes, QString *whyRefused)
{
    const std::optional<plist::Value> value = plist::read(bytes, nullptr, kMaxThemeFileSize);
    if (!value) {
        refuse(whyRefused, QCoreApplication::translate("ThemeController", "It is not a property list."));
        return std::nullopt;
    }
    if (nestingOf(*value, kMaxThemeNesting) > kMaxThemeNesting) {
        refuse(whyRefused, QCoreApplication::translate("ThemeController", "It is nested too deeply to be a theme."));
        return std::nullopt;
    }
    const plist::Dictionary *dict = value->asDictionary();
    // A root that is not a dictionary leaves `dict` null and is refused with the same message as
    // one without theme keys. One known key is enough here; the form of the values is left to
    // Theme::fromPlist.
    const bool hasThemeKey = dict && std::any_of(Theme::keys().begin(), Theme::keys().end(),
                                                 [dict](const QString &key) { return dict->contains(key); });
    if (!hasThemeKey) {
        refuse(whyRefused, QCoreApplication::translate("ThemeController", "It holds no theme."));
        return std::nullopt;
    }
    std::optional<Theme> theme = Theme::fromPlist(*value);
    if (!theme)
        refuse(whyRefused, QCoreApplication::translate("ThemeController", "One of its theme values has the wrong form."));
    return theme;
}

namespace {

std::optional<ThemeStoreError> writeEncoded(const Theme &theme, const QString &path,
                                            bool (*write)(const QString &, const QByteArray &, QString *))
{
    const std::optional<QByteArray> bytes = plist::write(theme.toPlist(), plist::Format::Xml);
    if (!bytes)
        return ThemeStoreError{QCoreApplication::translate("ThemeController", "The theme could not be encoded.")};
    // The store's reader would refuse it, and the theme would vanish.
    if (bytes->size() > kMaxThemeFileSize) {
        return ThemeStoreError{QCoreApplication::translate(
            "ThemeController", "Stored, it would be larger than a theme file can be (1 MB).")};
    }
    QString reason;
    const bool written = write(path, *bytes, &reason);
    // Advanced after the attempt, whether or not it succeeded. Advancing first would let a reader
    // pair the new number with the old file.
    advanceThemeStoreGeneration();
    if (!written)
        return ThemeStoreError{reason};
    return std::nullopt;
}

} // namespace

std::optional<ThemeStoreError> writeThemeFile(const Theme &theme, const QString &path)
{
    return writeEncoded(theme, path, &SafeSave::writeFile);
}

std::optional<ThemeStoreError> writeNewThemeFile(const Theme &theme, const QString &path)
{
    return writeEncoded(theme, path, &SafeSave::writeNewFile);
}

// Note the number before reading the store and compare it later; noted after the read, it could
// hide a write that happened in between.
quint64 themeStoreGeneration()
{
    return storeGeneration().load();
}

void advanceThemeStoreGeneration()
{
    ++storeGeneration();
}

ScopedUserThemesFolder::ScopedUserThemesFolder(const QString &folder)
{
    QMutexLocker lock(&folderOverrideMutex());
    m_previous = folderOverride();
    folderOverride() = folder;
}

// Puts back what was set at construction, so nested overrides must end in reverse order. If an
// outer one ended first, the inner one would later bring back the outer folder and leave it set.
ScopedUserThemesFolder::~ScopedUserThemesFolder()
{
    QMutexLocker lock(&folderOverrideMutex());
    folderOverride() = m_previous;
}

} // namespace corvantis
