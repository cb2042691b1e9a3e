#pragma once

#include "document/Document.h"

#include <QObject>
#include <QUndoStack>

namespace corvantis {

// Holds the document value of one open document. Every write through a
// binding replaces the value as one undo step on the document's undo stack;
// unchanged subtrees stay shared between the old and the new value, so the
// snapshots are cheap.
class DocumentModel : public QObject
{
    Q_OBJECT
public:
    explicit DocumentModel(Document document, QObject *parent = nullptr);

    const Document &document() const { return m_document; }

    // Replaces the whole document as one undo step (nothing is recorded when
    // the new value equals the current one). Successive replacements with the
    // same non-empty merge key become one step.
    void setDocument(const Document &document, const QString &undoText = QString(),
                     const QString &mergeKey = QString());

    // Replaces the value without recording an undo step (undo commands, loading).
    void replaceDocument(const Document &document);

    QUndoStack *undoStack() { return &m_undoStack; }

signals:
    // After every change of the value, also through undo and redo.
    void documentChanged();

private:
    Document m_document;
    QUndoStack m_undoStack;
};

} // namespace corvantis
