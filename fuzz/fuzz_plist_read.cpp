// Reads any bytes as a property list. Whatever reads must write in both
// formats, unless too large, and what is written must read back.

#include "platform/plist/Plist.h"

#include <cstdint>
#include <cstdlib>

using namespace corvantis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<plist::Value> value = plist::read(bytes);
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
