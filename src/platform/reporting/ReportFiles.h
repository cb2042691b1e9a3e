#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct ProtobufCMessage;

namespace corvantis::reporting {

QByteArray packMessage(const ProtobufCMessage *message);

// The whole file, or nullopt if it is missing, unreadable or larger than maxSize.
std::optional<QByteArray> readSmallFile(const QString &path, qint64 maxSize);

} // namespace corvantis::reporting
