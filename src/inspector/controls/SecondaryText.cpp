/*
 * Takes the active group's placeholder colour, so a disabled or inactive widget gets the same one.
 */
#include "inspector/controls/SecondaryText.h"

namespace corvantis {

QColor secondaryTextColor(const QPalette &palette)
{
    return palette.color(QPalette::Active, QPalette::PlaceholderText);
}

} // namespace corvantis
