#pragma once

#include "document/DocumentModel.h"
#include "model/Topic.h"

#include <QList>
#include <QPointer>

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
    TopicBinding(DocumentModel *model, QList<Step> path) : m_model(model), m_path(std::move(path)) {}

    bool isValid() const { return !m_model.isNull() && !m_path.isEmpty(); }
    DocumentModel *model() const { return m_model; }
    const QList<Step> &path() const { return m_path; }

    // The binding of the child at `index` of this topic, as it is now.
    TopicBinding child(int index, const std::optional<QString> &identifier) const;

    std::optional<Topic> get() const;
    // Replaces the topic with its subtree as one undo step. Returns false
    // (and writes nothing) when the topic is no longer in the tree.
    bool set(const Topic &topic) const;

    // Pure forms over a document value, for commands that build one new value.
    static const Topic *resolve(const Document &document, const QList<Step> &path);
    static bool replace(Document &document, const QList<Step> &path, const Topic &topic);

    // Bindings are not compared by canvas items; equality here is identity of place.
    bool operator==(const TopicBinding &other) const { return m_model == other.m_model && m_path == other.m_path; }

private:
    QPointer<DocumentModel> m_model;
    QList<Step> m_path;
};

} // namespace corvantis
