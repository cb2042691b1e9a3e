/*
 * Turns topics and their images into binary property lists and back, and a subtree into indented
 * text. Both encoders end in writeBinary and both decoders begin with readBounded, so the same
 * size limit holds in both directions. Failure comes back as an empty optional or map.
 */
#include "actions/TopicPayload.h"

#include "actions/PasteboardType.h"
#include "platform/plist/Plist.h"

#include <QStringList>

namespace corvantis {

namespace {

std::optional<QByteArray> writeBinary(const plist::Value &value)
{
    std::optional<QByteArray> data = plist::write(value, plist::Format::Binary);
    // What the paste would refuse is not copied.
    if (!data || !plist::binaryReadsWithin(*data, kMaxPasteboardPayloadSize))
        return std::nullopt;
    return data;
}

std::optional<plist::Value> readBounded(const QByteArray &data)
{
    // The raw size is checked before any parsing, and empty data counts as no value.
    if (data.isEmpty() || data.size() > kMaxPasteboardPayloadSize)
        return std::nullopt;
    return plist::read(data, nullptr, kMaxPasteboardPayloadSize);
}

// Adds the parent before its children, one entry per topic, with no text after the tabs when the
// label is missing. A topic A with child B, whose child is C, gives A, then one tab and B, then
// two tabs and C. Depth starts at 0, so testing depth + 1 allows plist::kMaxDepth levels.
void appendOutline(const Topic &topic, int depth, QStringList &lines)
{
    lines.append(QString(depth, QLatin1Char('\t')) + topic.label.value_or(QString()));
    if (!topic.children || depth + 1 >= plist::kMaxDepth)
        return;
    for (const Topic &child : *topic.children)
        appendOutline(child, depth + 1, lines);
}

} // namespace

std::optional<QByteArray> encodeTopicPayload(const Topic &topic) { return writeBinary(topic.toPlist()); }

std::optional<Topic> decodeTopicPayload(const QByteArray &data)
{
    const std::optional<plist::Value> value = readBounded(data);
    if (!value)
        return std::nullopt;
    return Topic::fromPlist(*value);
}

std::optional<QByteArray> encodeTopicImages(const QMap<QString, QByteArray> &images)
{
    plist::Dictionary dict;
    dict.reserve(images.size());
    for (auto it = images.cbegin(); it != images.cend(); ++it)
        dict.insert(it.key(), plist::Value(it.value()));
    return writeBinary(plist::Value(std::move(dict)));
}

QMap<QString, QByteArray> decodeTopicImages(const QByteArray &data)
{
    QMap<QString, QByteArray> images;
    const std::optional<plist::Value> value = readBounded(data);
    const plist::Dictionary *dict = value ? value->asDictionary() : nullptr;
    if (!dict)
        return images;
    for (const auto &[name, entry] : dict->entries()) {
        if (const QByteArray *bytes = entry.asData())
            images.insert(name, *bytes);
    }
    return images;
}

QString topicOutlineText(const Topic &topic)
{
    QStringList lines;
    appendOutline(topic, 0, lines);
    return lines.join(QLatin1Char('\n'));
}

} // namespace corvantis
