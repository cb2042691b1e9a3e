#pragma once

#include "document/Document.h"

#include <QUndoCommand>

namespace corvantis {

class DocumentModel;

// One replacement of a model's document value. Both values are kept whole;
// they share every subtree the edit did not touch, so the step stays cheap.
//
// Replacements given the same non-empty merge key, one right after the
// other, become one step (the values of one held stepper or one colour
// dialog); a merged step that ends where it began is dropped.
class SetDocumentCommand : public QUndoCommand
{
public:
    SetDocumentCommand(DocumentModel *model, Document before, Document after, const QString &text,
                       const QString &mergeKey = QString());

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    DocumentModel *m_model;
    Document m_before;
    Document m_after;
    QString m_mergeKey;
};

} // namespace corvantis
