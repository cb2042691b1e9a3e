#include "document/SetDocumentCommand.h"

#include "document/DocumentModel.h"

namespace corvantis {

SetDocumentCommand::SetDocumentCommand(DocumentModel *model, Document before, Document after, const QString &text)
    : QUndoCommand(text), m_model(model), m_before(std::move(before)), m_after(std::move(after))
{
}

void SetDocumentCommand::undo()
{
    m_model->replaceDocument(m_before);
}

void SetDocumentCommand::redo()
{
    m_model->replaceDocument(m_after);
}

} // namespace corvantis
