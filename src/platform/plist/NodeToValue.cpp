#include "platform/plist/NodeToValue.h"

#include "platform/plist/PlistWriting.h"
#include "platform/plist/SharedTexts.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <cstring>
#include <memory>
#include <string_view>

namespace corvantis::plist {

namespace {

struct FreeDeleter
{
    void operator()(void *pointer) const { std::free(pointer); }
};

struct BinaryDeleter
{
    void operator()(char *bytes) const { plist_to_bin_free(bytes); }
};

class NodeReader
{
public:
    explicit NodeReader(int maxDepth)
        : m_maxDepth(maxDepth)
    {
    }

    bool read(plist_t node, int depth, Value &value)
    {
        switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            std::uint8_t flag = 0;
            plist_get_bool_val(node, &flag);
            value = Value(flag != 0);
            return true;
        }
        case PLIST_UINT: {
            std::uint64_t integer = 0;
            plist_get_uint_val(node, &integer);
            value = Value(std::int64_t(integer));
            return true;
        }
        case PLIST_REAL: {
            double real = 0;
            plist_get_real_val(node, &real);
            value = Value(real);
            return true;
        }
        case PLIST_STRING: {
            std::uint64_t length = 0;
            const char *text = plist_get_string_ptr(node, &length);
            value = Value(m_shared.text(std::string_view(text, std::size_t(length))));
            return true;
        }
        case PLIST_DATA: {
            std::uint64_t length = 0;
            const char *bytes = plist_get_data_ptr(node, &length);
            value = Value(QByteArray(bytes, qsizetype(length)));
            return true;
        }
        case PLIST_DATE:
            value = dateValue(node);
            return true;
        case PLIST_ARRAY:
            return depth < m_maxDepth ? readArray(node, depth + 1, value) : tooDeep();
        case PLIST_DICT:
            return depth < m_maxDepth ? readDictionary(node, depth + 1, value) : tooDeep();
        default:
            m_problem = QStringLiteral("the property list holds a value of an unsupported type");
            return false;
        }
    }

    const QString &problem() const { return m_problem; }

private:
    // libplist keeps a date as a double but hands it out only converted to
    // 32-bit seconds, which is undefined for dates that are not finite or
    // far off (1e12 s came back as 1932). The double is taken from the
    // binary form of the lone node instead, where it is stored as it is. A
    // date the written formats cannot hold is no date: it becomes a real,
    // which no reader of a date takes.
    static Value dateValue(plist_t node)
    {
        char *bytes = nullptr;
        std::uint32_t length = 0;
        plist_to_bin(node, &bytes, &length);
        const std::unique_ptr<char, BinaryDeleter> ownBytes(bytes);
        // "bplist00", the marker of an eight-byte date, then its value.
        constexpr std::uint32_t kValueOffset = 9;
        if (!bytes || length < kValueOffset + 8 || std::uint8_t(bytes[kValueOffset - 1]) != 0x33)
            return Value(std::numeric_limits<double>::quiet_NaN());
        std::uint64_t bits = 0;
        for (std::uint32_t i = 0; i < 8; ++i)
            bits = bits << 8 | std::uint8_t(bytes[kValueOffset + i]);
        return dateOrReal(Date{std::bit_cast<double>(bits)});
    }

    // Iterators walk the sibling list; indexing an array would search it
    // from the start each time.
    bool readArray(plist_t node, int depth, Value &value)
    {
        Array items;
        items.reserve(plist_array_get_size(node));
        plist_array_iter iterator = nullptr;
        plist_array_new_iter(node, &iterator);
        const std::unique_ptr<void, FreeDeleter> ownIterator(iterator);
        for (;;) {
            plist_t item = nullptr;
            plist_array_next_item(node, iterator, &item);
            if (!item)
                break;
            if (!read(item, depth, items.emplace_back()))
                return false;
        }
        value = Value(std::move(items));
        return true;
    }

    bool readDictionary(plist_t node, int depth, Value &value)
    {
        std::vector<Dictionary::Entry> entries;
        entries.reserve(plist_dict_get_size(node));
        plist_dict_iter iterator = nullptr;
        plist_dict_new_iter(node, &iterator);
        const std::unique_ptr<void, FreeDeleter> ownIterator(iterator);
        for (;;) {
            char *key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, iterator, &key, &item);
            const std::unique_ptr<char, FreeDeleter> ownKey(key);
            if (!item)
                break;
            Dictionary::Entry &entry = entries.emplace_back(m_shared.text(key), Value());
            if (!read(item, depth, entry.second))
                return false;
        }
        // Binary property lists may repeat a key; the dictionary keeps one.
        value = Value(Dictionary(std::move(entries)));
        return true;
    }

    bool tooDeep()
    {
        m_problem = QStringLiteral("arrays and dictionaries are nested deeper than %1 levels").arg(m_maxDepth);
        return false;
    }

    int m_maxDepth;
    SharedTexts m_shared;
    QString m_problem;
};

} // namespace

bool nodeToValue(plist_t node, int maxDepth, Value &value, QString *problem)
{
    NodeReader reader(maxDepth);
    const bool ok = reader.read(node, 0, value);
    if (!ok && problem)
        *problem = reader.problem();
    return ok;
}

} // namespace corvantis::plist
