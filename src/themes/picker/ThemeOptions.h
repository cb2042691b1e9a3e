#pragma once

#include "model/Theme.h"

#include <QList>
#include <QString>

namespace corvantis {

// One entry of a list that offers the installed themes for a choice: a
// section heading, or a theme with its label and identifier.
struct ThemeOption
{
    QString text;
    // Empty for a heading.
    QString identifier;
    bool isHeading = false;

    bool operator==(const ThemeOption &) const = default;
};

// The user's themes under "My Themes", then the built-in themes under
// "<name> Themes"; without user themes, the built-in themes alone, with no
// heading. Each list keeps its order; a theme without a label shows the
// empty text.
QList<ThemeOption> themeOptions(const QList<Theme> &userThemes, const QList<Theme> &applicationThemes);

} // namespace corvantis
