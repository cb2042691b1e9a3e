#include "canvas/view/BranchItem.h"

#include "canvas/view/PaintScale.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace corvantis {

namespace {

// Behind the topics, whose root lies at 0.
constexpr double kBranchLayerZ = -1;
// The parent of an entry whose parent a run took away, to be looked up again.
constexpr qsizetype kParentGone = -2;
// A branch larger than this across, in scene units, is stroked only where it
// comes near the visible area.
constexpr double kLargestWholeBranch = 4096;
// A branch less wide and tall than this on screen is drawn as a straight line
// between its ends, with no line of its own to make and keep.
constexpr double kSmallestShapedBranchPixels = 6;

// `once`: the path is drawn this one time. The paint engine keeps what it
// makes of a path with the path, kilobytes each, which saves making it again
// at the next paint; a copy is drawn instead, which keeps nothing.
void drawBranch(QPainter *painter, const BranchDrawing &drawing, const QRectF &visible, double margin, bool once)
{
    const QRectF bounds = drawing.path.controlPointRect();
    if (std::max(bounds.width(), bounds.height()) <= kLargestWholeBranch || visible.contains(bounds)) {
        painter->setPen(drawing.pen);
        if (once) {
            QPainterPath copy;
            copy.addPath(drawing.path);
            painter->drawPath(copy);
        } else {
            painter->drawPath(drawing.path);
        }
        return;
    }
    for (const PathStretch &stretch : stretchesNear(drawing.path, visible, margin)) {
        QPen pen = drawing.pen;
        // A pen measures its dash offset in pen widths.
        if (pen.style() != Qt::SolidLine)
            pen.setDashOffset(pen.dashOffset() + stretch.lengthBefore / pen.widthF());
        painter->setPen(pen);
        painter->drawPath(stretch.path);
    }
}

void drawStraightBranch(QPainter *painter, const BranchInput &input, double zoom)
{
    if (const std::optional<QPen> pen = branchPen(input.branch, zoom)) {
        const BranchEnds ends = branchEnds(input);
        painter->setPen(*pen);
        painter->drawLine(QLineF(ends.start, ends.end));
    }
}

} // namespace

BranchItem::BranchItem(QGraphicsItem *parent) : QGraphicsItem(parent)
{
    setZValue(kBranchLayerZ);
    // Painting looks only at the branches in the exposed part.
    setFlag(ItemUsesExtendedStyleOption);
}

void BranchItem::setItems(const QList<CanvasItem> &items)
{
    const QList<CanvasItem> previous = std::exchange(m_items, items);
    rebuild(previous);
}

void BranchItem::replaceItems(const QList<CanvasItemRun> &runs)
{
    if (!m_unique || !runsGoBackwards(runs)) {
        const QList<CanvasItem> previous = m_items;
        applyRuns(m_items, runs);
        rebuild(previous);
        return;
    }
    // A list of its own, so that neither this one nor the canvas's is copied
    // whole for a run.
    applyRuns(m_items, runs);
    QRectF dirty;
    takeInRuns(runs, dirty);
    if (!m_unique || m_entries.size() != m_items.size()) {
        // Every branch is made again.
        update(m_bounds);
        m_entries.clear();
        indexItems();
        rebuild({});
        return;
    }

    // 2: the item is new, and so are its children's branches; 1: only its
    // own branch changes.
    QList<quint8> changes(m_entries.size(), 0);
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        Entry &entry = m_entries[i];
        if (entry.fresh) {
            entry.parent = parentIndex(m_items.at(i));
            changes[i] = 2;
        } else if (entry.parent == kParentGone) {
            entry.parent = parentIndex(m_items.at(i));
            // Its children's branches start elsewhere once it has no parent.
            changes[i] = entry.parent < 0 ? 2 : 1;
        } else if (entry.parent < 0 && !countsAsFloating(m_items.at(i))) {
            // A parent it names may have come with a run.
            entry.parent = parentIndex(m_items.at(i));
            if (entry.parent >= 0)
                changes[i] = 2;
        }
    }
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const qsizetype parent = m_entries.at(i).parent;
        if (parent >= 0 && changes.at(parent) == 2)
            changes[i] = std::max<quint8>(changes.at(i), 1);
    }
    QRectF bounds;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        Entry &entry = m_entries[i];
        if (changes.at(i)) {
            if (!entry.fresh)
                dirty = dirty.united(boundsAtZoom(entry));
            entry.fresh = false;
            remake(i);
            dirty = dirty.united(boundsAtZoom(entry));
        }
        bounds = bounds.united(boundsAtZoom(entry));
    }
    setBounds(bounds);
    if (!dirty.isNull())
        update(dirty);
}

void BranchItem::takeInRuns(const QList<CanvasItemRun> &runs, QRectF &dirty)
{
    // Where each entry went; kParentGone for those the runs replaced.
    QList<qsizetype> moved(m_entries.size(), kParentGone);
    QList<Entry> entries;
    entries.reserve(m_items.size());
    QList<std::pair<QString, qsizetype>> added;
    qsizetype at = 0;
    const auto keepUntil = [&](qsizetype end) {
        for (; at < end; ++at) {
            moved[at] = entries.size();
            entries.append(std::move(m_entries[at]));
        }
    };
    for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
        keepUntil(run->start);
        for (; at < run->start + run->replaced; ++at)
            dirty = dirty.united(boundsAtZoom(m_entries.at(at)));
        for (const CanvasItem &item : run->items) {
            if (const std::optional<QString> &identifier = item.proxy->identifier())
                added.append({*identifier, entries.size()});
            else
                m_unique = false;
            Entry fresh;
            fresh.fresh = true;
            entries.append(std::move(fresh));
        }
    }
    keepUntil(m_entries.size());
    m_entries = std::move(entries);
    const auto movedTo = [&moved](qsizetype index) {
        return index >= 0 && index < moved.size() ? moved.at(index) : index;
    };
    for (Entry &entry : m_entries)
        entry.parent = movedTo(entry.parent);
    for (auto it = m_positions.begin(); it != m_positions.end(); ++it)
        it.value() = movedTo(it.value());
    for (const auto &[identifier, position] : std::as_const(added))
        m_positions.insert(identifier, position);
}

qsizetype BranchItem::parentIndex(const CanvasItem &item) const
{
    if (countsAsFloating(item))
        return -1;
    const std::optional<QString> &identifier = item.proxy->parentIdentifier();
    if (!identifier)
        return m_firstWithoutIdentifier;
    const qsizetype at = m_positions.value(*identifier, -1);
    return at >= 0 && at < m_items.size() && m_items.at(at).proxy->identifier() == identifier ? at : -1;
}

void BranchItem::indexItems()
{
    m_positions.clear();
    m_positions.reserve(m_items.size());
    m_firstWithoutIdentifier = -1;
    // From the end, so that the first bearer of an identifier is written last.
    for (qsizetype i = m_items.size() - 1; i >= 0; --i) {
        if (const std::optional<QString> &identifier = m_items.at(i).proxy->identifier())
            m_positions.insert(*identifier, i);
        else
            m_firstWithoutIdentifier = i;
    }
    m_unique = m_positions.size() == m_items.size();
}

void BranchItem::remake(qsizetype at)
{
    Entry &entry = m_entries[at];
    const std::optional<BranchInput> input = inputAt(m_items, m_entries, at);
    // Only the bounds are kept: the line is drawn again when painted.
    const std::optional<BranchDrawing> drawing = input ? branchDrawing(*input, m_zoom) : std::nullopt;
    entry.line = drawing ? drawing->path.controlPointRect() : QRectF();
    entry.lineWidth = drawing ? branchLineWidth(input->branch) : 0;
    entry.drawing.reset();
}

void BranchItem::setZoom(double zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    QRectF dirty = m_bounds;
    QRectF bounds;
    for (Entry &entry : m_entries) {
        // The pens' widths follow the zoom.
        entry.drawing.reset();
        bounds = bounds.united(boundsAtZoom(entry));
    }
    setBounds(bounds);
    update(dirty.united(bounds));
}

QList<BranchDrawing> BranchItem::drawings() const
{
    QList<BranchDrawing> drawings;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const std::optional<BranchInput> input = inputAt(m_items, m_entries, i);
        if (std::optional<BranchDrawing> drawing = input ? branchDrawing(*input, m_zoom) : std::nullopt)
            drawings.append(*drawing);
    }
    return drawings;
}

std::optional<BranchInput> BranchItem::inputAt(const QList<CanvasItem> &items, const QList<Entry> &entries,
                                               qsizetype at)
{
    const qsizetype parent = entries.at(at).parent;
    if (parent < 0)
        return std::nullopt;
    return branchInput(items.at(at), items.at(parent), entries.at(parent).parent >= 0);
}

QRectF BranchItem::boundsAtZoom(const Entry &entry) const
{
    if (entry.lineWidth <= 0)
        return {};
    // Room for the pen's width, its caps and its mitred corners.
    const double margin = entry.lineWidth * m_zoom * 5;
    return entry.line.adjusted(-margin, -margin, margin, margin);
}

void BranchItem::setBounds(const QRectF &bounds)
{
    if (bounds == m_bounds)
        return;
    prepareGeometryChange();
    m_bounds = bounds;
}

void BranchItem::rebuild(const QList<CanvasItem> &previousItems)
{
    bool sameIdentifiers = previousItems.size() == m_items.size();
    for (qsizetype i = 0; sameIdentifiers && i < m_items.size(); ++i)
        sameIdentifiers = previousItems.at(i).proxy->identifier() == m_items.at(i).proxy->identifier();
    if (!sameIdentifiers)
        indexItems();

    QList<Entry> entries(m_items.size());
    for (qsizetype i = 0; i < m_items.size(); ++i)
        entries[i].parent = parentIndex(m_items.at(i));

    QRectF dirty;
    for (qsizetype i = m_items.size(); i < m_entries.size(); ++i)
        dirty = dirty.united(boundsAtZoom(m_entries.at(i)));
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        Entry &entry = entries[i];
        const std::optional<BranchInput> input = inputAt(m_items, entries, i);
        if (i < m_entries.size()) {
            const Entry &previous = m_entries.at(i);
            if (input == inputAt(previousItems, m_entries, i)) {
                entry.line = previous.line;
                entry.lineWidth = previous.lineWidth;
                entry.drawing = previous.drawing;
                continue;
            }
            dirty = dirty.united(boundsAtZoom(previous));
        } else if (!input) {
            continue;
        }
        // Only the bounds are kept, the line is drawn again when painted,
        // unless the branches are drawn once.
        std::optional<BranchDrawing> drawing = input ? branchDrawing(*input, m_zoom) : std::nullopt;
        entry.line = drawing ? drawing->path.controlPointRect() : QRectF();
        entry.lineWidth = drawing ? branchLineWidth(input->branch) : 0;
        if (m_drawnOnce)
            entry.drawing = std::move(drawing);
        dirty = dirty.united(boundsAtZoom(entry));
    }
    m_entries = std::move(entries);
    QRectF bounds;
    for (const Entry &entry : std::as_const(m_entries))
        bounds = bounds.united(boundsAtZoom(entry));
    setBounds(bounds);
    if (!dirty.isNull())
        update(dirty);
}

void BranchItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    // The whole visible area, not only the exposed part: a long branch is cut
    // into the same parts for every paint of the same view.
    const QRectF visible = painter->worldTransform().inverted().mapRect(QRectF(painter->viewport()));
    const double scale = devicePixelsPerUnit(*painter);
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        Entry &entry = m_entries[i];
        if (entry.parent < 0 || !boundsAtZoom(entry).intersects(option->exposedRect))
            continue;
        if (scale * std::max(entry.line.width(), entry.line.height()) < kSmallestShapedBranchPixels) {
            drawStraightBranch(painter, *inputAt(m_items, m_entries, i), m_zoom);
            continue;
        }
        if (!entry.drawing)
            entry.drawing = branchDrawing(*inputAt(m_items, m_entries, i), m_zoom);
        if (entry.drawing)
            drawBranch(painter, *entry.drawing, visible, entry.lineWidth * m_zoom * 5, m_drawnOnce);
    }
}

} // namespace corvantis
