#pragma once

#include <QColor>

namespace corvantis {

// The two colours the canvas falls back on where a style sets none.

// The application's accent: default borders, sticker tints and highlights.
QColor accentColor();

// The text colour of the current appearance (dark on light, light on dark).
QColor primaryColor();

} // namespace corvantis
