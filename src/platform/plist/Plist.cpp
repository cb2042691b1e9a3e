#include "platform/plist/Plist.h"

#include "platform/plist/BinaryPlistCheck.h"
#include "platform/plist/BinaryPlistWriter.h"
#include "platform/plist/CLocaleScope.h"
#include "platform/plist/NodeToValue.h"
#include "platform/plist/PlistNode.h"
#include "platform/plist/XmlPlistReader.h"
#include "platform/plist/XmlPlistWriter.h"

#include <algorithm>

namespace corvantis::plist {

namespace {

std::optional<Value> failure(DecodeError *error, const QString &message)
{
    if (error)
        error->message = message;
    return std::nullopt;
}

} // namespace

std::optional<Value> read(const QByteArray &bytes, DecodeError *error, qsizetype maxInputSize)
{
    maxInputSize = std::min(maxInputSize, kMaxInputSize);
    if (bytes.isEmpty())
        return failure(error, QStringLiteral("the property list is empty"));
    if (bytes.size() > maxInputSize)
        return failure(error, QStringLiteral("the property list is larger than %1 bytes").arg(maxInputSize));
    const qsizetype maxDecodedSize = kDecodedBytesPerInputByte * maxInputSize;

    QString problem;
    const CLocaleScope cLocale;
    // XML is read straight into values: libplist's node tree would cost
    // several times the text and the values together.
    if (!bytes.startsWith("bplist")) {
        std::optional<Value> value = readXmlPlist(bytes, kMaxDepth, kMaxDictionarySize, maxDecodedSize, &problem);
        if (!value)
            return failure(error, problem);
        return value;
    }

    // Nothing reaches libplist before its shape is known to be safe to parse
    // and to free.
    if (!checkBinaryPlist(bytes, kMaxDepth, kMaxDictionarySize, maxDecodedSize, &problem))
        return failure(error, problem);
    plist_t root = nullptr;
    plist_from_bin(bytes.constData(), std::uint32_t(bytes.size()), &root);
    if (!root)
        return failure(error, QStringLiteral("the data is not a well-formed property list"));
    const PlistNode tree(root);

    Value value;
    if (!nodeToValue(root, kMaxDepth, value, &problem))
        return failure(error, problem);
    return value;
}

bool binaryReadsWithin(const QByteArray &bytes, qsizetype maxInputSize)
{
    maxInputSize = std::min(maxInputSize, kMaxInputSize);
    return bytes.size() <= maxInputSize
        && checkBinaryPlist(bytes, kMaxDepth, kMaxDictionarySize, kDecodedBytesPerInputByte * maxInputSize, nullptr);
}

// Both formats are written straight from the value tree: building a libplist
// tree first would double the cost of a save, and libplist's binary writer
// takes quadratic time on large trees.
std::optional<QByteArray> write(const Value &value, Format format, EncodeError *error)
{
    bool tooLarge = false;
    std::optional<QByteArray> bytes =
        format == Format::Xml ? writeXmlPlist(value, &tooLarge) : writeBinaryPlist(value, &tooLarge);
    if (error)
        error->tooLarge = tooLarge;
    return bytes;
}

} // namespace corvantis::plist
