#include "canvas/view/BranchItem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace corvantis {

namespace {

// Behind the topics, whose root lies at 0.
constexpr double kBranchLayerZ = -1;

} // namespace

BranchItem::BranchItem(QGraphicsItem *parent) : QGraphicsItem(parent)
{
    setZValue(kBranchLayerZ);
    // Painting looks only at the branches in the exposed part.
    setFlag(ItemUsesExtendedStyleOption);
}

void BranchItem::setItems(const QList<CanvasItem> &items)
{
    m_items = items;
    rebuild();
}

void BranchItem::setZoom(double zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    QRectF dirty = m_bounds;
    QRectF bounds;
    for (Entry &entry : m_entries) {
        entry.bounds = boundsAtZoom(entry);
        bounds = bounds.united(entry.bounds);
    }
    setBounds(bounds);
    update(dirty.united(bounds));
}

QList<BranchDrawing> BranchItem::drawings() const
{
    QList<BranchDrawing> drawings;
    for (const Entry &entry : m_entries) {
        if (std::optional<BranchDrawing> drawing = entry.input ? branchDrawing(*entry.input, m_zoom) : std::nullopt)
            drawings.append(*drawing);
    }
    return drawings;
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

void BranchItem::rebuild()
{
    bool sameIdentifiers = m_identifiers.size() == m_items.size();
    for (qsizetype i = 0; sameIdentifiers && i < m_items.size(); ++i)
        sameIdentifiers = m_identifiers.at(i) == m_items.at(i).proxy->identifier();
    if (!sameIdentifiers) {
        m_identifiers.clear();
        m_identifiers.reserve(m_items.size());
        for (const CanvasItem &item : std::as_const(m_items))
            m_identifiers.append(item.proxy->identifier());
        m_index = CanvasItemIndex(m_items);
    }

    QRectF dirty;
    for (qsizetype i = m_items.size(); i < m_entries.size(); ++i)
        dirty = dirty.united(m_entries.at(i).bounds);
    m_entries.resize(m_items.size());
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        Entry &entry = m_entries[i];
        std::optional<BranchInput> input = branchInput(m_items, i, m_index);
        if (input == entry.input)
            continue;
        dirty = dirty.united(entry.bounds);
        entry.input = std::move(input);
        // Only the bounds are kept: the line is drawn again when painted.
        const std::optional<BranchDrawing> drawing = entry.input ? branchDrawing(*entry.input, m_zoom) : std::nullopt;
        entry.line = drawing ? drawing->path.controlPointRect() : QRectF();
        entry.lineWidth = drawing ? branchLineWidth(entry.input->branch) : 0;
        entry.bounds = boundsAtZoom(entry);
        dirty = dirty.united(entry.bounds);
    }
    QRectF bounds;
    for (const Entry &entry : std::as_const(m_entries))
        bounds = bounds.united(entry.bounds);
    setBounds(bounds);
    if (!dirty.isNull())
        update(dirty);
}

void BranchItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    for (const Entry &entry : m_entries) {
        if (!entry.input || !entry.bounds.intersects(option->exposedRect))
            continue;
        if (const std::optional<BranchDrawing> drawing = branchDrawing(*entry.input, m_zoom)) {
            painter->setPen(drawing->pen);
            painter->drawPath(drawing->path);
        }
    }
}

} // namespace corvantis
