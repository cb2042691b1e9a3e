#include "document/DocumentModel.h"

#include "document/SetDocumentCommand.h"

namespace corvantis {

DocumentModel::DocumentModel(Document document, QObject *parent) : QObject(parent), m_document(std::move(document)) {}

void DocumentModel::setDocument(const Document &document, const QString &undoText, const QString &mergeKey)
{
    if (document == m_document)
        return;
    // The stack applies the new value by running the command's redo.
    m_undoStack.push(new SetDocumentCommand(this, m_document, document, undoText, mergeKey));
}

void DocumentModel::replaceDocument(const Document &document)
{
    m_document = document;
    emit documentChanged();
}

} // namespace corvantis
