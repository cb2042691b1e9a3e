#include "model/ColorText.h"

#include <QHashFunctions>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace corvantis {

namespace {

bool isHexColorCharacter(QChar c)
{
    return c == u'#' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// Only for characters that pass isHexColorCharacter and are not "#".
int hexDigitValue(QChar c)
{
    if (c <= u'9')
        return c.unicode() - u'0';
    return (c.unicode() | 0x20) - u'a' + 10;
}

// QColor keeps each channel as a 16-bit value (c / 255 is stored as c * 257);
// extended-range colours keep half floats instead. Both go through the same
// 16-bit step so that the truncation below works on exact integers: a float
// product such as (c / 255) * 255 may land a hair below c.
int channel(float component)
{
    if (std::isnan(component))
        component = 0;
    component = std::clamp(component, 0.0f, 1.0f);
    const int wide = int(std::lround(component * 65535.0f));
    return wide * 255 / 65535;
}

struct Channels
{
    int red, green, blue, alpha;
};

Channels channelsOf(const QColor &color)
{
    const QColor rgb = color.spec() == QColor::ExtendedRgb ? color : color.toRgb();
    return {channel(rgb.redF()), channel(rgb.greenF()), channel(rgb.blueF()), channel(rgb.alphaF())};
}

} // namespace

QString hexString(const QColor &color)
{
    if (!color.isValid())
        return {};
    const Channels c = channelsOf(color);
    return QString::asprintf("#%02X%02X%02X%02X", c.red, c.green, c.blue, c.alpha);
}

std::optional<QColor> colorFromHex(const QString &text)
{
    if (!isHexColorText(text))
        return std::nullopt;

    const qsizetype length = text.size();
    if (length < 6 || length > 9)
        return QColor(0, 0, 0, 255);

    // The longest run of digits after one leading "#"; no digit reads as 0.
    std::uint64_t value = 0;
    for (qsizetype i = text.startsWith(u'#') ? 1 : 0; i < length && text.at(i) != u'#'; ++i)
        value = value * 16 + std::uint64_t(hexDigitValue(text.at(i)));

    const auto byte = [value](int shift) { return int((value >> shift) & 0xFF); };
    if (length >= 8)
        return QColor(byte(24), byte(16), byte(8), byte(0));
    return QColor(byte(16), byte(8), byte(0), 255);
}

bool isLight(const QColor &color)
{
    if (!color.isValid())
        return true;
    const Channels c = channelsOf(color);
    // (r * 299 + g * 587 + b * 114) / 1000 > 0.5, on channels of 0..255.
    return c.red * 299 + c.green * 587 + c.blue * 114 > 127500;
}

bool isHexColorText(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isHexColorCharacter);
}

QColor randomColor()
{
    QRandomGenerator *random = QRandomGenerator::global();
    const int red = int(random->bounded(255));
    const int green = int(random->bounded(255));
    const int blue = int(random->bounded(255));
    return QColor(red, green, blue, 255);
}

std::size_t colorHash(const QColor &color, std::size_t seed)
{
    // Equal colours have the same spec and the same channels, and so the same
    // RGB values.
    if (color.spec() == QColor::ExtendedRgb)
        return qHashMulti(seed, int(color.spec()), color.redF(), color.greenF(), color.blueF(), color.alphaF());
    return qHashMulti(seed, int(color.spec()), quint64(color.toRgb().rgba64()));
}

} // namespace corvantis
