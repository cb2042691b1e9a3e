#pragma once

#include "model/Contents.h"
#include "model/Theme.h"
#include "model/Topic.h"

#include <QColor>
#include <QList>

#include <functional>
#include <optional>

namespace corvantis {

// Hands out the colour of the next main branch (the store's colour cycler).
using NextThemeColor = std::function<QColor()>;

// Restyles a root topic from the theme: its style becomes the theme's
// floating-topic style, and each child in order is restyled as a main branch.
void applyThemeToFloatingTopic(Topic &root, const Theme &theme, const NextThemeColor &nextColor);

// Restyles one child of a root topic from the theme's topic and branch styles
// and the next colour (taken exactly once), handed down to its subtree when
// the style, the branch and its style are all there.
void applyThemeToChildTopic(Topic &child, const Theme &theme, const NextThemeColor &nextColor);

// Restyles every root topic of the contents, in order.
void applyThemeToContents(std::optional<Contents> &contents, const Theme &theme, const NextThemeColor &nextColor);

// A new theme made of the look of a map: the last root topic gives the
// floating-topic style, its first child the topic and branch styles, and its
// children's branch colours the template colours; the background comes from
// the document's own theme.
Theme extractTheme(const std::optional<Contents> &contents, const std::optional<Theme> &documentTheme);

} // namespace corvantis
