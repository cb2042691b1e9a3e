#include "canvas/state/DocumentEdit.h"

#include "canvas/state/CanvasItemQueries.h"
#include "document/DocumentModel.h"
#include "document/ResourceFileCommand.h"
#include "document/ResourceManager.h"
#include "platform/plist/Plist.h"

#include <QSet>
#include <QUndoStack>

namespace corvantis {

namespace {

void collectImageNames(const QList<Topic> &topics, int depth, QSet<QString> &names)
{
    for (const Topic &topic : topics) {
        if (topic.imageName)
            names.insert(*topic.imageName);
        if (topic.children && depth < plist::kMaxDepth)
            collectImageNames(*topic.children, depth + 1, names);
    }
}

QSet<QString> imageNamesInUse(const Document &document)
{
    QSet<QString> names;
    if (document.contents && document.contents->topics)
        collectImageNames(*document.contents->topics, 1, names);
    return names;
}

} // namespace

DocumentEdit::DocumentEdit(DocumentModel *model) : m_model(model)
{
    if (m_model)
        m_document = m_model->document();
}

std::optional<Topic> DocumentEdit::topic(const TopicBinding &binding) const
{
    if (!m_document || binding.model() != m_model)
        return std::nullopt;
    const Topic *found = binding.resolveIn(*m_document);
    if (!found)
        return std::nullopt;
    return *found;
}

bool DocumentEdit::setTopic(const TopicBinding &binding, const Topic &topic)
{
    if (!m_document || binding.model() != m_model)
        return false;
    return binding.replaceIn(*m_document, topic);
}

std::optional<Topic> DocumentEdit::removeFromParent(const CanvasItem &item, const QList<CanvasItem> &items)
{
    const std::optional<CanvasItem> parent = parentListingItem(item, items);
    if (!parent)
        return std::nullopt;
    std::optional<Topic> live = topic(parent->topic);
    if (!live || !live->children)
        return std::nullopt;
    std::optional<Topic> removed = takeTopic(*live->children, item.proxy->identifier());
    if (!removed)
        return std::nullopt;
    setTopic(parent->topic, *live);
    return removed;
}

void DocumentEdit::releaseImage(const std::optional<QString> &imageName)
{
    if (imageName && !m_releasedImages.contains(*imageName))
        m_releasedImages.append(*imageName);
}

std::optional<QString> DocumentEdit::addImage(const QByteArray &bytes)
{
    if (!m_document || !m_document->resourceManager)
        return std::nullopt;
    const std::optional<QString> name = m_document->resourceManager->addResource(bytes);
    if (name)
        m_addedImages.append({*name, bytes});
    return name;
}

void DocumentEdit::commit(const QString &undoText, const QString &mergeKey)
{
    if (!m_model || !m_document)
        return;
    QStringList unusedImages;
    if (!m_releasedImages.isEmpty() && m_document->resourceManager) {
        // One image file may be shown by several topics (an import gives
        // every selected topic the same file): it goes only with the last.
        const QSet<QString> inUse = imageNamesInUse(*m_document);
        for (const QString &name : std::as_const(m_releasedImages)) {
            if (!inUse.contains(name))
                unusedImages.append(name);
        }
    }

    const bool documentChanges = !(*m_document == m_model->document());
    if (!documentChanges) {
        // No topic shows the files added for the command.
        for (const auto &[name, bytes] : std::as_const(m_addedImages))
            m_document->resourceManager->removeResource(name);
        m_addedImages.clear();
    }
    QUndoStack *undoStack = m_model->undoStack();
    // A macro is opened only when it will hold the document step and more:
    // an empty macro would still be an undo step that does nothing.
    const bool macro = documentChanges && (!unusedImages.isEmpty() || !m_addedImages.isEmpty());
    if (macro)
        undoStack->beginMacro(undoText);
    if (documentChanges)
        m_model->setDocument(*m_document, undoText, macro ? QString() : mergeKey);
    // Recorded after the topics that show them, so that undo takes the
    // topics away first.
    for (const auto &[name, bytes] : std::as_const(m_addedImages))
        undoStack->push(new ResourceFileCommand(m_document->resourceManager->folder(),
                                                ResourceFileCommand::Change::added, name, bytes));
    // The files go after the topics that showed them, so that undo puts the
    // files back before the topics return.
    for (const QString &name : std::as_const(unusedImages))
        m_document->resourceManager->removeResource(name, undoStack);
    if (macro)
        undoStack->endMacro();
}

} // namespace corvantis
