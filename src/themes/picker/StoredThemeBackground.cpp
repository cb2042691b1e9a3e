/*
 * Looks up a theme's background colour through a static cache, which is emptied when the store's
 * generation number has moved since it was last noted.
 */
#include "themes/picker/StoredThemeBackground.h"

#include "themes/ThemeController.h"
#include "themes/ThemeFiles.h"

#include <QHash>

namespace corvantis {

std::optional<QColor> storedThemeBackground(const std::optional<QString> &identifier)
{
    static QHash<QString, std::optional<QColor>> cache;
    static quint64 cachedGeneration = themeStoreGeneration();
    if (cachedGeneration != themeStoreGeneration()) {
        cache.clear();
        cachedGeneration = themeStoreGeneration();
    }
    const QString key = identifier.value_or(QString());
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    const std::optional<Theme> stored = ThemeController::loadTheme(key);
    const std::optional<QColor> background = stored ? stored->backgroundColor : std::nullopt;
    // A theme that is missing or has no background is cached as nullopt too, so asking for it
    // again does not load it again.
    cache.insert(key, background);
    return background;
}

} // namespace corvantis
