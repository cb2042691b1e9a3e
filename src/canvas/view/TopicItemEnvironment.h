#pragma once

#include "canvas/state/WindowContext.h"
#include "canvas/view/TopicImage.h"
#include "document/Bindings.h"

#include <QHash>
#include <QMultiHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace corvantis {

class Canvas;
class DocumentModel;
class ResourceManager;
class TopicItem;

// What every topic item of one canvas shares: the window's context, the
// document's image files, and the bookkeeping of which topics have their
// label open for editing.
class TopicItemEnvironment
{
public:
    // `owner` lives as long as the canvas view: deferred work dies with it.
    TopicItemEnvironment(WindowContext *context, QObject *owner);

    WindowContext *context() const { return m_context; }
    Canvas *canvas() const;
    DocumentModel *model() const;
    // The image files of the current document (none for a document without).
    const ResourceManager *resources() const;
    TopicImageCache &imageCache() { return m_imageCache; }

    // Called by items whose frame or reported value may have changed.
    void setFrameChangeHandler(std::function<void()> handler) { m_frameChanged = std::move(handler); }
    void frameChanged() const;
    // Called when an editor opens, so the view can take the keyboard focus.
    void setEditorOpenedHandler(std::function<void()> handler) { m_editorOpened = std::move(handler); }
    void editorOpened() const;

    // A label is edited while the window's label-editing flag is set and its
    // topic is selected.
    bool isEditingLabel(const std::optional<QString> &identifier) const;
    // Re-reads the flag and the selection and opens or closes the editors
    // whose state changed.
    void updateEditing();

    void addItem(TopicItem *item);
    void removeItem(TopicItem *item);
    // How many topic items there are.
    qsizetype itemCount() const { return m_itemCount; }
    // The items whose label is open for editing.
    QList<TopicItem *> editedItems() const;
    // The shown items of the topic with this identifier, in no set order
    // (more than one only in a damaged document).
    QList<TopicItem *> items(const QString &identifier) const { return m_items.values(identifier); }
    // The same, without making a list: for passes over many identifiers.
    template <typename Action>
    void forEachItem(const QString &identifier, Action &&action) const
    {
        for (auto it = m_items.constFind(identifier); it != m_items.cend() && it.key() == identifier; ++it)
            action(it.value());
    }

    // Writes `label` into the topic on the next turn of the event loop, when
    // the topic is still in the document and its label differs. For an edit
    // whose view goes away before editing ends: the typing is kept.
    void commitLabelLater(const TopicBinding &topic, const QString &label) const;
    // From now on nothing is deferred any more (the canvas is going away).
    void stopDeferredWork() { m_owner = nullptr; }

private:
    QPointer<WindowContext> m_context;
    QPointer<QObject> m_owner;
    TopicImageCache m_imageCache;
    std::function<void()> m_frameChanged;
    std::function<void()> m_editorOpened;
    QMultiHash<QString, TopicItem *> m_items;
    qsizetype m_itemCount = 0;
    QSet<QString> m_editing;
};

// Writes the label through the binding when the topic is still there and its
// label is absent or differs. Returns whether it wrote.
bool writeLabel(const TopicBinding &topic, const QString &label);

} // namespace corvantis
