#include "inspector/TopicEdits.h"

#include "canvas/state/DocumentEdit.h"
#include "canvas/state/SelectedTopicsEdit.h"

namespace corvantis {

namespace {

DocumentModel *modelOf(const QList<CanvasItem> &items)
{
    for (const CanvasItem &item : items) {
        if (item.topic.model())
            return item.topic.model();
    }
    return nullptr;
}

} // namespace

void editTopics(const QList<CanvasItem> &items, const QString &undoText, const QString &mergeKey,
                const std::function<void(Topic &topic, const CanvasItem &item)> &change)
{
    changeTopics(
        modelOf(items), items, undoText,
        [&change](const CanvasItem &item, Topic &topic, DocumentEdit &) {
            change(topic, item);
            return true;
        },
        mergeKey);
}

QList<Topic> liveTopics(const QList<CanvasItem> &items)
{
    QList<Topic> topics;
    topics.reserve(items.size());
    for (const CanvasItem &item : items) {
        if (std::optional<Topic> topic = item.topic.get())
            topics.append(std::move(*topic));
    }
    return topics;
}

QString fieldMergeKey(const QString &field, quint64 gesture)
{
    return QStringLiteral("%1#%2").arg(field).arg(gesture);
}

} // namespace corvantis
