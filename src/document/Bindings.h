#pragma once

#include "document/DocumentModel.h"
#include "model/Topic.h"

#include <QList>
#include <QPointer>
#include <QSharedData>
#include <QVarLengthArray>

#include <optional>

namespace corvantis {

// Reads or replaces the whole document of a model.
class DocumentBinding
{
public:
    DocumentBinding() = default;
    explicit DocumentBinding(DocumentModel *model) : m_model(model) {}

    bool isValid() const { return !m_model.isNull(); }
    DocumentModel *model() const { return m_model; }
    std::optional<Document> get() const;
    // One undo step; does nothing when the model is gone.
    void set(const Document &document) const;

private:
    QPointer<DocumentModel> m_model;
};

// A place in the topic tree of a document: the index at every level from the
// root list down, with the identifier found there when the binding was made.
// Resolving checks each level: when the index no longer holds the same
// identifier, the topic is looked up by identifier among that level's
// topics. A binding whose topic left the tree resolves to nothing, and
// writing through it does nothing.
//
// The steps are held as a chain from the topic up to its root, shared with
// the bindings of the topic's ancestors: a binding made below another costs
// one link, however deep the topic sits.
class TopicBinding
{
public:
    struct Step
    {
        int index = 0;
        std::optional<QString> identifier;
        bool operator==(const Step &) const = default;
    };

    TopicBinding() = default;
    // The place above the root topics: it reaches no topic, and below() it
    // are the roots.
    explicit TopicBinding(DocumentModel *model) : m_model(model) {}
    TopicBinding(DocumentModel *model, const QList<Step> &path);

    bool isValid() const { return !m_model.isNull() && m_link; }
    DocumentModel *model() const { return m_model; }
    // The steps from the root list down, made on every call.
    QList<Step> path() const;
    // The number of steps.
    int depth() const { return m_link ? m_link->depth : 0; }
    // The binding of the parent topic; invalid for a root.
    TopicBinding parent() const;

    // The binding one step below this one, with the step as given.
    TopicBinding below(const Step &step) const;
    // The binding of the child at `index` of this topic, its own steps
    // brought up to where its topics stand now.
    TopicBinding child(int index, const std::optional<QString> &identifier) const;

    std::optional<Topic> get() const;
    // Replaces the topic with its subtree as one undo step. Returns false
    // (and writes nothing) when the topic is no longer in the tree.
    bool set(const Topic &topic) const;

    // Pure forms over a document value, for commands that build one new value.
    const Topic *resolveIn(const Document &document) const;
    bool replaceIn(Document &document, const Topic &topic) const;
    static const Topic *resolve(const Document &document, const QList<Step> &path);
    static bool replace(Document &document, const QList<Step> &path, const Topic &topic);

    // Bindings are not compared by canvas items; equality here is identity of place.
    bool operator==(const TopicBinding &other) const;

private:
    // One step, and the link of the level above it (null at a root).
    struct Link : QSharedData
    {
        Link(QExplicitlySharedDataPointer<const Link> parent, Step step)
            : depth(parent ? parent->depth + 1 : 1), parent(std::move(parent)), step(std::move(step))
        {
        }
        int depth;
        QExplicitlySharedDataPointer<const Link> parent;
        Step step;
    };
    using LinkPointer = QExplicitlySharedDataPointer<const Link>;

    TopicBinding(LinkPointer link, DocumentModel *model) : m_model(model), m_link(std::move(link)) {}
    // The links from the root down.
    using Links = QVarLengthArray<const Link *, 32>;

    static LinkPointer linked(LinkPointer parent, Step step);
    Links links() const;
    // This binding's links, relinked from the first level whose index is not
    // the given one, with the given indices.
    LinkPointer withIndices(const Links &links, const QVarLengthArray<int, 32> &indices) const;

    QPointer<DocumentModel> m_model;
    LinkPointer m_link;
};

} // namespace corvantis
