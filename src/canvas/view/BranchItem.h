#pragma once

#include "canvas/view/BranchPath.h"
#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItem.h"

#include <QGraphicsItem>
#include <QHash>
#include <QList>

#include <optional>

namespace corvantis {

// The layer of branches, behind every topic, drawn in scene coordinates
// straight from the item frames (which include the zoom); only the line
// widths are scaled by the zoom here.
//
// A new item list redraws only the branches whose inputs changed: an edit
// of one topic on a large map touches a few branches, not all of them. A new
// zoom alone changes no input (the frames at that zoom come with the next
// item list), only the line widths, so it just widens or narrows the bounds.
class BranchItem : public QGraphicsItem
{
public:
    explicit BranchItem(QGraphicsItem *parent = nullptr);

    // The items to draw branches between, replaced as a whole.
    void setItems(const QList<CanvasItem> &items);
    // The items after the runs replaced some of them (see
    // Canvas::replaceItems). When the runs go backwards and each item of a
    // run bears an identifier no other item bears, as the reported runs do,
    // only the branches of the new items, of their children and of items
    // whose parent went are made again.
    void replaceItems(const QList<CanvasItemRun> &runs);
    void setZoom(double zoom);
    // For a picture drawn whole, once or twice: the drawing each new branch
    // is made for its bounds is kept for the paint rather than made again
    // there, and nothing is kept of the paint for a next one.
    void setDrawnOnce(bool once) { m_drawnOnce = once; }

    // The branches as drawn, in item order.
    QList<BranchDrawing> drawings() const;

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    // What the bounds need, and the drawing once the branch is painted: the
    // input is read again from the items when a branch is compared.
    struct Entry
    {
        // The index of the item's parent among the items; -1 when the item
        // gets no branch.
        qsizetype parent = -1;
        // The control points of the line and its width at zoom 1; the
        // width is 0 when the branch draws nothing.
        QRectF line;
        double lineWidth = 0;
        // Made at the first paint that shows the branch, kept while its
        // input and the zoom stay.
        std::optional<BranchDrawing> drawing;
        // Came with a run not yet taken in.
        bool fresh = false;
    };

    // The input of the branch of items[at], entries[at] being its entry.
    static std::optional<BranchInput> inputAt(const QList<CanvasItem> &items, const QList<Entry> &entries,
                                              qsizetype at);
    void rebuild(const QList<CanvasItem> &previousItems);
    // The index of the item's parent among the items; -1 when it has none.
    qsizetype parentIndex(const CanvasItem &item) const;
    void indexItems();
    // Takes in runs that go backwards (see runsGoBackwards) in one pass:
    // the entries and the identifier positions follow.
    void takeInRuns(const QList<CanvasItemRun> &runs, QRectF &dirty);
    // The line bounds of the entry's branch drawn anew.
    void remake(qsizetype at);
    QRectF boundsAtZoom(const Entry &entry) const;
    void setBounds(const QRectF &bounds);

    QList<CanvasItem> m_items;
    double m_zoom = 1;
    bool m_drawnOnce = false;
    // The position of the first item bearing each identifier, kept while the
    // identifiers stay and moved with the runs; an identifier a run took
    // away may stay behind, so a position is read only where the item there
    // still bears it.
    QHash<QString, qsizetype> m_positions;
    qsizetype m_firstWithoutIdentifier = -1;
    // Whether every item bears an identifier of its own.
    bool m_unique = false;
    QList<Entry> m_entries;
    QRectF m_bounds;
};

} // namespace corvantis
