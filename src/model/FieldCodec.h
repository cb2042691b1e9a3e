#pragma once

#include "model/ColorText.h"
#include "model/Geometry.h"
#include "model/SharedOptional.h"
#include "model/StyleEnums.h"
#include "platform/plist/PlistValue.h"

#include <QByteArray>
#include <QColor>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

// Helpers shared by the encoders, decoders and hashes of the model records.
//
// Reading a field follows one rule: a missing key leaves the field absent; a
// present value of the wrong kind fails the record (the reader returns
// false), and a failed record fails every record that encloses it. The one
// exception is built in: a colour text that the parser refuses leaves the
// colour absent. Writers skip absent fields.
namespace corvantis::fields {

// Record types: `toPlist()` and `static std::optional<R> fromPlist(const plist::Value &)`.
template <typename R>
concept StoredRecord = requires(const R &record, const plist::Value &value) {
    { record.toPlist() } -> std::same_as<plist::Value>;
    { R::fromPlist(value) } -> std::same_as<std::optional<R>>;
};

// Decoding of a single value, for values that are not under a key (list
// elements, nested arrays). Each gives nullopt when the kind is wrong.
std::optional<Point> pointFromPlist(const plist::Value &value);
std::optional<Rect> rectFromPlist(const plist::Value &value);
plist::Value toPlist(const Point &point);
plist::Value toPlist(const Rect &rect);

// Texts: strings only.
bool readField(const plist::Dictionary &dict, const QString &key, std::optional<QString> &out);
// Reals: reals and integers.
bool readField(const plist::Dictionary &dict, const QString &key, std::optional<double> &out);
// Integers: integers, and reals that hold a whole number in range.
bool readField(const plist::Dictionary &dict, const QString &key, std::optional<std::int64_t> &out);
// Flags: booleans only.
bool readField(const plist::Dictionary &dict, const QString &key, std::optional<bool> &out);
// Bytes: data items only.
bool readField(const plist::Dictionary &dict, const QString &key, std::optional<QByteArray> &out);
// Points [x, y] and rectangles [[x, y], [width, height]]: arrays whose first
// two elements have the right kind (further elements are not read).
bool readField(const plist::Dictionary &dict, const QString &key, std::optional<Point> &out);
bool readField(const plist::Dictionary &dict, const QString &key, std::optional<Rect> &out);
// Colours: strings through colorFromHex; a refused text leaves `out` absent.
bool readField(const plist::Dictionary &dict, const QString &key, std::optional<QColor> &out);
// Lists of texts: arrays of strings only.
bool readField(const plist::Dictionary &dict, const QString &key, std::optional<QList<QString>> &out);

// Enumerations stored by text: the text must name a case.
template <typename E>
bool readField(const plist::Dictionary &dict, const QString &key, std::optional<E> &out,
               std::optional<E> (*fromRaw)(const QString &))
{
    std::optional<QString> raw;
    if (!readField(dict, key, raw))
        return false;
    out.reset();
    if (!raw)
        return true;
    out = fromRaw(*raw);
    return out.has_value();
}

// Nested records.
template <StoredRecord R>
bool readField(const plist::Dictionary &dict, const QString &key, std::optional<R> &out)
{
    out.reset();
    const plist::Value *value = dict.find(key);
    if (!value)
        return true;
    out = R::fromPlist(*value);
    return out.has_value();
}

// Lists of records: one element that fails fails the list.
template <StoredRecord R>
bool readField(const plist::Dictionary &dict, const QString &key, std::optional<QList<R>> &out)
{
    out.reset();
    const plist::Value *value = dict.find(key);
    if (!value)
        return true;
    const plist::Array *array = value->asArray();
    if (!array)
        return false;
    QList<R> list;
    list.reserve(qsizetype(array->size()));
    for (const plist::Value &element : *array) {
        std::optional<R> record = R::fromPlist(element);
        if (!record)
            return false;
        list.append(std::move(*record));
    }
    out = std::move(list);
    return true;
}

// Shared fields read as their plain optional does.
template <typename T>
bool readField(const plist::Dictionary &dict, const QString &key, SharedOptional<T> &out)
{
    std::optional<T> value;
    if (!readField(dict, key, value))
        return false;
    out = std::move(value);
    return true;
}

// Texts, reals, integers, flags and bytes: as the property-list value itself.
template <typename T>
    requires std::constructible_from<plist::Value, T>
void writeField(plist::Dictionary &dict, const QString &key, const std::optional<T> &value)
{
    if (value)
        dict.insert(key, plist::Value(*value));
}
void writeField(plist::Dictionary &dict, const QString &key, const std::optional<Point> &value);
void writeField(plist::Dictionary &dict, const QString &key, const std::optional<Rect> &value);
// A present colour is always written, as its colour text (empty for an
// invalid colour).
void writeField(plist::Dictionary &dict, const QString &key, const std::optional<QColor> &value);
void writeField(plist::Dictionary &dict, const QString &key, const std::optional<QList<QString>> &value);

// Enumerations: by raw value (text, or a real for image sizes).
template <typename E>
    requires std::is_enum_v<E>
void writeField(plist::Dictionary &dict, const QString &key, const std::optional<E> &value)
{
    if (value)
        dict.insert(key, plist::Value(rawValue(*value)));
}

template <StoredRecord R>
void writeField(plist::Dictionary &dict, const QString &key, const std::optional<R> &value)
{
    if (value)
        dict.insert(key, value->toPlist());
}

template <StoredRecord R>
void writeField(plist::Dictionary &dict, const QString &key, const std::optional<QList<R>> &value)
{
    if (!value)
        return;
    plist::Array array;
    array.reserve(std::size_t(value->size()));
    for (const R &record : *value)
        array.push_back(record.toPlist());
    dict.insert(key, plist::Value(std::move(array)));
}

// Shared fields write as their plain optional does, without a copy.
template <typename T>
void writeField(plist::Dictionary &dict, const QString &key, const SharedOptional<T> &value)
{
    if (!value)
        return;
    if constexpr (StoredRecord<T>)
        dict.insert(key, value->toPlist());
    else if constexpr (std::constructible_from<plist::Value, T>)
        dict.insert(key, plist::Value(*value));
    else
        dict.insert(key, toPlist(*value));
}

// Feeds record fields to a hash in order: an absent field feeds the marker 0,
// a present one the marker 1 and then its value. Reals feed -0 as 0, so
// records that compare equal hash alike.
class FieldHasher
{
public:
    explicit FieldHasher(std::size_t seed) : m_hash(seed) {}

    // Plain and shared optionals alike.
    template <typename Optional>
    FieldHasher &add(const Optional &field)
    {
        if (!field) {
            mix(0);
        } else {
            mix(1);
            mix(hashOf(*field));
        }
        return *this;
    }

    std::size_t result() const { return m_hash; }

private:
    void mix(std::size_t value) { m_hash ^= value + 0x9e3779b9 + (m_hash << 6) + (m_hash >> 2); }

    static std::size_t hashOf(double value) { return ::qHash(value == 0 ? 0.0 : value); }
    static std::size_t hashOf(bool value) { return value ? 1 : 0; }
    static std::size_t hashOf(const QColor &value) { return colorHash(value); }
    static std::size_t hashOf(const QString &value) { return ::qHash(value); }
    static std::size_t hashOf(const QByteArray &value) { return ::qHash(value); }
    static std::size_t hashOf(std::int64_t value) { return ::qHash(value); }

    template <typename E>
        requires std::is_enum_v<E>
    static std::size_t hashOf(E value)
    {
        return ::qHash(static_cast<std::underlying_type_t<E>>(value));
    }

    template <typename T>
    static std::size_t hashOf(const QList<T> &list)
    {
        FieldHasher hasher(0);
        hasher.mix(std::size_t(list.size()));
        for (const T &element : list)
            hasher.mix(hashOf(element));
        return hasher.result();
    }

    // Model records and geometry values: their own qHash, found by argument
    // lookup.
    template <typename T>
        requires(!std::is_enum_v<T>)
    static std::size_t hashOf(const T &value)
    {
        return qHash(value, 0);
    }

    std::size_t m_hash;
};

} // namespace corvantis::fields
