#pragma once

#include <QFont>
#include <QString>

namespace corvantis {

// The text wrapped into lines no wider than `width` (at word boundaries,
// inside a word when one is wider), joined by line feeds; past `maxLines`
// the last line shown ends in an ellipsis.
QString elidedLines(const QString &text, const QFont &font, int width, int maxLines);

} // namespace corvantis
