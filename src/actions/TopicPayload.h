#pragma once

#include "model/Topic.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

namespace corvantis {

// The forms in which topics travel through the clipboard. Everything read
// here may come from another program: data that is too large, damaged, of
// another shape or nested too deep reads as nothing.

// One topic with its subtree as a binary property list; nothing when the
// topic cannot be written, or when the result exceeds
// kMaxPasteboardPayloadSize or the budget of reading it back.
std::optional<QByteArray> encodeTopicPayload(const Topic &topic);
// The topic such data holds, decoded with the model's fallbacks; nothing for
// data over kMaxPasteboardPayloadSize or that is no topic.
std::optional<Topic> decodeTopicPayload(const QByteArray &data);

// Image files by name, as a binary property list of data values; nothing
// when they exceed kMaxPasteboardPayloadSize together.
std::optional<QByteArray> encodeTopicImages(const QMap<QString, QByteArray> &images);
// The files such data holds; empty for anything else. Entries that are no
// data are left out.
QMap<QString, QByteArray> decodeTopicImages(const QByteArray &data);

// The labels of the topic and its subtree, one line each, indented by one
// tab per level below the topic.
QString topicOutlineText(const Topic &topic);

} // namespace corvantis
