#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace corvantis::plist {

class Value;

// A dictionary keeps its keys in insertion order, which is the order in which
// they are written. Records are small (twenty keys at most), so a linear
// lookup beats a hash table here.
class Dictionary
{
public:
    using Entry = std::pair<QString, Value>;

    Dictionary() = default;
    // A key that repeats keeps its first place and takes its last value.
    explicit Dictionary(std::vector<Entry> entries);

    const Value *find(const QString &key) const;
    bool contains(const QString &key) const { return find(key) != nullptr; }
    // Sets the value; a key already present keeps its place.
    void insert(const QString &key, Value value);
    bool remove(const QString &key);

    const std::vector<Entry> &entries() const { return m_entries; }
    qsizetype size() const;
    bool isEmpty() const;
    void reserve(qsizetype n);

    bool operator==(const Dictionary &other) const;

private:
    std::vector<Entry> m_entries;
};

using Array = std::vector<Value>;

// Seconds since 2001-01-01T00:00:00Z, as property lists store dates.
struct Date
{
    double secondsSinceReferenceDate = 0;
    bool operator==(const Date &) const = default;
};

// One node of a property list. Integers are kept as signed 64-bit values;
// reals as doubles. A default-constructed value is `Type::None` and is never
// written.
class Value
{
public:
    enum class Type { None, Boolean, Integer, Real, String, Data, Date, Array, Dictionary };

    Value() = default;
    Value(bool b) : m_value(b) {}
    Value(int i) : m_value(std::int64_t(i)) {}
    Value(std::int64_t i) : m_value(i) {}
    Value(double r) : m_value(r) {}
    Value(const QString &s) : m_value(s) {}
    Value(const char *s) : m_value(QString::fromUtf8(s)) {}
    Value(const QByteArray &d) : m_value(d) {}
    Value(plist::Date d) : m_value(d) {}
    Value(plist::Array a) : m_value(std::move(a)) {}
    Value(plist::Dictionary d) : m_value(std::move(d)) {}

    Type type() const { return Type(m_value.index()); }
    bool isNone() const { return type() == Type::None; }

    // Typed access: a pointer to the value when the node has that type, else null.
    const bool *asBoolean() const { return std::get_if<bool>(&m_value); }
    const std::int64_t *asInteger() const { return std::get_if<std::int64_t>(&m_value); }
    const double *asReal() const { return std::get_if<double>(&m_value); }
    const QString *asString() const { return std::get_if<QString>(&m_value); }
    const QByteArray *asData() const { return std::get_if<QByteArray>(&m_value); }
    const plist::Date *asDate() const { return std::get_if<plist::Date>(&m_value); }
    const plist::Array *asArray() const { return std::get_if<plist::Array>(&m_value); }
    const plist::Dictionary *asDictionary() const { return std::get_if<plist::Dictionary>(&m_value); }
    plist::Array *asArray() { return std::get_if<plist::Array>(&m_value); }
    plist::Dictionary *asDictionary() { return std::get_if<plist::Dictionary>(&m_value); }

    // A number as a real: reals, and integers converted. Null otherwise.
    std::optional<double> toNumber() const;

    // Deep equality; reals compare by value (-0 == 0) and NaN equals NaN;
    // dictionaries are equal when they hold the same keys and values in any
    // order. An integer never equals a real.
    bool operator==(const Value &other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, QString, QByteArray, plist::Date, plist::Array,
                 plist::Dictionary>
        m_value;
};

// Defined once `Value` is complete: they need the size of an entry.
inline qsizetype Dictionary::size() const
{
    return qsizetype(m_entries.size());
}

inline bool Dictionary::isEmpty() const
{
    return m_entries.empty();
}

inline void Dictionary::reserve(qsizetype n)
{
    m_entries.reserve(std::size_t(n));
}

} // namespace corvantis::plist
