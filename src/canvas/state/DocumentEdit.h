#pragma once

#include "canvas/state/CanvasItem.h"
#include "document/Bindings.h"
#include "document/Document.h"
#include "model/Topic.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace corvantis {

class DocumentModel;

// The new document value that one topic command builds before anything is
// written. Every change of the command goes into one working copy, read and
// written through the same bindings the canvas items carry, and `commit`
// writes it as one undo step, together with the image files the command
// added and those it leaves unused. Without a model there is nothing to read and every write is
// refused.
class DocumentEdit {
public:
    explicit DocumentEdit(DocumentModel *model);

    bool hasDocument() const { return m_document.has_value(); }
    // The working copy; only while hasDocument().
    Document &document() { return *m_document; }

    // The topic the binding reaches in the working copy; nothing for a
    // binding of another model or one whose topic is no longer there.
    std::optional<Topic> topic(const TopicBinding &binding) const;
    // Replaces that topic with its subtree; false, with nothing written, when
    // the binding reaches no topic.
    bool setTopic(const TopicBinding &binding, const Topic &topic);

    // Takes the item's topic out of its parent's current children, found
    // there by identifier (the items may predate earlier changes of the same
    // command). The parent is the first item that bears the item's parent
    // identifier and whose copied children name the item. Gives the topic
    // removed, or nothing when no topic left the tree.
    std::optional<Topic> removeFromParent(const CanvasItem &item, const QList<CanvasItem> &items);

    // Asks `commit` to remove the named image file once the document no
    // longer names it anywhere.
    void releaseImage(const std::optional<QString> &imageName);

    // Stores the bytes as a new image file of the document at once and gives
    // its name, for the topics of the working copy to show; nothing without
    // a resources folder. `commit` makes the file part of the undo step, or
    // takes it out again when the command writes nothing.
    std::optional<QString> addImage(const QByteArray &bytes);

    // Writes the working copy (nothing when it equals the model's value),
    // records the added image files, then removes the released image files
    // that no topic of it names; all of it is one undo step named `undoText`.
    // A commit without added or released images merges into the previous
    // step when both carry the same non-empty merge key.
    void commit(const QString &undoText, const QString &mergeKey = QString());

private:
    DocumentModel *m_model;
    std::optional<Document> m_document;
    QStringList m_releasedImages;
    QList<std::pair<QString, QByteArray>> m_addedImages;
};

} // namespace corvantis
