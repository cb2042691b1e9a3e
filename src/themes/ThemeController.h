#pragma once

#include "model/Theme.h"
#include "themes/ApplicationTheme.h"
#include "themes/ThemeFiles.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace corvantis {

// The theme store: reads the built-in themes from the program's resources,
// reads, writes and deletes the user's theme files, and hands out a theme's
// template colours in turn. It keeps no list of themes; every read goes to
// the files again. Reading and rewriting run on the caller's thread; saving
// and deleting run in the background and report back on the thread of the
// context object given, which must be the calling thread.
class ThemeController : public QObject
{
public:
    // The one store of the process, made on first use.
    static ThemeController &shared();

    // A store of its own; the program only ever uses `shared()`.
    ThemeController();

    // The owner's folder; with a theme that has an identifier, that theme's
    // file in it (for a built-in theme its resource file). Absent when there
    // is no folder or the identifier cannot name a file of that owner.
    static std::optional<QString> themeURL(ThemeOwnership owner, const std::optional<Theme> &theme = std::nullopt);

    // `application` exactly for the identifiers of the built-in themes.
    static ThemeOwnership ownership(const QString &identifier);
    // By the theme's identifier; `user` when it has none.
    static ThemeOwnership ownership(const Theme &theme);

    // The stored theme of an identifier: a built-in identifier always reads
    // the built-in file, any other the user file of that name. Gives nothing
    // on any failure, and for an identifier that is not a safe file name.
    static std::optional<Theme> loadTheme(const QString &identifier);

    // Every stored theme of an owner that has an identifier, the first of
    // each identifier only, ordered by label. Unreadable files are skipped.
    static QList<Theme> loadThemes(ThemeOwnership owner);

    // Stores a copy of the theme with a fresh identifier among the user's
    // themes, on the calling thread; any thread may call it. The new file
    // never replaces one already there. Gives the copy, or the error.
    static std::optional<ThemeStoreError> addUserTheme(const Theme &theme, Theme *stored = nullptr);

    using SaveCompletion = std::function<void(const Theme &stored, const std::optional<ThemeStoreError> &error)>;
    // `addUserTheme` in the background. The completion receives that copy and the error, if any. It is not
    // called once `context` (the store itself when null) is gone.
    void saveTheme(const Theme &theme, QObject *context = nullptr, SaveCompletion completion = {});

    // Rewrites a user theme in place under its own identifier (after a
    // rename, say). Built-in themes are read only.
    static std::optional<ThemeStoreError> updateTheme(const Theme &theme);

    using DeleteCompletion = std::function<void(const std::optional<ThemeStoreError> &error)>;
    // Removes the user theme file of the theme's identifier; a file that is
    // already gone is an error. Completion as for `saveTheme`.
    void deleteTheme(const Theme &theme, QObject *context = nullptr, DeleteCompletion completion = {});

    // The theme's template colour at the colour index, starting again at the
    // first when the index has run past the list; the index then moves on.
    // Black, and the index left alone, when the theme has no colours. One
    // index serves every window and theme. GUI thread only.
    QColor nextColor(const std::optional<Theme> &theme);
    // Index of the colour that `nextColor` hands out next; absent until it
    // first hands one out.
    std::optional<qsizetype> nextColorIndex() const { return m_nextColorIndex; }

private:
    std::optional<qsizetype> m_nextColorIndex;
};

} // namespace corvantis
