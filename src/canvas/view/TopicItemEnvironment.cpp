/*
 * Indexes live topic items by identifier and passes changes in them on to the view. Items enter
 * through addItem and leave through removeItem, which must mirror each other for the counters to
 * stay right. Reported changes go into two separate logs before the frame handler runs, while
 * updateEditing compares the wanted set of edited identifiers with the stored one and tells just
 * the affected items. In still-picture mode the index and both logs stay empty.
 */
#include "canvas/view/TopicItemEnvironment.h"

#include "canvas/state/Canvas.h"
#include "canvas/view/TopicItem.h"
#include "document/DocumentModel.h"
#include "canvas/state/WindowContext.h"

#include <QTimer>

namespace corvantis {

TopicItemEnvironment::TopicItemEnvironment(WindowContext *context, QObject *owner) : m_context(context), m_owner(owner) {}

TopicItemEnvironment::TopicItemEnvironment(WindowContext *context, QObject *owner, StillPicture)
    : m_context(context), m_owner(owner), m_stillPicture(true)
{
}

Canvas *TopicItemEnvironment::canvas() const { return m_context ? m_context->canvas() : nullptr; }

DocumentModel *TopicItemEnvironment::model() const { return m_context ? m_context->documentModel() : nullptr; }

const ResourceManager *TopicItemEnvironment::resources() const
{
    const DocumentModel *documentModel = model();
    return documentModel ? documentModel->document().resourceManager.get() : nullptr;
}

void TopicItemEnvironment::itemChanged(TopicItem *item, bool subtree)
{
    if (m_stillPicture)
        return;
    // Each log is cleared by its own reader, so the entry goes into both: clearing one must not
    // lose the change for the other.
    m_reportChanges.add(item, subtree);
    m_screenChanges.add(item, subtree);
    if (m_frameChanged)
        m_frameChanged();
}

void TopicItemEnvironment::everythingChanged()
{
    if (m_stillPicture)
        return;
    m_reportChanges.addEverything();
    m_screenChanges.addEverything();
    if (m_frameChanged)
        m_frameChanged();
}

void TopicItemEnvironment::setImageMissing(TopicItem *item, bool missing)
{
    if (missing)
        m_missingImages.insert(item);
    else
        m_missingImages.erase(item);
}

void TopicItemEnvironment::editorOpened() const
{
    if (m_editorOpened)
        m_editorOpened();
}

bool TopicItemEnvironment::isEditingLabel(const std::optional<QString> &identifier) const
{
    return identifier && m_editing.contains(*identifier);
}

void TopicItemEnvironment::updateEditing()
{
    QSet<QString> editing;
    // The selection matters only while the flag is set.
    if (m_context && m_context->flag(WindowContext::Flag::EditTopicLabel) && canvas())
        editing = canvas()->selection();
    if (editing == m_editing)
        return;
    // Collects items whose identifier is in just one of the two sets: going from {a, b} to {b, c}
    // gathers those of c, then of a, and leaves b alone.
    QList<QPointer<TopicItem>> changed;
    for (const QString &identifier : editing) {
        if (!m_editing.contains(identifier)) {
            for (auto it = m_items.find(identifier); it != m_items.end() && it.key() == identifier; ++it)
                changed.append(it.value());
        }
    }
    for (const QString &identifier : std::as_const(m_editing)) {
        if (!editing.contains(identifier)) {
            for (auto it = m_items.find(identifier); it != m_items.end() && it.key() == identifier; ++it)
                changed.append(it.value());
        }
    }
    // Stored before any item is told, because isEditingLabel below reads m_editing, and a nested
    // call must find the new set.
    m_editing = editing;
    // Ending an edit writes the label into the document, which updates the
    // items; each item is looked at through a guard.
    for (const QPointer<TopicItem> &item : std::as_const(changed)) {
        if (item)
            item->setEditingLabel(isEditingLabel(item->topic().identifier));
    }
}

QList<TopicItem *> TopicItemEnvironment::editedItems() const
{
    QList<TopicItem *> edited;
    for (const QString &identifier : m_editing) {
        for (TopicItem *item : items(identifier)) {
            // The set alone is not enough: while updateEditing is still going through its items,
            // some have not switched yet.
            if (item->isEditingLabel())
                edited.append(item);
        }
    }
    return edited;
}

void TopicItemEnvironment::addItem(TopicItem *item)
{
    ++m_itemCount;
    if (m_stillPicture)
        return;
    const std::optional<QString> &identifier = item->topic().identifier;
    if (!identifier) {
        ++m_withoutIdentifier;
        return;
    }
    // Counts the items beyond the first for an identifier: three items bearing "a" give 2.
    // removeItem takes one off while another bearer remains, so the last one leaves 0.
    if (m_items.contains(*identifier))
        ++m_duplicates;
    m_items.insert(*identifier, item);
}

void TopicItemEnvironment::removeItem(TopicItem *item)
{
    --m_itemCount;
    m_missingImages.erase(item);
    if (m_stillPicture)
        return;
    m_reportChanges.forget(item);
    m_screenChanges.forget(item);
    // The item must still bear the identifier it was added under, or its entry stays in the index
    // and the counts drift.
    const std::optional<QString> &identifier = item->topic().identifier;
    if (!identifier) {
        --m_withoutIdentifier;
        return;
    }
    m_items.remove(*identifier, item);
    if (m_items.contains(*identifier))
        --m_duplicates;
}

void TopicItemEnvironment::commitLabelLater(const TopicBinding &topic, const QString &label) const
{
    if (!m_owner)
        return;
    // The lambda holds copies and not `this`, so it can run after the environment is gone; Qt
    // drops it if the owner dies first.
    QTimer::singleShot(0, m_owner, [topic, label] { writeLabel(topic, label); });
}

bool writeLabel(const TopicBinding &topic, const QString &label)
{
    std::optional<Topic> value = topic.get();
    if (!value || value->label == label)
        return false;
    value->label = label;
    return topic.set(*value);
}

} // namespace corvantis
