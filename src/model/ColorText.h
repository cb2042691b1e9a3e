#pragma once

#include <QColor>
#include <QString>

#include <cstddef>
#include <optional>

namespace corvantis {

// Colours are stored as text "#RRGGBBAA" (upper-case hexadecimal digits).

// The colour text of a colour; the empty text for an invalid colour. Any
// colour is taken in RGB (a grey keeps its level in all three channels);
// components outside 0..1 are clamped and NaN counts as 0. Each channel is the
// component times 255 truncated toward zero, so 0.5 gives 7F and every
// c / 255 gives c back.
QString hexString(const QColor &color);

// Parses colour text. The length of the whole text, a leading "#" counted,
// decides the layout: 8 or 9 characters are red, green, blue and alpha; 6 or
// 7 are red, green and blue (opaque); any other length is opaque black. An
// empty text or a character other than "#" and hexadecimal digits gives no
// colour.
std::optional<QColor> colorFromHex(const QString &text);

// True when the colour counts as light (luminance above one half), judged on
// the channels its colour text holds; an invalid colour counts as light.
bool isLight(const QColor &color);

// True when the text is non-empty and holds only "#" and hexadecimal digits.
bool isHexColorText(const QString &text);

// An opaque colour whose channels are each drawn from 0 to 254.
QColor randomColor();

// A hash consistent with QColor's equality.
std::size_t colorHash(const QColor &color, std::size_t seed = 0);

} // namespace corvantis
