#include "platform/plist/Plist.h"

#include "platform/plist/BinaryPlistCheck.h"
#include "platform/plist/CLocaleScope.h"
#include "platform/plist/NodeToValue.h"
#include "platform/plist/PlistNode.h"
#include "platform/plist/ValueToNode.h"
#include "platform/plist/XmlPlistCheck.h"

namespace corvantis::plist {

namespace {

std::optional<Value> failure(DecodeError *error, const QString &message)
{
    if (error)
        error->message = message;
    return std::nullopt;
}

} // namespace

std::optional<Value> read(const QByteArray &bytes, DecodeError *error)
{
    if (bytes.isEmpty())
        return failure(error, QStringLiteral("the property list is empty"));
    if (bytes.size() > kMaxInputSize)
        return failure(error, QStringLiteral("the property list is larger than %1 bytes").arg(kMaxInputSize));

    // Nothing reaches libplist before its shape is known to be safe to parse
    // and to free.
    QString problem;
    const bool binary = bytes.startsWith("bplist");
    const bool safe = binary ? checkBinaryPlist(bytes, kMaxDepth, kMaxDictionarySize, &problem)
                             : checkXmlPlist(bytes, kMaxDepth, kMaxDictionarySize, &problem);
    if (!safe)
        return failure(error, problem);

    // libplist leaves the output alone unless it starts null.
    plist_t root = nullptr;
    {
        const CLocaleScope cLocale;
        if (binary)
            plist_from_bin(bytes.constData(), std::uint32_t(bytes.size()), &root);
        else
            plist_from_xml(bytes.constData(), std::uint32_t(bytes.size()), &root);
    }
    if (!root)
        return failure(error, QStringLiteral("the data is not a well-formed property list"));
    const PlistNode tree(root);

    Value value;
    if (!nodeToValue(root, kMaxDepth, value, &problem))
        return failure(error, problem);
    return value;
}

std::optional<QByteArray> write(const Value &value, Format format)
{
    const PlistNode tree = valueToNode(value, format);
    if (!tree)
        return std::nullopt;

    char *buffer = nullptr;
    std::uint32_t length = 0;
    {
        const CLocaleScope cLocale;
        if (format == Format::Xml)
            plist_to_xml(tree.get(), &buffer, &length);
        else
            plist_to_bin(tree.get(), &buffer, &length);
    }
    if (!buffer)
        return std::nullopt;
    QByteArray bytes(buffer, qsizetype(length));
    if (format == Format::Xml)
        plist_to_xml_free(buffer);
    else
        plist_to_bin_free(buffer);
    return bytes;
}

} // namespace corvantis::plist
