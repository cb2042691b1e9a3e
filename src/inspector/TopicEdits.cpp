/*
 * Applies a caller's change to the selected topics through one DocumentEdit, and offers the
 * helpers for reading those topics and for naming the merge key that groups successive edits.
 */
#include "inspector/TopicEdits.h"

#include "canvas/state/DocumentEdit.h"

namespace corvantis {

namespace {

// The first item that still has a model decides which document is edited; null means there is
// nothing to edit.
DocumentModel *modelOf(const QList<CanvasItem> &items)
{
    for (const CanvasItem &item : items) {
        if (item.topic.model())
            return item.topic.model();
    }
    return nullptr;
}

} // namespace

bool editTopics(const QList<CanvasItem> &items, const QString &undoText, const QString &mergeKey,
                const std::function<void(Topic &topic, const CanvasItem &item)> &change)
{
    DocumentModel *model = modelOf(items);
    if (!model)
        return false;
    DocumentEdit edit(model);
    for (const CanvasItem &item : items) {
        std::optional<Topic> topic = edit.topic(item.topic);
        if (!topic)
            continue;
        // The copy lets a topic that the callback left as it was be skipped instead of written
        // back.
        const Topic before = *topic;
        change(*topic, item);
        if (!(*topic == before))
            edit.setTopic(item.topic, *topic);
    }
    const Document previous = model->document();
    edit.commit(undoText, mergeKey);
    return !(model->document() == previous);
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
    // Field "width" in gesture 7 gives "width#7", so gesture 8 gets a different key.
    return QStringLiteral("%1#%2").arg(field).arg(gesture);
}

} // namespace corvantis
