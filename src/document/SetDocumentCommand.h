#pragma once

#include "document/Document.h"

#include <QUndoCommand>

namespace corvantis {

class DocumentModel;

// One replacement of a model's document value. Both values are kept whole;
// they share every subtree the edit did not touch, so the step stays cheap.
class SetDocumentCommand : public QUndoCommand
{
public:
    SetDocumentCommand(DocumentModel *model, Document before, Document after, const QString &text);

    void undo() override;
    void redo() override;

private:
    DocumentModel *m_model;
    Document m_before;
    Document m_after;
};

} // namespace corvantis
