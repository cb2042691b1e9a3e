/*
 * Implements the lookups, changes and comparisons of the value tree. Building a dictionary and
 * inserting into it both keep each key once, at its first place and with its last value; equality
 * relies on that uniqueness. Comparing containers recurses through Value's operator, so its rule
 * for reals holds at every depth.
 */
#include "platform/plist/PlistValue.h"

#include <QHash>
#include <QStringView>

#include <cmath>

namespace corvantis::plist {

namespace {

// Up to this many entries a pairwise search is cheaper than hashing.
constexpr std::size_t kLinearSearchLimit = 32;

} // namespace

Dictionary::Dictionary(std::vector<Entry> entries)
{
    // The entries a=1, b=2, a=3 become a=3, b=2, here as on the hashed path below.
    if (entries.size() <= kLinearSearchLimit) {
        m_entries.reserve(entries.size());
        for (Entry &entry : entries)
            insert(entry.first, std::move(entry.second));
        return;
    }
    // The views point into the kept keys, whose text does not move when the
    // vector holding them grows.
    QHash<QStringView, std::size_t> places;
    places.reserve(qsizetype(entries.size()));
    m_entries.reserve(entries.size());
    for (Entry &entry : entries) {
        const auto place = places.constFind(QStringView(entry.first));
        if (place != places.cend()) {
            m_entries[*place].second = std::move(entry.second);
            continue;
        }
        m_entries.push_back(std::move(entry));
        // The view is taken from the stored key, as the one in entry has just been moved from.
        places.insert(QStringView(m_entries.back().first), m_entries.size() - 1);
    }
}

// The pointer leads into the entry vector, so inserting or removing entries can invalidate it.
const Value *Dictionary::find(const QString &key) const
{
    for (const Entry &entry : m_entries) {
        if (entry.first == key)
            return &entry.second;
    }
    return nullptr;
}

void Dictionary::insert(const QString &key, Value value)
{
    for (Entry &entry : m_entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    m_entries.emplace_back(key, std::move(value));
}

bool Dictionary::remove(const QString &key)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->first == key) {
            m_entries.erase(it);
            return true;
        }
    }
    return false;
}

bool Dictionary::operator==(const Dictionary &other) const
{
    if (m_entries.size() != other.m_entries.size())
        return false;
    // Dictionaries compared in practice hold their keys in the same order.
    std::size_t i = 0;
    while (i < m_entries.size() && m_entries[i].first == other.m_entries[i].first) {
        if (!(m_entries[i].second == other.m_entries[i].second))
            return false;
        ++i;
    }
    // From the first differing key on, order no longer matters. With equal sizes and unique keys,
    // finding each remaining key in the other dictionary is enough; none can be left over there.
    for (; i < m_entries.size(); ++i) {
        const Value *theirs = other.find(m_entries[i].first);
        if (!theirs || !(m_entries[i].second == *theirs))
            return false;
    }
    return true;
}

std::optional<double> Value::toNumber() const
{
    if (const double *real = asReal())
        return *real;
    // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
    if (const std::int64_t *integer = asInteger())
        return double(*integer);
    return std::nullopt;
}

bool Value::operator==(const Value &other) const
{
    // Reals are handled apart because the variant's own comparison would make NaN differ from
    // itself.
    if (const double *real = asReal()) {
        const double *theirs = other.asReal();
        return theirs && (*real == *theirs || (std::isnan(*real) && std::isnan(*theirs)));
    }
    return m_value == other.m_value;
}

} // namespace corvantis::plist
