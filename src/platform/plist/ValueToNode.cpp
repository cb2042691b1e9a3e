/*
 * Turns a value into a libplist tree by walking it depth first, handing each finished child to its
 * parent. Failure is a null node that passes straight up: one child that cannot be written fails
 * the whole tree, so a caller gets all of it or nothing.
 */
#include "platform/plist/ValueToNode.h"

#include "platform/plist/PlistText.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace corvantis::plist {

namespace {

// libplist takes a date as whole seconds and microseconds, both 32-bit.
plist_t newDate(Date date)
{
    // Rounding down keeps the microseconds from going negative: -1.25 becomes -2 seconds and
    // 750000 microseconds.
    const double whole = std::floor(date.secondsSinceReferenceDate);
    // Negated so that NaN, which fails both comparisons, is refused too, before the cast to an
    // integer.
    if (!(whole >= std::numeric_limits<std::int32_t>::min() && whole <= std::numeric_limits<std::int32_t>::max()))
        return nullptr;
    auto seconds = std::int64_t(whole);
    auto microseconds = std::llround((date.secondsSinceReferenceDate - whole) * 1e6);
    // A fraction such as 0.9999996 rounds up to a full second, which is carried over; the carry
    // can pass the 32-bit maximum, hence the second check.
    if (microseconds == 1000000) {
        ++seconds;
        microseconds = 0;
    }
    if (seconds > std::numeric_limits<std::int32_t>::max())
        return nullptr;
    return plist_new_date(std::int32_t(seconds), std::int32_t(microseconds));
}

class NodeBuilder
{
public:
    explicit NodeBuilder(Format format)
        : m_format(format)
    {
    }

    // Builds the node of a value at the given nesting depth; null on failure.
    PlistNode build(const Value &value, int depth)
    {
        switch (value.type()) {
        case Value::Type::None:
            return nullptr;
        case Value::Type::Boolean:
            return PlistNode(plist_new_bool(*value.asBoolean()));
        case Value::Type::Integer:
            // The bits are kept as they are: -1 is stored as 2^64 - 1.
            return PlistNode(plist_new_uint(std::uint64_t(*value.asInteger())));
        case Value::Type::Real:
            return PlistNode(plist_new_real(*value.asReal()));
        case Value::Type::String:
            // The temporary UTF-8 text lives until the call returns, and libplist keeps its own
            // copy.
            return PlistNode(plist_new_string(plistUtf8(*value.asString(), m_format).constData()));
        case Value::Type::Data: {
            const QByteArray &bytes = *value.asData();
            return PlistNode(plist_new_data(bytes.constData(), std::uint64_t(bytes.size())));
        }
        case Value::Type::Date:
            return PlistNode(newDate(*value.asDate()));
        case Value::Type::Array:
            // The outermost container is built from depth 0, so exactly kMaxDepth nested
            // containers pass; scalars inside the deepest one are not checked.
            return depth < kMaxDepth ? buildArray(*value.asArray(), depth + 1) : nullptr;
        case Value::Type::Dictionary:
            return depth < kMaxDepth ? buildDictionary(*value.asDictionary(), depth + 1) : nullptr;
        }
        return nullptr;
    }

private:
    PlistNode buildArray(const Array &items, int depth)
    {
        PlistNode array(plist_new_array());
        for (const Value &item : items) {
            PlistNode node = build(item, depth);
            if (!node)
                return nullptr;
            // The array owns the item from here on, so the node must let go of it or it would be
            // freed twice.
            plist_array_append_item(array.get(), node.release());
        }
        return array;
    }

    PlistNode buildDictionary(const Dictionary &dictionary, int depth)
    {
        if (dictionary.size() > kMaxDictionarySize)
            return nullptr;
        PlistNode node(plist_new_dict());
        for (const auto &[key, item] : dictionary.entries()) {
            PlistNode child = build(item, depth);
            if (!child)
                return nullptr;
            plist_dict_set_item(node.get(), plistUtf8(key, m_format).constData(), child.release());
        }
        return node;
    }

    Format m_format;
};

} // namespace

PlistNode valueToNode(const Value &value, Format format)
{
    return NodeBuilder(format).build(value, 0);
}

} // namespace corvantis::plist
