#pragma once

#include "model/Theme.h"
#include "themes/ApplicationTheme.h"

#include <QString>

#include <optional>

namespace corvantis {

// Why a theme store operation failed, worded for the title of an alert.
struct ThemeStoreError
{
    QString description;
};

// The file-name extension of theme files, without the dot.
QString themeFileExtension();

// Whether an identifier may name a user theme file: the UUID text form only
// (8-4-4-4-12 hexadecimal digits joined by hyphens), so that an identifier
// read from a document, the settings or a file can never reach outside the
// themes folder.
bool isSafeThemeIdentifier(const QString &identifier);

// The folder of the built-in theme files among the program's resources.
QString applicationThemesFolder();
// The resource file of one built-in theme.
QString applicationThemeFile(ApplicationTheme theme);

// The folder of the user's theme files: "Themes" in the application data
// folder; absent when the platform gives no such folder.
std::optional<QString> userThemesFolder();

// The user theme file of an identifier in `folder`; absent when the
// identifier is not safe.
std::optional<QString> userThemeFile(const QString &folder, const QString &identifier);

// The largest theme file read, in bytes.
inline constexpr qint64 kMaxThemeFileSize = 1024 * 1024;
// The deepest nesting of property-list containers a theme file may have; an
// honest theme needs three levels.
inline constexpr int kMaxThemeNesting = 8;

// Reads and decodes one theme file. A missing, oversized, unreadable or
// malformed file, one nested deeper than kMaxThemeNesting and a dictionary
// holding none of a theme's keys give no theme; `whyRefused` then says why,
// worded to follow the file's name.
std::optional<Theme> readThemeFile(const QString &path, QString *whyRefused = nullptr);
// The decoding part of readThemeFile, for bytes already read.
std::optional<Theme> decodeThemeFile(const QByteArray &bytes, QString *whyRefused = nullptr);

// Encodes the theme as an XML property list and replaces the file at `path`
// with it; the previous file stays whole on failure.
std::optional<ThemeStoreError> writeThemeFile(const Theme &theme, const QString &path);
// The same for a file that must not exist yet: a file already at `path` is
// left untouched and the write fails.
std::optional<ThemeStoreError> writeNewThemeFile(const Theme &theme, const QString &path);

// Moves on whenever a theme file is written or removed, so that what was
// read from the store can be known to be stale.
quint64 themeStoreGeneration();
void advanceThemeStoreGeneration();

// Points `userThemesFolder` at another folder while it lives (tests). An empty
// folder text stands for a platform that gives no folder.
class ScopedUserThemesFolder
{
public:
    explicit ScopedUserThemesFolder(const QString &folder);
    ~ScopedUserThemesFolder();
    ScopedUserThemesFolder(const ScopedUserThemesFolder &) = delete;
    ScopedUserThemesFolder &operator=(const ScopedUserThemesFolder &) = delete;

private:
    std::optional<QString> m_previous;
};

} // namespace corvantis
