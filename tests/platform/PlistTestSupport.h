#pragma once

#include "platform/plist/PlistValue.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

// Arrays nested `depth` levels deep, the innermost one empty.
inline corvantis::plist::Value nestedArrays(int depth)
{
    corvantis::plist::Value value{corvantis::plist::Array()};
    for (int level = 1; level < depth; ++level)
        value = corvantis::plist::Value(corvantis::plist::Array{std::move(value)});
    return value;
}

// The XML text of arrays nested `depth` levels deep.
inline QByteArray nestedXmlArrays(int depth)
{
    return "<plist version=\"1.0\">" + QByteArray("<array>").repeated(depth) + QByteArray("</array>").repeated(depth)
           + "</plist>";
}

// Builds binary property lists object by object, including shapes no honest
// writer makes: cycles, shared containers, repeated keys, very deep nesting.
class BinaryPlistBuilder
{
public:
    using Ref = std::uint64_t;

    Ref addTrue() { return add(QByteArray(1, '\x09'), {}); }

    Ref addString(const QByteArray &ascii) { return add(withCount(0x50, std::uint64_t(ascii.size())) + ascii, {}); }

    Ref addArray(std::vector<Ref> items = {})
    {
        QByteArray head = withCount(0xa0, items.size());
        return add(std::move(head), std::move(items));
    }

    Ref addDictionary(const std::vector<Ref> &keys, const std::vector<Ref> &values)
    {
        std::vector<Ref> refs = keys;
        refs.insert(refs.end(), values.begin(), values.end());
        QByteArray head = withCount(0xd0, keys.size());
        return add(std::move(head), std::move(refs));
    }

    // An object given as its raw bytes, for markers the builder does not know.
    Ref addRaw(const QByteArray &bytes) { return add(bytes, {}); }

    // Replaces the elements of an array made earlier, e.g. to close a cycle.
    void setArrayItems(Ref array, std::vector<Ref> items)
    {
        m_objects[array].head = withCount(0xa0, items.size());
        m_objects[array].refs = std::move(items);
    }

    QByteArray build(Ref top) const
    {
        const unsigned refSize = m_objects.size() < 0x100 ? 1 : m_objects.size() < 0x10000 ? 2 : 4;
        const unsigned offsetSize = 4;
        QByteArray bytes("bplist00");
        std::vector<std::uint64_t> offsets;
        offsets.reserve(m_objects.size());
        for (const Object &object : m_objects) {
            offsets.push_back(std::uint64_t(bytes.size()));
            bytes += object.head;
            for (Ref ref : object.refs)
                appendBigEndian(bytes, ref, refSize);
        }
        const std::uint64_t tableStart = std::uint64_t(bytes.size());
        for (std::uint64_t offset : offsets)
            appendBigEndian(bytes, offset, offsetSize);
        bytes += QByteArray(6, '\0');
        bytes += char(offsetSize);
        bytes += char(refSize);
        appendBigEndian(bytes, m_objects.size(), 8);
        appendBigEndian(bytes, top, 8);
        appendBigEndian(bytes, tableStart, 8);
        return bytes;
    }

private:
    struct Object
    {
        QByteArray head;
        std::vector<Ref> refs;
    };

    Ref add(QByteArray head, std::vector<Ref> refs)
    {
        m_objects.push_back({std::move(head), std::move(refs)});
        return m_objects.size() - 1;
    }

    static QByteArray withCount(unsigned char marker, std::uint64_t count)
    {
        QByteArray head;
        if (count < 15) {
            head += char(marker | count);
            return head;
        }
        head += char(marker | 0x0f);
        head += char(0x13);
        appendBigEndian(head, count, 8);
        return head;
    }

    static void appendBigEndian(QByteArray &bytes, std::uint64_t value, unsigned width)
    {
        for (unsigned i = width; i-- > 0;)
            bytes += char((value >> (8 * i)) & 0xff);
    }

    std::vector<Object> m_objects;
};

// The binary form of arrays nested `depth` levels deep, the innermost one empty.
inline QByteArray nestedBinaryArrays(std::uint64_t depth)
{
    BinaryPlistBuilder builder;
    for (std::uint64_t level = 0; level + 1 < depth; ++level)
        builder.addArray({level + 1});
    builder.addArray();
    return builder.build(0);
}
