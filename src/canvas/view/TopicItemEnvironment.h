#pragma once

#include "canvas/state/WindowContext.h"
#include "canvas/view/TopicImage.h"
#include "canvas/view/TopicItemChanges.h"
#include "document/Bindings.h"

#include <QHash>
#include <QMultiHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <unordered_set>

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
    // For the items of a still picture, made once, drawn and never changed:
    // they are not looked up by identifier and their changes are not kept
    // for reports.
    struct StillPicture
    {
    };
    TopicItemEnvironment(WindowContext *context, QObject *owner, StillPicture);

    WindowContext *context() const { return m_context; }
    Canvas *canvas() const;
    DocumentModel *model() const;
    // The image files of the current document (none for a document without).
    const ResourceManager *resources() const;
    TopicImageCache &imageCache() { return m_imageCache; }

    // Called after every change recorded below.
    void setFrameChangeHandler(std::function<void()> handler) { m_frameChanged = std::move(handler); }
    // The item's frame or reported value may have changed; with `subtree`,
    // those of its shown descendants too, or which descendants are shown.
    void itemChanged(TopicItem *item, bool subtree);
    // Every frame may have changed (a new zoom, the content moved, new roots).
    void everythingChanged();
    // What changed since the report, and since the off-screen pass, last looked.
    TopicItemChanges &reportChanges() { return m_reportChanges; }
    TopicItemChanges &screenChanges() { return m_screenChanges; }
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
    // Whether every item bears an identifier no other item bears: then no
    // report of one item can repeat another's, and a report can be mended
    // where it changed.
    bool hasUniqueIdentifiers() const { return m_withoutIdentifier == 0 && m_duplicates == 0; }
    // The items showing an image whose file was not found, which look again
    // after an undo or redo.
    void setImageMissing(TopicItem *item, bool missing);
    QList<TopicItem *> itemsMissingImages() const { return {m_missingImages.cbegin(), m_missingImages.cend()}; }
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
    bool m_stillPicture = false;
    TopicImageCache m_imageCache;
    std::function<void()> m_frameChanged;
    std::function<void()> m_editorOpened;
    QMultiHash<QString, TopicItem *> m_items;
    qsizetype m_itemCount = 0;
    qsizetype m_withoutIdentifier = 0;
    // Items whose identifier an item made before them already bore.
    qsizetype m_duplicates = 0;
    TopicItemChanges m_reportChanges;
    TopicItemChanges m_screenChanges;
    std::unordered_set<TopicItem *> m_missingImages;
    QSet<QString> m_editing;
};

// Writes the label through the binding when the topic is still there and its
// label is absent or differs. Returns whether it wrote.
bool writeLabel(const TopicBinding &topic, const QString &label);

} // namespace corvantis
