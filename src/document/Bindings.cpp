/*
 * Finds a topic by its path of steps in a document value, and replaces it there. The links of a
 * binding are laid out from the root down, locate() walks them against the document and notes
 * where each topic stands now, and replaceAt() writes through those indices. Paths given as plain
 * lists take the same route through another step accessor. The setters work on a whole document
 * and hand it to the model, so a path that no longer resolves leaves the model untouched.
 */
#include "document/Bindings.h"

#include "document/DocumentModel.h"

namespace corvantis {

namespace {

using Indices = QVarLengthArray<int, 32>;

// The index at which a level holds the topic a step names: the step's own
// index when it still holds the same identifier, else the first topic of the
// level with that identifier. -1 when the topic is not on the level.
int indexOnLevel(const QList<Topic> &level, const TopicBinding::Step &step)
{
    // The index is tried first, so of two siblings with the same identifier each is found at its
    // own place while neither has moved.
    if (step.index >= 0 && step.index < level.size() && level.at(step.index).identifier == step.identifier)
        return step.index;
    // Two absent identifiers compare equal, so a search here would take the first topic without
    // one.
    if (!step.identifier)
        return -1;
    for (int i = 0; i < level.size(); ++i) {
        if (level.at(i).identifier == step.identifier)
            return i;
    }
    return -1;
}

// The topic the `count` steps reach, filling in the indices at which the
// topics of the path stand now; null when any of them left its level.
template <typename StepAt>
const Topic *locate(const Document &document, qsizetype count, StepAt stepAt, Indices &indices)
{
    if (count == 0 || !document.contents || !document.contents->topics)
        return nullptr;
    indices.reserve(count);
    const QList<Topic> *level = &*document.contents->topics;
    const Topic *topic = nullptr;
    for (qsizetype depth = 0; depth < count; ++depth) {
        if (!level)
            return nullptr;
        const int index = indexOnLevel(*level, stepAt(depth));
        if (index < 0)
            return nullptr;
        indices.append(index);
        topic = &level->at(index);
        level = topic->children ? &*topic->children : nullptr;
    }
    return topic;
}

// Reads the steps of a binding's links from the root down.
template <typename Links>
auto stepsOf(const Links &links)
{
    // The returned function refers to `links`, which has to outlive it.
    return [&links](qsizetype level) -> const TopicBinding::Step & { return links.at(level)->step; };
}

// Writing through the lists detaches only the lists along the path; every
// other subtree stays shared with the previous value.
void replaceAt(Document &document, const Indices &indices, const Topic &topic)
{
    // The indices must come from a successful locate() on this same document, as nothing is
    // checked here. With 1, 0, 2 the loop goes down through 1 and 0, and the topic at 2 is
    // replaced.
    QList<Topic> *level = &*document.contents->topics;
    for (qsizetype depth = 0; depth + 1 < indices.size(); ++depth)
        level = &*(*level)[indices.at(depth)].children;
    (*level)[indices.last()] = topic;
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

TopicBinding::TopicBinding(DocumentModel *model, const QList<Step> &path) : m_model(model)
{
    for (const Step &step : path)
        m_link = linked(m_link, step);
}

TopicBinding::LinkPointer TopicBinding::linked(LinkPointer parent, Step step)
{
    return LinkPointer(new Link(std::move(parent), std::move(step)));
}

TopicBinding::Links TopicBinding::links() const
{
    Links links(depth());
    qsizetype level = links.size();
    // The chain runs from the topic up, so the array is filled from its end. The plain pointers
    // last only as long as something holds the chain, here this binding.
    for (const Link *link = m_link.data(); link; link = link->parent.data())
        links[--level] = link;
    return links;
}

QList<TopicBinding::Step> TopicBinding::path() const
{
    QList<Step> path(depth());
    qsizetype level = path.size();
    for (const Link *link = m_link.data(); link; link = link->parent.data())
        path[--level] = link->step;
    return path;
}

TopicBinding TopicBinding::parent() const
{
    // The parent of a root keeps the model but has no link, so below() on it makes roots again.
    return m_link ? TopicBinding(m_link->parent, m_model.data()) : TopicBinding();
}

TopicBinding TopicBinding::below(const Step &step) const { return TopicBinding(linked(m_link, step), m_model.data()); }

TopicBinding::LinkPointer TopicBinding::withIndices(const Links &links, const Indices &indices) const
{
    // Links above the first stale index stay shared; from there on each is remade, even one with
    // the right index, because its parent link is new. Indices 0, 2, 1 against stored 0, 3, 1 keep
    // the first link and remake two.
    qsizetype first = 0;
    while (first < links.size() && links.at(first)->step.index == indices.at(first))
        ++first;
    if (first == links.size())
        return m_link;
    LinkPointer relinked = links.at(first)->parent;
    for (qsizetype level = first; level < links.size(); ++level)
        relinked = linked(relinked, Step{indices.at(level), links.at(level)->step.identifier});
    return relinked;
}

TopicBinding TopicBinding::child(int index, const std::optional<QString> &identifier) const
{
    LinkPointer parent = m_link;
    if (m_model) {
        const Links links = this->links();
        Indices indices;
        // When the path does not resolve, the stored chain stays as it is. That also covers the
        // place above the roots, where zero steps reach no topic and the child becomes a root.
        if (locate(m_model->document(), links.size(), stepsOf(links), indices))
            parent = withIndices(links, indices);
    }
    return TopicBinding(linked(std::move(parent), Step{index, identifier}), m_model.data());
}

std::optional<Topic> TopicBinding::get() const
{
    if (!m_model)
        return std::nullopt;
    const Topic *topic = resolveIn(m_model->document());
    if (!topic)
        return std::nullopt;
    return *topic;
}

bool TopicBinding::set(const Topic &topic) const
{
    if (!m_model)
        return false;
    Document document = m_model->document();
    if (!replaceIn(document, topic))
        return false;
    m_model->setDocument(document);
    return true;
}

const Topic *TopicBinding::resolveIn(const Document &document) const
{
    const Links links = this->links();
    Indices indices;
    return locate(document, links.size(), stepsOf(links), indices);
}

bool TopicBinding::replaceIn(Document &document, const Topic &topic) const
{
    const Links links = this->links();
    Indices indices;
    // Just the indices are kept: writing may detach the lists, and a pointer found before that
    // could still point into the old shared data.
    if (!locate(document, links.size(), stepsOf(links), indices))
        return false;
    replaceAt(document, indices, topic);
    return true;
}

const Topic *TopicBinding::resolve(const Document &document, const QList<Step> &path)
{
    Indices indices;
    return locate(document, path.size(), [&](qsizetype level) -> const Step & { return path.at(level); }, indices);
}

bool TopicBinding::replace(Document &document, const QList<Step> &path, const Topic &topic)
{
    Indices indices;
    if (!locate(document, path.size(), [&](qsizetype level) -> const Step & { return path.at(level); }, indices))
        return false;
    replaceAt(document, indices, topic);
    return true;
}

bool TopicBinding::operator==(const TopicBinding &other) const
{
    if (m_model != other.m_model || depth() != other.depth())
        return false;
    // Equal depths reach the shared part of the chains, or their ends, together.
    for (const Link *a = m_link.data(), *b = other.m_link.data(); a != b; a = a->parent.data(), b = b->parent.data()) {
        // The stored index counts as well: two bindings that resolve to the same topic differ
        // while one of them holds an older index.
        if (!(a->step == b->step))
            return false;
    }
    return true;
}

} // namespace corvantis
