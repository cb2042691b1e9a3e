#pragma once

#include <QString>

#include <array>
#include <optional>

namespace corvantis {

// Who owns a theme, which decides the folder its file lives in. Never stored.
enum class ThemeOwnership {
    // Ships with the program; read only.
    application,
    // Made, imported or saved by the user.
    user,
};

// The built-in themes. Each one's identifier is fixed and is also written in
// its own file.
enum class ApplicationTheme {
    blackboard,
    elegant,
    fresh,
    graphite,
    oceania,
    vignette,
    diagram,
    charchoal,
    autumn,
    pastel,
    rainbow,
    spring,
    sunset,
    valentine,
    summer,
    winter,
    mars,
    purple,
    forest,
    students,
};

inline constexpr std::size_t kApplicationThemeCount = 20;

// The theme a new document gets when the user chose no other.
inline constexpr ApplicationTheme kDefaultApplicationTheme = ApplicationTheme::rainbow;

// Every built-in theme, in declaration order.
const std::array<ApplicationTheme, kApplicationThemeCount> &allApplicationThemes();

// The theme's identifier: upper-case UUID text.
QString rawValue(ApplicationTheme theme);

// The built-in theme with exactly this identifier (case-sensitive), if any.
std::optional<ApplicationTheme> applicationThemeFromRaw(const QString &identifier);

// The name of the theme's resource file before the extension: its case name
// with a capital first letter ("Charchoal" for charchoal).
QString resourceFileName(ApplicationTheme theme);

} // namespace corvantis
