#pragma once

#include <QColor>
#include <QPalette>

namespace corvantis {

// The colour of secondary text (values, disabled labels) of a palette.
QColor secondaryTextColor(const QPalette &palette);

} // namespace corvantis
