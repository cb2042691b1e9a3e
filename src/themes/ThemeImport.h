#pragma once

#include "model/Theme.h"
#include "themes/ThemeFiles.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace corvantis {

// Why a decoded theme is refused for import, or nothing when it is sound: a
// number that is not finite or lies outside what the canvas draws, or a
// label, author or version holding control characters, lone surrogates or
// non-characters.
std::optional<QString> themeImportProblem(const Theme &theme);

struct ThemeImportResult
{
    // The stored copy; absent when the import was refused.
    std::optional<Theme> stored;
    // Names the file and the reason.
    std::optional<ThemeStoreError> error;
};

// Imports the theme file behind a local file URL: reads it with the theme
// file cap, decodes and checks it, and stores a copy with a fresh identifier
// among the user's themes. A refusal changes nothing on disk. Safe on any
// thread.
ThemeImportResult importThemeFile(const QUrl &url);

} // namespace corvantis
