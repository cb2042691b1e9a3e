#include "document/SetDocumentCommand.h"

#include "document/DocumentModel.h"

namespace corvantis {

namespace {

// The one command id of mergeable replacements; the merge key tells edits apart.
constexpr int kMergeableId = 0x434f5256;

} // namespace

SetDocumentCommand::SetDocumentCommand(DocumentModel *model, Document before, Document after, const QString &text,
                                       std::optional<quint64> mergeKey)
    : QUndoCommand(text), m_model(model), m_before(std::move(before)), m_after(std::move(after)), m_mergeKey(mergeKey)
{
}

int SetDocumentCommand::id() const
{
    return m_mergeKey ? kMergeableId : -1;
}

bool SetDocumentCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = dynamic_cast<const SetDocumentCommand *>(other);
    if (!next || !m_mergeKey || next->m_mergeKey != m_mergeKey || next->m_model != m_model)
        return false;
    m_after = next->m_after;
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
