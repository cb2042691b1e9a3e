/*
 * Swaps a model between two whole document values. QUndoStack runs a pushed step's redo before
 * offering it for merging, so mergeWith only updates the stored values and leaves the model alone.
 */
#include "document/SetDocumentCommand.h"

#include "document/DocumentModel.h"

namespace corvantis {

namespace {
// The one id of every mergeable replacement; the keys tell them apart.
constexpr int kMergeableId = 0x5e7d0c;
} // namespace

SetDocumentCommand::SetDocumentCommand(DocumentModel *model, Document before, Document after, const QString &text,
                                       const QString &mergeKey)
    : QUndoCommand(text), m_model(model), m_before(std::move(before)), m_after(std::move(after)),
      m_mergeKey(mergeKey)
{
}

int SetDocumentCommand::id() const
{
    // An id of -1 keeps QUndoStack from trying to merge the step.
    return m_mergeKey.isEmpty() ? -1 : kMergeableId;
}

bool SetDocumentCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const SetDocumentCommand *>(other);
    if (next->m_model != m_model || next->m_mergeKey != m_mergeKey)
        return false;
    m_after = next->m_after;
    // m_before stays as it was: a step from 1 to 2 merged with one from 2 to 1 runs from 1 to 1,
    // and is dropped.
    setObsolete(m_after == m_before);
    return true;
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
