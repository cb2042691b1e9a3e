/*
 * Walks the object graph of a binary property list over its raw bytes, without decoding any value.
 * The trailer is read first, as it gives the bounds that the later reads rely on. From the top
 * object, walk() then keeps the open containers on a stack of its own, while describe() checks the
 * marker and extent of each object met. A finished container hands its height and weight to the
 * one around it. Both are stored by object number, so a shared object counts at each reference
 * without being walked again. The first failure sets the message and ends the check.
 */
#include "platform/plist/BinaryPlistCheck.h"

#include "platform/plist/DecodedCost.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace corvantis::plist {

namespace {

constexpr std::uint64_t kHeaderSize = 8;
constexpr std::uint64_t kTrailerSize = 32;

enum class ObjectKind { Leaf, String, Array, Dictionary };

struct ObjectShape
{
    ObjectKind kind = ObjectKind::Leaf;
    std::uint64_t refsStart = 0; // where the references of a container, or the characters of a string, begin
    std::uint64_t entries = 0; // elements of an array, pairs of a dictionary, units of a string
    std::uint64_t unitSize = 1; // of a string

    bool isContainer() const { return kind == ObjectKind::Array || kind == ObjectKind::Dictionary; }
    // A dictionary stores its keys first and then its values, so three pairs make six references.
    std::uint64_t refCount() const { return kind == ObjectKind::Dictionary ? 2 * entries : entries; }
};

// Nesting height and expanded weight per object, filled in as the walk
// finishes objects. A height beyond any allowed depth marks objects not yet
// finished.
constexpr std::uint16_t kUnvisited = 0xffff;
// Set while a container is on the stack. Meeting it again in that state means it contains itself,
// whereas a finished object met again is merely shared.
constexpr std::uint16_t kInProgress = 0xfffe;

// What an object weighs in memory once read: libplist copies it out of the
// graph once per reference (a shared object weighs once per reference), as a
// node of its own, and the value is made from that copy while the tree
// still stands. A string's characters are held twice, as UTF-8 by libplist
// and as UTF-16 by the value; data bytes twice. Measured on libplist 2.2.
constexpr std::uint64_t kLibplistNodeCost = 96;
// Charged for each reference, with the key cost included whether or not the object serves as a
// key, so one stored figure fits both uses.
constexpr std::uint64_t kNodeWeight = kLibplistNodeCost + kValueCost + kKeyCost;

std::uint64_t payloadWeight(const ObjectShape &shape)
{
    // The elements of a container add their own weight, reference by reference, in addChild.
    if (shape.isContainer())
        return 0;
    // The product cannot overflow: describe() has already found that this many bytes fit in the
    // object area.
    const std::uint64_t bytes = shape.entries * shape.unitSize;
    if (bytes == 0)
        return 0;
    // UTF-16 takes at most three bytes a unit in UTF-8.
    const std::uint64_t copies = shape.kind == ObjectKind::String ? (shape.unitSize == 1 ? 3 : 5) * shape.entries
                                                                  : 2 * bytes;
    // Ten ASCII characters cost 10 bytes as UTF-8 and 20 as UTF-16, hence the factor 3; ten UTF-16
    // units cost up to 30 and 20, hence 5.
    return kBlockCost + copies;
}

class BinaryPlist
{
public:
    // The weight limit stays below UINT32_MAX so that the limit plus one, which stands for "too
    // heavy", still fits the 32-bit entries of m_weights.
    BinaryPlist(QByteArrayView bytes, int maxDepth, qsizetype maxKeys, qsizetype maxDecodedSize)
        : m_data(reinterpret_cast<const unsigned char *>(bytes.data()))
        , m_size(std::uint64_t(bytes.size()))
        , m_maxDepth(maxDepth)
        , m_maxKeys(std::uint64_t(maxKeys))
        , m_maxWeight(std::min<std::uint64_t>(std::uint64_t(maxDecodedSize), UINT32_MAX - 1))
    {
    }

    bool check(QString *problem)
    {
        const bool ok = readTrailer() && walk();
        if (!ok && problem)
            *problem = m_problem;
        return ok;
    }

private:
    // A container whose references are being followed. `next` runs over the keys and values of a
    // dictionary alike, and `weight` starts with the container's own node.
    struct Frame
    {
        std::uint64_t object;
        ObjectShape shape;
        std::uint64_t next = 0;
        std::uint16_t childHeight = 0;
        std::uint64_t weight = kNodeWeight;
    };

    bool readTrailer()
    {
        // The least possible file is 42 bytes: header, one object byte, one table entry of one
        // byte, and trailer.
        if (m_size < kHeaderSize + 1 + 1 + kTrailerSize)
            return fail("the binary property list is too short");
        if (std::memcmp(m_data, "bplist00", kHeaderSize) != 0)
            return fail("the binary property list has an unknown version");
        const std::uint64_t trailer = m_size - kTrailerSize;
        // The first six bytes of the trailer are passed over; two one-byte widths and three
        // eight-byte numbers follow.
        m_offsetSize = m_data[trailer + 6];
        m_refSize = m_data[trailer + 7];
        m_objectCount = bigEndian(trailer + 8, 8);
        m_topObject = bigEndian(trailer + 16, 8);
        m_tableStart = bigEndian(trailer + 24, 8);
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8)
            return fail("the binary property list has invalid integer sizes");
        if (m_objectCount == 0 || m_topObject >= m_objectCount)
            return fail("the binary property list has no valid top object");
        // Dividing avoids the overflow that count times width could give. With 10 bytes between
        // table and trailer and two-byte offsets, at most 5 objects pass. The widths must have
        // been checked by now, since a zero would divide here.
        if (m_tableStart <= kHeaderSize || m_tableStart > trailer
            || m_objectCount > (trailer - m_tableStart) / m_offsetSize)
            return fail("the offset table of the binary property list is out of bounds");
        return true;
    }

    bool walk()
    {
        // The object count is bounded by the size of the file at this point, so these tables
        // cannot be made huge by a false count.
        m_heights.assign(m_objectCount, kUnvisited);
        m_weights.assign(m_objectCount, 0);
        m_checkedKeys.assign(m_objectCount, false);
        ObjectShape top;
        if (!describe(m_topObject, top))
            return false;
        // Without references there is nothing to follow, and describe() has checked the object
        // itself.
        if (!top.isContainer())
            return true;
        if (!enter(m_topObject, top))
            return false;
        // A loop with its own stack, so that deep nesting in the input does not use up the call
        // stack.
        while (!m_stack.empty()) {
            Frame &frame = m_stack.back();
            if (frame.next == frame.shape.refCount()) {
                if (!finish())
                    return false;
                continue;
            }
            const std::uint64_t child = bigEndian(frame.shape.refsStart + frame.next * m_refSize, m_refSize);
            const bool isKey = frame.shape.kind == ObjectKind::Dictionary && frame.next < frame.shape.entries;
            // Advance before visiting: visit() may push onto m_stack and move its frames, after
            // which `frame` no longer refers to anything valid.
            ++frame.next;
            if (!visit(child, isKey))
                return false;
        }
        return true;
    }

    // Enters a container not seen before, or adds what is known of the
    // object to the container being walked.
    bool visit(std::uint64_t object, bool isKey)
    {
        if (object >= m_objectCount)
            return fail("a reference points past the last object");
        if (m_heights[object] == kInProgress)
            return fail("the objects refer to each other in a cycle");
        const bool unvisited = m_heights[object] == kUnvisited;
        // An object first met as a value has not been checked as a key, so it is described once
        // more when a dictionary uses it as one.
        if (unvisited || (isKey && !m_checkedKeys[object])) {
            ObjectShape shape;
            if (!describe(object, shape) || (isKey && !checkKey(object, shape)))
                return false;
            // A container entered here is added to its parent by finish(), once its height and
            // weight are known.
            if (unvisited && shape.isContainer())
                return enter(object, shape);
            // Only leaves and strings get this far. A finished container used as a key fails in
            // checkKey(), so its height is never overwritten with 0.
            m_heights[object] = 0;
            // Capped at one above the limit: it fits 32 bits and still makes addChild() fail.
            m_weights[object] = std::uint32_t(std::min(kNodeWeight + payloadWeight(shape), m_maxWeight + 1));
        }
        return addChild(m_stack.back(), object);
    }

    bool checkKey(std::uint64_t object, const ObjectShape &shape)
    {
        if (shape.kind != ObjectKind::String)
            return fail("a dictionary key is not a string");
        // libplist aborts on a key whose length disagrees with strlen.
        if (holdsNul(shape))
            return fail("a dictionary key holds a NUL character");
        // Remembered so that a key shared by many dictionaries is searched for NUL once.
        m_checkedKeys[object] = true;
        return true;
    }

    bool enter(std::uint64_t object, const ObjectShape &shape)
    {
        // The stack holds the containers around this one. With a limit of 2, an array inside an
        // array passes and a third level fails.
        if (m_stack.size() >= std::size_t(m_maxDepth))
            return fail(tooDeep());
        if (shape.kind == ObjectKind::Dictionary && shape.entries > m_maxKeys)
            return fail(QStringLiteral("a dictionary holds more than %1 keys").arg(m_maxKeys));
        m_heights[object] = kInProgress;
        m_stack.push_back({object, shape});
        return true;
    }

    bool finish()
    {
        // Copied, because pop_back() destroys the frame.
        const Frame frame = m_stack.back();
        m_stack.pop_back();
        const int height = frame.childHeight + 1;
        // The stack size alone misses depth inside shared objects, which are not entered twice.
        // With a limit of 4, a finished array of height 3 used again two levels down gives the top
        // a height of 5, which is caught here.
        if (height > m_maxDepth)
            return fail(tooDeep());
        m_heights[frame.object] = std::uint16_t(height);
        m_weights[frame.object] = std::uint32_t(frame.weight);
        return m_stack.empty() || addChild(m_stack.back(), frame.object);
    }

    // The child must be finished: the marks for unfinished objects would pass as enormous heights.
    bool addChild(Frame &parent, std::uint64_t child)
    {
        parent.childHeight = std::max(parent.childHeight, m_heights[child]);
        // Added at each reference. An array listing one child twice counts it twice, so thirty
        // such levels multiply the innermost weight by 2^30 although each object is walked once.
        // Checking after each addition keeps the sum far from 64-bit overflow.
        parent.weight += m_weights[child];
        if (parent.weight > m_maxWeight)
            return fail(QStringLiteral("shared objects expand to more than %1 bytes of values").arg(m_maxWeight));
        return true;
    }

    // Reads the marker of an object and checks that the whole object lies in
    // the object area.
    bool describe(std::uint64_t object, ObjectShape &shape)
    {
        // `object` must be below m_objectCount, which readTrailer() ensures for the top object and
        // visit() for the others.
        const std::uint64_t offset = bigEndian(m_tableStart + object * m_offsetSize, m_offsetSize);
        if (offset < kHeaderSize || offset >= m_tableStart)
            return fail("an object offset is out of bounds");
        const unsigned marker = m_data[offset];
        const unsigned info = marker & 0x0f;
        // At least 1 after the check above, so the marker byte can be read and the subtraction
        // further down does not wrap.
        const std::uint64_t room = m_tableStart - offset;
        std::uint64_t headerSize = 1;
        std::uint64_t length = info;
        std::uint64_t unit = 1;
        switch (marker >> 4) {
        case 0x0: // false, true
            if (info != 0x8 && info != 0x9)
                return fail(unsupported(marker));
            length = 0;
            break;
        case 0x1: // integer
            if (info > 4)
                return fail(unsupported(marker));
            // The low four bits are an exponent: 0 to 4 stand for 1, 2, 4, 8 or 16 bytes.
            length = std::uint64_t(1) << info;
            break;
        case 0x2: // real
            if (info != 2 && info != 3)
                return fail(unsupported(marker));
            length = std::uint64_t(1) << info;
            break;
        case 0x3: // date
            if (info != 3)
                return fail(unsupported(marker));
            length = 8;
            break;
        case 0x4: // data
            break;
        case 0x5: // ASCII string
            shape.kind = ObjectKind::String;
            break;
        case 0x6: // UTF-16 string
            shape.kind = ObjectKind::String;
            unit = 2;
            break;
        case 0xa:
            shape.kind = ObjectKind::Array;
            unit = m_refSize;
            break;
        case 0xd:
            shape.kind = ObjectKind::Dictionary;
            unit = 2 * m_refSize;
            break;
        default:
            return fail(unsupported(marker));
        }
        // From 0x40 on, the low four bits hold a count, and 15 says that the real count follows.
        // In the lower types they are a size or a value.
        const bool hasCount = marker >= 0x40;
        if (hasCount && info == 0x0f && !readLength(offset, room, headerSize, length))
            return false;
        // Divided rather than multiplied, as a count near 2^64 times the unit would wrap round and
        // seem to fit.
        if (length > (room - headerSize) / unit)
            return fail("an object runs past the object area");
        // An array marker 0xa3 at offset 20 gives references from 21 on and 3 entries.
        shape.refsStart = offset + headerSize;
        shape.entries = length;
        shape.unitSize = unit;
        return true;
    }

    // Compares whole units: the UTF-16 unit 0x0100 contains a zero byte but is not a NUL.
    bool holdsNul(const ObjectShape &string) const
    {
        for (std::uint64_t i = 0; i < string.entries; ++i) {
            if (bigEndian(string.refsStart + i * string.unitSize, unsigned(string.unitSize)) == 0)
                return true;
        }
        return false;
    }

    // A count of 15 or more follows the marker as an integer object.
    bool readLength(std::uint64_t offset, std::uint64_t room, std::uint64_t &headerSize, std::uint64_t &length)
    {
        if (room < 2 || (m_data[offset + 1] & 0xf0) != 0x10 || (m_data[offset + 1] & 0x0f) > 3)
            return fail("an object length is malformed");
        // The bytes 5f 10 14 start an ASCII string: the width is 1, the header 3 bytes and the
        // length 20.
        const unsigned width = 1u << (m_data[offset + 1] & 0x0f);
        headerSize = 2 + width;
        if (room < headerSize)
            return fail("an object runs past the object area");
        length = bigEndian(offset + 2, width);
        return true;
    }

    // Does no bounds check of its own. Callers must have established that the bytes from `at` on
    // exist, and a width above 8 would lose the leading ones.
    std::uint64_t bigEndian(std::uint64_t at, unsigned width) const
    {
        std::uint64_t value = 0;
        for (unsigned i = 0; i < width; ++i)
            value = (value << 8) | m_data[at + i];
        return value;
    }

    QString tooDeep() const
    {
        return QStringLiteral("arrays and dictionaries are nested deeper than %1 levels").arg(m_maxDepth);
    }

    static QString unsupported(unsigned marker)
    {
        return QStringLiteral("unsupported object type 0x%1").arg(marker, 2, 16, QLatin1Char('0'));
    }

    // Returns false so that a check can record its message and leave in one statement.
    bool fail(const QString &problem)
    {
        m_problem = problem;
        return false;
    }
    bool fail(const char *problem) { return fail(QString::fromLatin1(problem)); }

    const unsigned char *m_data;
    std::uint64_t m_size;
    int m_maxDepth;
    std::uint64_t m_maxKeys;
    std::uint64_t m_maxWeight;
    unsigned m_offsetSize = 0;
    unsigned m_refSize = 0;
    std::uint64_t m_objectCount = 0;
    std::uint64_t m_topObject = 0;
    std::uint64_t m_tableStart = 0;
    // This table and the next two have one slot per object number.
    std::vector<std::uint16_t> m_heights;
    std::vector<std::uint32_t> m_weights;
    std::vector<bool> m_checkedKeys;
    std::vector<Frame> m_stack;
    QString m_problem;
};

} // namespace

bool checkBinaryPlist(QByteArrayView bytes, int maxDepth, qsizetype maxKeys, qsizetype maxDecodedSize,
                      QString *problem)
{
    return BinaryPlist(bytes, maxDepth, maxKeys, maxDecodedSize).check(problem);
}

} // namespace corvantis::plist
