/*
 * Writes a value tree as a binary property list in two passes. flatten() turns the tree into a
 * numbered table of objects and a shared list of element indices; serialize() then writes the
 * objects in that order, followed by the offset table and the trailer. The passes are separate
 * because the width of a reference depends on the final number of objects. The table points into
 * the caller's tree, which must stay unchanged until the bytes are made. A value that cannot be
 * written makes the whole write fail.
 */
#include "platform/plist/BinaryPlistWriter.h"

#include "platform/plist/Plist.h"
#include "platform/plist/PlistWriting.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace corvantis::plist {

namespace {

// The high four bits give the type. The low four are a size exponent for numbers and dates (3 in
// 0x23 means 8 bytes), and are left at 0 from kData on for appendMarker() to fill with a count.
constexpr std::uint8_t kFalse = 0x08;
constexpr std::uint8_t kTrue = 0x09;
constexpr std::uint8_t kInteger = 0x10;
constexpr std::uint8_t kReal = 0x23;
constexpr std::uint8_t kDate = 0x33;
constexpr std::uint8_t kData = 0x40;
constexpr std::uint8_t kAsciiString = 0x50;
constexpr std::uint8_t kUtf16String = 0x60;
constexpr std::uint8_t kArray = 0xa0;
constexpr std::uint8_t kDictionary = 0xd0;

// The smallest of 1, 2, 4 and 8 bytes that holds the value.
unsigned widthFor(std::uint64_t value)
{
    // 255 takes one byte, 256 two and 65536 four.
    return value < 0x100 ? 1 : value < 0x10000 ? 2 : value <= 0xffffffff ? 4 : 8;
}

// Good for one tree: flatten() must have succeeded on the root before serialize() is called, and
// nothing is reset afterwards.
class BinaryWriter
{
public:
    // Lays the tree out as a table of objects, the root first; containers
    // list the indices of their elements (dictionaries: keys, then values).
    bool flatten(const Value &value, int depth, std::uint32_t &index)
    {
        switch (value.type()) {
        case Value::Type::None:
            // Fails the whole tree, even when the empty value lies deep inside it.
            return false;
        case Value::Type::Boolean:
            index = booleanObject(*value.asBoolean());
            return true;
        case Value::Type::String:
            index = stringObject(*value.asString());
            return true;
        case Value::Type::Date:
            if (!isWritableDate(*value.asDate()))
                return false;
            index = addObject(Kind::Value, &value);
            return true;
        case Value::Type::Array:
            // `depth` counts the containers around this value. The root has 0, so exactly
            // kMaxDepth nested containers are accepted.
            return depth < kMaxDepth && flattenArray(value, depth + 1, index);
        case Value::Type::Dictionary:
            return depth < kMaxDepth && flattenDictionary(value, depth + 1, index);
        default:
            // The remaining types get an object for each occurrence; only strings and booleans are
            // shared.
            index = addObject(Kind::Value, &value);
            return true;
        }
    }

    QByteArray serialize()
    {
        // The highest index counts, not the number of objects: 256 objects still need one byte,
        // 257 need two. An empty table would wrap round here, but a successful flatten() leaves at
        // least one object.
        m_refSize = widthFor(m_objects.size() - 1);
        QByteArray out("bplist00");
        std::vector<std::uint64_t> offsets;
        offsets.reserve(m_objects.size());
        for (const Object &object : m_objects) {
            offsets.push_back(std::uint64_t(out.size()));
            writeObject(out, object);
        }
        const std::uint64_t tableStart = std::uint64_t(out.size());
        // The table begins after all objects, so a width that holds its start holds each object's
        // offset too.
        const unsigned offsetSize = widthFor(tableStart);
        for (std::uint64_t offset : offsets)
            appendBigEndian(out, offset, offsetSize);
        // The trailer is 32 bytes: six zeros, the two widths, the object count, the top object and
        // the start of the table.
        out.append(6, '\0');
        out.append(char(offsetSize));
        out.append(char(m_refSize));
        appendBigEndian(out, m_objects.size(), 8);
        // The root is object 0, because a container gets its number before its elements do.
        appendBigEndian(out, 0, 8);
        appendBigEndian(out, tableStart, 8);
        return out;
    }

private:
    enum class Kind : std::uint8_t { Value, String, True, False };

    struct Object
    {
        Kind kind;
        const Value *value = nullptr; // for Kind::Value
        std::uint32_t text = 0; // index into m_texts, for Kind::String
        std::uint32_t refsBegin = 0; // containers: where their element indices start
        std::uint32_t refCount = 0;
    };

    // May move the other objects in memory, so callers keep the index and not a reference across
    // calls.
    std::uint32_t addObject(Kind kind, const Value *value = nullptr)
    {
        m_objects.push_back({kind, value});
        return std::uint32_t(m_objects.size() - 1);
    }

    std::uint32_t booleanObject(bool flag)
    {
        // Bound to the member, so the assignment below records the new index for later uses. A
        // negative value means that no such object exists yet.
        std::int64_t &index = flag ? m_trueObject : m_falseObject;
        if (index < 0)
            index = addObject(flag ? Kind::True : Kind::False);
        return std::uint32_t(index);
    }

    std::uint32_t stringObject(const QString &text)
    {
        // Looked up as it will be written, so two texts that become equal in this format share one
        // object. Keys and string values share the same pool.
        const QString writable = writableText(text, Format::Binary);
        const auto known = m_strings.constFind(writable);
        if (known != m_strings.cend())
            return *known;
        const std::uint32_t index = addObject(Kind::String);
        // The text belongs to the object just added, which is still the last one.
        m_objects.back().text = std::uint32_t(m_texts.size());
        m_texts.push_back(writable);
        m_strings.insert(writable, index);
        return index;
    }

    // The slots for the element indices are taken before the elements are
    // laid out, so that they stay together.
    std::uint32_t addContainer(const Value &value, std::size_t refCount)
    {
        const std::uint32_t index = addObject(Kind::Value, &value);
        m_objects.back().refsBegin = std::uint32_t(m_refs.size());
        m_objects.back().refCount = std::uint32_t(refCount);
        m_refs.resize(m_refs.size() + refCount);
        return index;
    }

    bool flattenArray(const Value &value, int depth, std::uint32_t &index)
    {
        const Array &items = *value.asArray();
        index = addContainer(value, items.size());
        // Taken out once, as laying out the elements can move m_objects.
        const std::uint32_t refsBegin = m_objects[index].refsBegin;
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::uint32_t item = 0;
            if (!flatten(items[i], depth, item))
                return false;
            // Nested containers take their slots behind these. For ["a", ["b"]] the objects are
            // outer array, "a", inner array and "b", and m_refs becomes 1, 2, 3: two slots for the
            // outer array, one for the inner.
            m_refs[refsBegin + i] = item;
        }
        return true;
    }

    bool flattenDictionary(const Value &value, int depth, std::uint32_t &index)
    {
        const Dictionary &dictionary = *value.asDictionary();
        if (dictionary.size() > kMaxDictionarySize)
            return false;
        const std::vector<bool> skipped = entriesToSkip(dictionary, Format::Binary);
        // The slots are reserved up front, so entries that will not be written must be left out of
        // the count first. An empty `skipped` means that all entries are written.
        const std::size_t size = std::size_t(dictionary.size()) - std::size_t(std::count(skipped.begin(), skipped.end(), true));
        index = addContainer(value, 2 * size);
        const std::uint32_t refsBegin = m_objects[index].refsBegin;
        std::size_t written = 0;
        for (std::size_t i = 0; i < dictionary.entries().size(); ++i) {
            if (!skipped.empty() && skipped[i])
                continue;
            const auto &[key, item] = dictionary.entries()[i];
            // Keys fill the first half of the slots and values the second. Three pairs with
            // refsBegin 10 use 10 to 12 for keys and 13 to 15 for values.
            m_refs[refsBegin + written] = stringObject(key);
            std::uint32_t itemIndex = 0;
            if (!flatten(item, depth, itemIndex))
                return false;
            // Stored only after flatten() has returned, since a nested container enlarges m_refs
            // and may move it.
            m_refs[refsBegin + size + written] = itemIndex;
            ++written;
        }
        return true;
    }

    void writeObject(QByteArray &out, const Object &object) const
    {
        switch (object.kind) {
        case Kind::True:
        case Kind::False:
            out.append(char(object.kind == Kind::True ? kTrue : kFalse));
            return;
        case Kind::String:
            writeString(out, m_texts[object.text]);
            return;
        case Kind::Value:
            break;
        }
        switch (object.value->type()) {
        case Value::Type::Integer:
            writeInteger(out, *object.value->asInteger());
            return;
        case Value::Type::Real:
            out.append(char(kReal));
            // The bits of the double are written unchanged, highest byte first.
            appendBigEndian(out, std::bit_cast<std::uint64_t>(*object.value->asReal()), 8);
            return;
        case Value::Type::Date:
            out.append(char(kDate));
            appendBigEndian(out, std::bit_cast<std::uint64_t>(object.value->asDate()->secondsSinceReferenceDate), 8);
            return;
        case Value::Type::Data: {
            const QByteArray &bytes = *object.value->asData();
            appendMarker(out, kData, std::uint64_t(bytes.size()));
            out.append(bytes);
            return;
        }
        case Value::Type::Array:
            appendMarker(out, kArray, object.refCount);
            appendRefs(out, object.refsBegin, object.refCount);
            return;
        case Value::Type::Dictionary:
            // refCount covers keys and values, while the marker states the number of pairs.
            appendMarker(out, kDictionary, object.refCount / 2);
            appendRefs(out, object.refsBegin, object.refCount);
            return;
        default:
            return;
        }
    }

    static void writeInteger(QByteArray &out, std::int64_t integer)
    {
        // Negative integers take all eight bytes, as signed.
        const unsigned width = integer < 0 ? 8 : widthFor(std::uint64_t(integer));
        // The marker holds the exponent of the width. 300 needs two bytes, so the marker is 0x11
        // and 01 2c follows.
        out.append(char(kInteger | std::countr_zero(width)));
        appendBigEndian(out, std::uint64_t(integer), width);
    }

    static void writeString(QByteArray &out, const QString &text)
    {
        const char16_t *units = reinterpret_cast<const char16_t *>(text.utf16());
        bool ascii = true;
        for (qsizetype i = 0; i < text.size() && ascii; ++i)
            ascii = units[i] < 0x80;
        // The count is in UTF-16 units, so a character outside the basic plane counts as two. One
        // unit of 0x80 or more turns the whole string into UTF-16.
        appendMarker(out, ascii ? kAsciiString : kUtf16String, std::uint64_t(text.size()));
        if (ascii) {
            out.append(text.toLatin1());
            return;
        }
        for (qsizetype i = 0; i < text.size(); ++i) {
            out.append(char(units[i] >> 8));
            out.append(char(units[i] & 0xff));
        }
    }

    // The marker of an object with a count, which follows as an integer
    // object when it does not fit in the marker.
    static void appendMarker(QByteArray &out, std::uint8_t marker, std::uint64_t count)
    {
        // 14 is the largest count that fits, as 15 announces a separate one. Twenty data bytes
        // start with 4f 10 14.
        if (count < 15) {
            out.append(char(marker | count));
            return;
        }
        out.append(char(marker | 0x0f));
        writeInteger(out, std::int64_t(count));
    }

    // Relies on m_refSize, which serialize() sets before it writes the first object.
    void appendRefs(QByteArray &out, std::uint32_t begin, std::uint32_t count) const
    {
        for (std::uint32_t i = 0; i < count; ++i)
            appendBigEndian(out, m_refs[begin + i], m_refSize);
    }

    static void appendBigEndian(QByteArray &out, std::uint64_t value, unsigned width)
    {
        char bytes[8];
        // Highest byte first: 0x012c in two bytes is shifted by 8 and then by 0, giving 01 2c. The
        // width must not exceed the 8 bytes of the buffer.
        for (unsigned i = 0; i < width; ++i)
            bytes[i] = char(value >> (8 * (width - 1 - i)));
        out.append(bytes, width);
    }

    // The position here is both the number that references use and the order in the file.
    std::vector<Object> m_objects;
    std::vector<std::uint32_t> m_refs;
    std::vector<QString> m_texts;
    QHash<QString, std::uint32_t> m_strings;
    std::int64_t m_trueObject = -1;
    std::int64_t m_falseObject = -1;
    unsigned m_refSize = 1;
};

} // namespace

std::optional<QByteArray> writeBinaryPlist(const Value &value, bool *tooLarge)
{
    BinaryWriter writer;
    std::uint32_t root = 0;
    // Cleared before anything can fail, so a value that cannot be written is told apart from a
    // result that is too big.
    if (tooLarge)
        *tooLarge = false;
    if (!writer.flatten(value, 0, root))
        return std::nullopt;
    QByteArray bytes = writer.serialize();
    // The size is known only once everything is written; a result of exactly kMaxInputSize bytes
    // is still accepted.
    if (bytes.size() > kMaxInputSize) {
        if (tooLarge)
            *tooLarge = true;
        return std::nullopt;
    }
    return bytes;
}

} // namespace corvantis::plist
