#include "document/Bindings.h"

#include "document/DocumentModel.h"

namespace corvantis {

namespace {

// The index at which a level holds the topic a step names: the step's own
// index when it still holds the same identifier, else the first topic of the
// level with that identifier. -1 when the topic is not on the level.
int indexOnLevel(const QList<Topic> &level, const TopicBinding::Step &step)
{
    if (step.index >= 0 && step.index < level.size() && level.at(step.index).identifier == step.identifier)
        return step.index;
    if (!step.identifier)
        return -1;
    for (int i = 0; i < level.size(); ++i) {
        if (level.at(i).identifier == step.identifier)
            return i;
    }
    return -1;
}

// The indices at which the topics of the path stand now, or nothing when any
// of them left its level.
std::optional<QList<int>> locate(const Document &document, const QList<TopicBinding::Step> &path)
{
    if (path.isEmpty() || !document.contents || !document.contents->topics)
        return std::nullopt;
    QList<int> indices;
    indices.reserve(path.size());
    const QList<Topic> *level = &*document.contents->topics;
    for (const TopicBinding::Step &step : path) {
        if (!level)
            return std::nullopt;
        const int index = indexOnLevel(*level, step);
        if (index < 0)
            return std::nullopt;
        indices.append(index);
        const Topic &topic = level->at(index);
        level = topic.children ? &*topic.children : nullptr;
    }
    return indices;
}

} // namespace

std::optional<Document> DocumentBinding::get() const
{
    if (!m_model)
        return std::nullopt;
    return m_model->document();
}

void DocumentBinding::set(const Document &document) const
{
    if (m_model)
        m_model->setDocument(document);
}

TopicBinding TopicBinding::child(int index, const std::optional<QString> &identifier) const
{
    QList<Step> path = m_path;
    if (m_model) {
        if (const std::optional<QList<int>> indices = locate(m_model->document(), m_path)) {
            for (int level = 0; level < path.size(); ++level)
                path[level].index = indices->at(level);
        }
    }
    path.append(Step{index, identifier});
    return TopicBinding(m_model, std::move(path));
}

std::optional<Topic> TopicBinding::get() const
{
    if (!m_model)
        return std::nullopt;
    const Topic *topic = resolve(m_model->document(), m_path);
    if (!topic)
        return std::nullopt;
    return *topic;
}

bool TopicBinding::set(const Topic &topic) const
{
    if (!m_model)
        return false;
    Document document = m_model->document();
    if (!replace(document, m_path, topic))
        return false;
    m_model->setDocument(document);
    return true;
}

const Topic *TopicBinding::resolve(const Document &document, const QList<Step> &path)
{
    const std::optional<QList<int>> indices = locate(document, path);
    if (!indices)
        return nullptr;
    const Topic *topic = nullptr;
    const QList<Topic> *level = &*document.contents->topics;
    for (int index : *indices) {
        topic = &level->at(index);
        level = topic->children ? &*topic->children : nullptr;
    }
    return topic;
}

bool TopicBinding::replace(Document &document, const QList<Step> &path, const Topic &topic)
{
    const std::optional<QList<int>> indices = locate(document, path);
    if (!indices)
        return false;
    // Writing through the lists detaches only the lists along the path; every
    // other subtree stays shared with the previous value.
    QList<Topic> *level = &*document.contents->topics;
    for (qsizetype depth = 0; depth + 1 < indices->size(); ++depth)
        level = &*(*level)[indices->at(depth)].children;
    (*level)[indices->last()] = topic;
    return true;
}

} // namespace corvantis
