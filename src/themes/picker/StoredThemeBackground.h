#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace corvantis {

// The background colour of the stored theme of an identifier, which is what
// a preview fills with (a document's edited copy of a theme shows the stored
// one's). Read from the store once per identifier and kept until the store
// next writes or removes a file. GUI thread only.
std::optional<QColor> storedThemeBackground(const std::optional<QString> &identifier);

} // namespace corvantis
