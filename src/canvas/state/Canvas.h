#pragma once

#include "canvas/state/CanvasItem.h"
#include "canvas/state/CanvasItemIndex.h"
#include "canvas/state/ListRuns.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace corvantis {

// A run of the canvas's items replaced by new ones.
using CanvasItemRun = ListRun<CanvasItem>;

// The live state of one document window's canvas: the selected topic
// identifiers, every topic on the canvas with its frame, the busy flags of a
// drag, a resize and a label edit, and the extent of the content.
//
// Every setter announces every assignment through its change signal, with
// the new value, even when the value equals the stored one; the value is
// stored before the signal goes out.
//
// Three settled outputs follow the raw fields, each 300 ms after the last
// relevant change (a change restarts the wait, and the newest value goes on):
// - the selection, followed at once by its selected items; selection changes
//   count also while the canvas is busy;
// - the selected items again after the item list changes, counting only
//   states reached while nothing is dragged, resized or edited (a busy state
//   is dropped, not held back; ending it is itself a change);
// - a bare signal that the content size needs recomputing after the item
//   count changes, counting only states with at least one item and nothing
//   busy.
// Only changes made after construction travel; destroying the canvas cancels
// any delivery still waiting.
class Canvas : public QObject
{
    Q_OBJECT
public:
    explicit Canvas(QObject *parent = nullptr);

    const QSet<QString> &selection() const { return m_selection; }
    void setSelection(const QSet<QString> &selection);

    // In canvas order: the order in which the views report them.
    const QList<CanvasItem> &items() const { return m_items; }
    // Stores the list, then the count when it differs from the stored count.
    void setItems(const QList<CanvasItem> &items);
    // The same for a list that differs from the stored one only in the runs,
    // which are applied in turn: its listeners may mend what they made from
    // the list where it changed (see changedRuns).
    void replaceItems(const QList<CanvasItemRun> &runs);
    // The runs that made the current list from the one before, when it came
    // through replaceItems; null when it was set whole.
    const QList<CanvasItemRun> *changedRuns() const { return m_changedRuns ? &*m_changedRuns : nullptr; }
    // Counts every new list; a holder of a revision knows the list it saw
    // is still the current one while the number stays.
    quint64 itemsRevision() const { return m_itemsRevision; }
    // The identifier index of items(), made on first use after each change.
    const CanvasItemIndex &itemIndex() const;

    // Written only by setItems, and only when the count changes.
    qsizetype numberOfItems() const { return m_numberOfItems; }

    bool isDragging() const { return m_isDragging; }
    void setDragging(bool dragging);
    bool isResizing() const { return m_isResizing; }
    void setResizing(bool resizing);
    bool isEditing() const { return m_isEditing; }
    void setEditing(bool editing);

    // Written and read by the canvas size computation.
    QRectF bounds() const { return m_bounds; }
    void setBounds(const QRectF &bounds);
    QSizeF contentSize() const { return m_contentSize; }
    void setContentSize(const QSizeF &contentSize);

    // The latest settled values (empty until the first delivery).
    const QSet<QString> &debouncedSelection() const { return m_debouncedSelection; }
    const QList<CanvasItem> &debouncedSelectedItems() const { return m_debouncedSelectedItems; }

signals:
    void selectionChanged(const QSet<QString> &selection);
    void itemsChanged(const QList<CanvasItem> &items);
    void numberOfItemsChanged(qsizetype numberOfItems);
    void isDraggingChanged(bool dragging);
    void isResizingChanged(bool resizing);
    void isEditingChanged(bool editing);
    void boundsChanged(const QRectF &bounds);
    void contentSizeChanged(const QSizeF &contentSize);

    void debouncedSelectionChanged(const QSet<QString> &selection);
    void debouncedSelectedItemsChanged(const QList<CanvasItem> &selectedItems);
    void debouncedContentSizeNeedsUpdate();

private:
    bool isBusy() const { return m_isDragging || m_isResizing || m_isEditing; }
    void setNumberOfItems(qsizetype numberOfItems);

    // The pipelines' inputs: each is called after the assignment it follows.
    void selectionAssigned();
    void itemsStateAssigned();
    void countStateAssigned();

    void deliverSelection();
    void deliverSelectedItems();

    QSet<QString> m_selection;
    void holdWaitingItems();
    void itemsReplaced();

    QList<CanvasItem> m_items;
    std::optional<QList<CanvasItemRun>> m_changedRuns;
    quint64 m_itemsRevision = 0;
    mutable std::optional<CanvasItemIndex> m_itemIndex;
    qsizetype m_numberOfItems = 0;
    bool m_isDragging = false;
    bool m_isResizing = false;
    bool m_isEditing = false;
    QRectF m_bounds;
    QSizeF m_contentSize{0, 0};

    QSet<QString> m_debouncedSelection;
    QList<CanvasItem> m_debouncedSelectedItems;

    // The values waiting in each debounce; the item list only once the
    // current one moved past it.
    QSet<QString> m_pendingSelection;
    std::optional<QList<CanvasItem>> m_heldItems;

    QTimer m_selectionTimer;
    QTimer m_itemsTimer;
    QTimer m_countTimer;
};

} // namespace corvantis
