/*
 * Converts single property-list values to and from the field types of the model records. The
 * readers go through readWith or through another reader, so they share one contract: false only
 * for a value that is present but of the wrong kind. Points and rectangles share numberPair for
 * reading and numberPairToPlist for writing, which keeps their layouts matched. The writers insert
 * nothing for an absent field.
 */
#include "model/FieldCodec.h"

#include <cmath>
#include <limits>

namespace corvantis::fields {

namespace {

// Numbers of a point or size: the first two elements of an array.
std::optional<std::pair<double, double>> numberPair(const plist::Value &value)
{
    const plist::Array *array = value.asArray();
    if (!array || array->size() < 2)
        return std::nullopt;
    const std::optional<double> first = (*array)[0].toNumber();
    const std::optional<double> second = (*array)[1].toNumber();
    if (!first || !second)
        return std::nullopt;
    return std::pair{*first, *second};
}

plist::Value numberPairToPlist(double first, double second) { return plist::Value(plist::Array{first, second}); }

// The value under the key converted by `convert`; false when the key is
// present and conversion fails.
template <typename T, typename Convert>
bool readWith(const plist::Dictionary &dict, const QString &key, std::optional<T> &out, Convert convert)
{
    // Cleared first, so a value the caller had in the field survives neither a missing key nor a
    // failed conversion.
    out.reset();
    const plist::Value *value = dict.find(key);
    if (!value)
        return true;
    // An empty result from convert is the failure signal, so a converter cannot accept a value and
    // still leave the field absent.
    out = convert(*value);
    return out.has_value();
}

template <typename T>
std::optional<T> copyOf(const T *value)
{
    return value ? std::optional<T>(*value) : std::nullopt;
}

} // namespace

std::optional<Point> pointFromPlist(const plist::Value &value)
{
    const auto pair = numberPair(value);
    return pair ? std::optional<Point>(Point{pair->first, pair->second}) : std::nullopt;
}

std::optional<Rect> rectFromPlist(const plist::Value &value)
{
    const plist::Array *array = value.asArray();
    if (!array || array->size() < 2)
        return std::nullopt;
    // Each element must itself be a pair: [[10, 20], [30, 40]] reads as origin (10, 20) and size
    // 30 by 40, while a flat [10, 20, 30, 40] fails.
    const auto origin = numberPair((*array)[0]);
    const auto size = numberPair((*array)[1]);
    if (!origin || !size)
        return std::nullopt;
    return Rect{{origin->first, origin->second}, {size->first, size->second}};
}

plist::Value toPlist(const Point &point) { return numberPairToPlist(point.x, point.y); }

plist::Value toPlist(const Rect &rect)
{
    return plist::Value(plist::Array{numberPairToPlist(rect.origin.x, rect.origin.y),
                                     numberPairToPlist(rect.size.width, rect.size.height)});
}

bool readField(const plist::Dictionary &dict, const QString &key, std::optional<QString> &out)
{
    return readWith(dict, key, out, [](const plist::Value &v) { return copyOf(v.asString()); });
}

bool readField(const plist::Dictionary &dict, const QString &key, std::optional<double> &out)
{
    return readWith(dict, key, out, [](const plist::Value &v) { return v.toNumber(); });
}

bool readField(const plist::Dictionary &dict, const QString &key, std::optional<std::int64_t> &out)
{
    return readWith(dict, key, out, [](const plist::Value &v) -> std::optional<std::int64_t> {
        // Taken directly and not through toNumber: a double cannot hold every 64-bit integer, and
        // 2^53 + 1 would come back as 2^53.
        if (const std::int64_t *integer = v.asInteger())
            return *integer;
        const double *real = v.asReal();
        // 2^63 itself is out of range; every double below it converts exactly.
        constexpr double limit = 9223372036854775808.0;
        // 12.0 gives 12 and 12.5 fails. NaN fails because it equals nothing, and an infinity
        // passes the trunc test but fails the range test. The range has to be checked before the
        // cast, whose result is undefined outside it.
        if (real && std::trunc(*real) == *real && *real >= -limit && *real < limit)
            return std::int64_t(*real);
        return std::nullopt;
    });
}

bool readField(const plist::Dictionary &dict, const QString &key, std::optional<bool> &out)
{
    return readWith(dict, key, out, [](const plist::Value &v) { return copyOf(v.asBoolean()); });
}

bool readField(const plist::Dictionary &dict, const QString &key, std::optional<QByteArray> &out)
{
    return readWith(dict, key, out, [](const plist::Value &v) { return copyOf(v.asData()); });
}

bool readField(const plist::Dictionary &dict, const QString &key, std::optional<Point> &out)
{
    return readWith(dict, key, out, pointFromPlist);
}

bool readField(const plist::Dictionary &dict, const QString &key, std::optional<Rect> &out)
{
    return readWith(dict, key, out, rectFromPlist);
}

bool readField(const plist::Dictionary &dict, const QString &key, std::optional<QColor> &out)
{
    // Read as text first rather than through readWith, since a refused text must leave the colour
    // absent without failing the record. "12G456" gives an absent colour; "#FFF" is accepted and
    // reads as opaque black because of its length.
    std::optional<QString> text;
    if (!readField(dict, key, text))
        return false;
    out = text ? colorFromHex(*text) : std::nullopt;
    return true;
}

bool readField(const plist::Dictionary &dict, const QString &key, std::optional<QList<QString>> &out)
{
    return readWith(dict, key, out, [](const plist::Value &v) -> std::optional<QList<QString>> {
        const plist::Array *array = v.asArray();
        if (!array)
            return std::nullopt;
        QList<QString> texts;
        texts.reserve(qsizetype(array->size()));
        for (const plist::Value &element : *array) {
            const QString *text = element.asString();
            if (!text)
                return std::nullopt;
            texts.append(*text);
        }
        return texts;
    });
}

void writeField(plist::Dictionary &dict, const QString &key, const std::optional<Point> &value)
{
    if (value)
        dict.insert(key, toPlist(*value));
}

void writeField(plist::Dictionary &dict, const QString &key, const std::optional<Rect> &value)
{
    if (value)
        dict.insert(key, toPlist(*value));
}

void writeField(plist::Dictionary &dict, const QString &key, const std::optional<QColor> &value)
{
    // The text has 8 bits per channel, so a finer component is cut down: 0.5 is written as 7F and
    // reads back as 127 / 255.
    if (value)
        dict.insert(key, plist::Value(hexString(*value)));
}

void writeField(plist::Dictionary &dict, const QString &key, const std::optional<QList<QString>> &value)
{
    if (!value)
        return;
    // An empty list is still written, as an empty array, so that it does not read back as absent.
    plist::Array array;
    array.reserve(std::size_t(value->size()));
    for (const QString &text : *value)
        array.emplace_back(text);
    dict.insert(key, plist::Value(std::move(array)));
}

} // namespace corvantis::fields
