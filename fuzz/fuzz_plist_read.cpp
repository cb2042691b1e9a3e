// Reads any bytes as a property list. Whatever reads must write in both
// formats, unless too large, and what is written must read back. XML is read
// by libplist too: where both accept a text they agree, and the reader
// accepts nothing that libplist refuses once the text passed libplist's
// safety check. (The reader refuses a few sloppy forms libplist takes:
// unknown entities, a bare '&', NUL bytes, a nested <plist>.)

#include "platform/plist/Plist.h"
#include "support/LibplistXmlRead.h"
#include "support/XmlPlistCheck.h"

#include <cstdint>
#include <cstdlib>

using namespace corvantis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<plist::Value> value = plist::read(bytes);
    if (!bytes.startsWith("bplist")) {
        const std::optional<plist::Value> libplistValue = plist::readXmlWithLibplist(bytes);
        if (value && libplistValue && !(*value == *libplistValue))
            std::abort();
        if (value && !libplistValue
            && plist::checkXmlPlist(bytes, plist::kMaxDepth, plist::kMaxDictionarySize, nullptr))
            std::abort();
    }
    if (!value)
        return 0;
    for (plist::Format format : {plist::Format::Xml, plist::Format::Binary}) {
        plist::EncodeError error;
        const std::optional<QByteArray> written = plist::write(*value, format, &error);
        if (written ? !plist::read(*written) : !error.tooLarge)
            std::abort();
    }
    return 0;
}
