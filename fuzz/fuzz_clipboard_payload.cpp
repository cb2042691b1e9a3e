// Decodes any bytes as the topics another program put on the clipboard. A
// topic that decodes must travel again: whenever it encodes, the payload
// decodes.

#include "actions/TopicPayload.h"

#include <cstdint>
#include <cstdlib>

using namespace corvantis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<Topic> topic = decodeTopicPayload(bytes);
    decodeTopicImages(bytes);
    if (!topic)
        return 0;
    const std::optional<QByteArray> payload = encodeTopicPayload(*topic);
    if (payload && !decodeTopicPayload(*payload))
        std::abort();
    return 0;
}
