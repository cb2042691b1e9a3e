/*
 * Reduces colours to their hexadecimal text, so that two colours differing only below that
 * precision count as the same.
 */
#include "inspector/controls/ColorChoice.h"

#include "model/ColorText.h"

namespace corvantis {

QColor atColorTextPrecision(const QColor &color)
{
    return colorFromHex(hexString(color)).value_or(QColor());
}

bool sameColorText(const std::optional<QColor> &a, const std::optional<QColor> &b)
{
    if (!a || !b)
        return !a && !b;
    return hexString(*a) == hexString(*b);
}

} // namespace corvantis
