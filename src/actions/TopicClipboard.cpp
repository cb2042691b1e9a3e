/*
 * Moves topics between the program and the system clipboard. A write encodes the topic first and
 * touches the clipboard only when that worked, with images and outline text in the same data; a
 * read takes the topic first and then any images beside it. A copied style travels as a whole
 * topic under its own type. Separately, one shared object listens for clipboard changes and
 * signals when the presence of topics or text flips.
 */
#include "actions/TopicClipboard.h"

#include "actions/PasteboardType.h"
#include "actions/TopicPayload.h"
#include "document/ResourceManager.h"
#include "platform/plist/Plist.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSet>

namespace corvantis {

namespace {

// Walks the subtree parent first; the list keeps the order and the set keeps out repeats, so
// topics naming a, b, a give a, b. The depth starts at 1 and the walk goes no deeper than
// plist::kMaxDepth, which bounds the recursion.
void collectImageNames(const Topic &topic, int depth, QStringList &names, QSet<QString> &seen)
{
    if (topic.hasImageName() && !seen.contains(*topic.imageName)) {
        seen.insert(*topic.imageName);
        names.append(*topic.imageName);
    }
    if (!topic.children || depth >= plist::kMaxDepth)
        return;
    for (const Topic &child : *topic.children)
        collectImageNames(child, depth + 1, names, seen);
}

// The files the subtree names, in the order the topics name them, as long
// as they fit the limit together; a file that does not fit is left out.
QMap<QString, QByteArray> imagesOf(const Topic &topic, const ResourceManager *resources)
{
    QMap<QString, QByteArray> images;
    if (!resources)
        return images;
    QStringList names;
    QSet<QString> seen;
    collectImageNames(topic, 1, names, seen);
    qsizetype budget = kMaxPasteboardPayloadSize;
    for (const QString &name : std::as_const(names)) {
        const std::optional<QByteArray> bytes = resources->resourceData(name);
        // Room for the name and the list's own bookkeeping.
        const qsizetype size = bytes ? bytes->size() + name.size() * 2 + 64 : 0;
        if (!bytes || size > budget)
            continue;
        // Only a file that is taken uses up budget, so a small file after one that was too large
        // can still go in. A file of 1000 bytes under a 10-character name costs 1000 + 20 + 64 =
        // 1084.
        budget -= size;
        images.insert(name, *bytes);
    }
    return images;
}

std::optional<QByteArray> clipboardData(const QString &type)
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    const QString format = PasteboardType::format(type);
    if (!mime || !mime->hasFormat(format))
        return std::nullopt;
    return mime->data(format);
}

std::optional<Topic> clipboardTopic(const QString &type)
{
    const std::optional<QByteArray> payload = clipboardData(type);
    return payload ? decodeTopicPayload(*payload) : std::nullopt;
}

// One set of data for the clipboard, holding the topic under the type; none
// when the topic is too large to copy.
QMimeData *mimeDataHolding(const Topic &topic, const QString &type)
{
    const std::optional<QByteArray> payload = encodeTopicPayload(topic);
    if (!payload)
        return nullptr;
    auto *mime = new QMimeData;
    mime->setData(PasteboardType::format(type), *payload);
    return mime;
}

} // namespace

namespace TopicClipboard {

bool writeTopics(const Topic &topic, const ResourceManager *resources)
{
    // One set of data: a later write of text alone would replace the topics.
    QMimeData *mime = mimeDataHolding(topic, PasteboardType::topics());
    if (!mime)
        return false;
    const QMap<QString, QByteArray> images = imagesOf(topic, resources);
    if (!images.isEmpty()) {
        if (const std::optional<QByteArray> carried = encodeTopicImages(images))
            mime->setData(PasteboardType::format(PasteboardType::topicImages()), *carried);
    }
    mime->setText(topicOutlineText(topic));
    // The clipboard takes ownership of the data here, so mime must not be changed or deleted
    // afterwards.
    QGuiApplication::clipboard()->setMimeData(mime);
    return true;
}

std::optional<CopiedTopics> readTopics()
{
    std::optional<Topic> topic = clipboardTopic(PasteboardType::topics());
    if (!topic)
        return std::nullopt;
    CopiedTopics copied{std::move(*topic), {}};
    // Missing or unreadable images leave an empty map; the topic is returned all the same.
    if (const std::optional<QByteArray> carried = clipboardData(PasteboardType::topicImages()))
        copied.images = decodeTopicImages(*carried);
    return copied;
}

bool writeTopicStyle(const Topic &topic)
{
    QMimeData *mime = mimeDataHolding(topic, PasteboardType::topicstyle());
    if (!mime)
        return false;
    QGuiApplication::clipboard()->setMimeData(mime);
    return true;
}

std::optional<Topic> readTopicStyle() { return clipboardTopic(PasteboardType::topicstyle()); }

} // namespace TopicClipboard

ClipboardContents &ClipboardContents::shared()
{
    // Allocated once and never deleted, so no destructor runs at exit. The first call needs the
    // QGuiApplication to exist, since the constructor connects to its clipboard.
    static ClipboardContents *contents = new ClipboardContents;
    return *contents;
}

ClipboardContents::ClipboardContents()
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &ClipboardContents::update);
    // The signal reports only later changes, so what is already on the clipboard is read here.
    update();
}

void ClipboardContents::update()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    const bool holds =
        mime && (mime->hasFormat(PasteboardType::format(PasteboardType::topics())) || mime->hasText());
    if (holds == m_holdsTopicsOrText)
        return;
    // Set before the signal, so that a slot calling holdsTopicsOrText gets the new value.
    m_holdsTopicsOrText = holds;
    emit holdsTopicsOrTextChanged(holds);
}

} // namespace corvantis
