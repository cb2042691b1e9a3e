#include "canvas/state/Canvas.h"

#include "canvas/state/CanvasItemQueries.h"

#include <utility>

namespace corvantis {

namespace {

constexpr int kSettleIntervalMs = 300;

void setUpDebounce(QTimer &timer)
{
    timer.setSingleShot(true);
    timer.setInterval(kSettleIntervalMs);
    timer.setTimerType(Qt::PreciseTimer);
}

} // namespace

Canvas::Canvas(QObject *parent) : QObject(parent)
{
    // The timers are members: destroying the canvas stops them, so nothing
    // waiting in a debounce is delivered afterwards.
    setUpDebounce(m_selectionTimer);
    setUpDebounce(m_itemsTimer);
    setUpDebounce(m_countTimer);
    connect(&m_selectionTimer, &QTimer::timeout, this, &Canvas::deliverSelection);
    connect(&m_itemsTimer, &QTimer::timeout, this, &Canvas::deliverSelectedItems);
    connect(&m_countTimer, &QTimer::timeout, this, &Canvas::debouncedContentSizeNeedsUpdate);
}

void Canvas::setSelection(const QSet<QString> &selection)
{
    m_selection = selection;
    emit selectionChanged(m_selection);
    selectionAssigned();
}

void Canvas::setItems(const QList<CanvasItem> &items)
{
    holdWaitingItems();
    m_items = items;
    m_changedRuns.reset();
    itemsReplaced();
}

void Canvas::replaceItems(const QList<CanvasItemRun> &runs)
{
    holdWaitingItems();
    applyRuns(m_items, runs);
    m_changedRuns = runs;
    itemsReplaced();
}

void Canvas::itemsReplaced()
{
    ++m_itemsRevision;
    m_itemIndex.reset();
    emit itemsChanged(m_items);
    itemsStateAssigned();
    if (m_numberOfItems != m_items.size())
        setNumberOfItems(m_items.size());
}

const CanvasItemIndex &Canvas::itemIndex() const
{
    if (!m_itemIndex)
        m_itemIndex.emplace(m_items);
    return *m_itemIndex;
}

void Canvas::setNumberOfItems(qsizetype numberOfItems)
{
    m_numberOfItems = numberOfItems;
    emit numberOfItemsChanged(m_numberOfItems);
    countStateAssigned();
}

void Canvas::setDragging(bool dragging)
{
    m_isDragging = dragging;
    emit isDraggingChanged(m_isDragging);
    itemsStateAssigned();
    countStateAssigned();
}

void Canvas::setResizing(bool resizing)
{
    m_isResizing = resizing;
    emit isResizingChanged(m_isResizing);
    itemsStateAssigned();
    countStateAssigned();
}

void Canvas::setEditing(bool editing)
{
    m_isEditing = editing;
    emit isEditingChanged(m_isEditing);
    itemsStateAssigned();
    countStateAssigned();
}

void Canvas::setBounds(const QRectF &bounds)
{
    m_bounds = bounds;
    emit boundsChanged(m_bounds);
}

void Canvas::setContentSize(const QSizeF &contentSize)
{
    m_contentSize = contentSize;
    emit contentSizeChanged(m_contentSize);
}

// The list waiting in the debounce is the current one until a busy state
// changes the current one; only then is it kept apart (a list shared with the
// canvas's would be copied whole on the next change).
void Canvas::holdWaitingItems()
{
    if (isBusy() && m_itemsTimer.isActive() && !m_heldItems)
        m_heldItems = m_items;
}

// Selection changes settle also while the canvas is busy.
void Canvas::selectionAssigned()
{
    m_pendingSelection = m_selection;
    m_selectionTimer.start();
}

// A busy state is dropped before the debounce: it neither restarts nor stops
// the wait of a list that passed before it.
void Canvas::itemsStateAssigned()
{
    if (isBusy())
        return;
    m_heldItems.reset();
    m_itemsTimer.start();
}

void Canvas::countStateAssigned()
{
    if (isBusy() || m_numberOfItems < 1)
        return;
    m_countTimer.start();
}

void Canvas::deliverSelection()
{
    m_debouncedSelection = m_pendingSelection;
    emit debouncedSelectionChanged(m_debouncedSelection);
    m_debouncedSelectedItems = selectedItems(m_debouncedSelection, m_items);
    emit debouncedSelectedItemsChanged(m_debouncedSelectedItems);
}

void Canvas::deliverSelectedItems()
{
    const QList<CanvasItem> settledItems = m_heldItems ? *std::exchange(m_heldItems, std::nullopt) : m_items;
    m_debouncedSelectedItems = selectedItems(m_selection, settledItems);
    emit debouncedSelectedItemsChanged(m_debouncedSelectedItems);
}

} // namespace corvantis
