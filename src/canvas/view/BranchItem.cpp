#include "canvas/view/BranchItem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace corvantis {

namespace {

// Behind the topics, whose root lies at 0.
constexpr double kBranchLayerZ = -1;
// A branch larger than this across, in scene units, is stroked only where it
// comes near the visible area.
constexpr double kLargestWholeBranch = 4096;

void drawBranch(QPainter *painter, const BranchDrawing &drawing, const QRectF &visible, double margin)
{
    const QRectF bounds = drawing.path.controlPointRect();
    if (std::max(bounds.width(), bounds.height()) <= kLargestWholeBranch || visible.contains(bounds)) {
        painter->setPen(drawing.pen);
        painter->drawPath(drawing.path);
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
        m_index = CanvasItemIndex(m_items);

    QList<Entry> entries(m_items.size());
    for (qsizetype i = 0; i < m_items.size(); ++i)
        entries[i].parent = m_index.parentIndex(m_items.at(i));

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
        // Only the bounds are kept: the line is drawn again when painted.
        const std::optional<BranchDrawing> drawing = input ? branchDrawing(*input, m_zoom) : std::nullopt;
        entry.line = drawing ? drawing->path.controlPointRect() : QRectF();
        entry.lineWidth = drawing ? branchLineWidth(input->branch) : 0;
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
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        Entry &entry = m_entries[i];
        if (entry.parent < 0 || !boundsAtZoom(entry).intersects(option->exposedRect))
            continue;
        if (!entry.drawing)
            entry.drawing = branchDrawing(*inputAt(m_items, m_entries, i), m_zoom);
        if (entry.drawing)
            drawBranch(painter, *entry.drawing, visible, entry.lineWidth * m_zoom * 5);
    }
}

} // namespace corvantis
