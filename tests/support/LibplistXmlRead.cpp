/*
 * Screens the text by size, a binary prefix check and checkXmlPlist, parses it with libplist, then
 * converts the tree to a Value, with nullopt for a failure at any stage.
 */
#include "support/LibplistXmlRead.h"

#include "platform/plist/CLocaleScope.h"
#include "platform/plist/NodeToValue.h"
#include "platform/plist/Plist.h"
#include "platform/plist/PlistNode.h"
#include "support/XmlPlistCheck.h"

#include <cstdint>

namespace corvantis::plist {

std::optional<Value> readXmlWithLibplist(const QByteArray &bytes)
{
    if (bytes.isEmpty() || bytes.size() > kMaxInputSize || bytes.startsWith("bplist")
        || !checkXmlPlist(bytes, kMaxDepth, kMaxDictionarySize, nullptr))
        return std::nullopt;
    plist_t root = nullptr;
    {
        const CLocaleScope cLocale;
        plist_from_xml(bytes.constData(), std::uint32_t(bytes.size()), &root);
    }
    // The parse's return code is dropped; root, null from the start, tells whether a tree came
    // out.
    if (!root)
        return std::nullopt;
    const PlistNode tree(root);
    Value value;
    if (!nodeToValue(root, kMaxDepth, value, nullptr))
        return std::nullopt;
    return value;
}

} // namespace corvantis::plist
