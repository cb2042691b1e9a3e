/*
 * Packs protobuf messages into byte arrays and reads files up to a size limit.
 */
#include "platform/reporting/ReportFiles.h"

#include <protobuf-c/protobuf-c.h>

#include <QFile>

namespace corvantis::reporting {

QByteArray packMessage(const ProtobufCMessage *message)
{
    // The pack call takes no buffer size, so the array must have exactly the computed length
    // beforehand.
    QByteArray bytes(qsizetype(protobuf_c_message_get_packed_size(message)), Qt::Uninitialized);
    protobuf_c_message_pack(message, reinterpret_cast<uint8_t *>(bytes.data()));
    return bytes;
}

std::optional<QByteArray> readSmallFile(const QString &path, qint64 maxSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxSize)
        return std::nullopt;
    // One byte extra reveals a file that grew after its size was checked.
    QByteArray bytes = file.read(maxSize + 1);
    if (bytes.size() > maxSize || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace corvantis::reporting
