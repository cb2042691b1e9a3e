#pragma once

#include "document/Document.h"

#include <QUndoCommand>

#include <optional>

namespace corvantis {

class DocumentModel;

// One replacement of a model's document value. Both values are kept whole;
// they share every subtree the edit did not touch, so the step stays cheap.
//
// Replacements that carry the same merge key and follow one another on the
// stack become one step (the keystrokes of one label edit, say); a merged
// step that ends where it began is dropped.
class SetDocumentCommand : public QUndoCommand
{
public:
    SetDocumentCommand(DocumentModel *model, Document before, Document after, const QString &text,
                       std::optional<quint64> mergeKey = std::nullopt);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    DocumentModel *m_model;
    Document m_before;
    Document m_after;
    std::optional<quint64> m_mergeKey;
};

} // namespace corvantis
