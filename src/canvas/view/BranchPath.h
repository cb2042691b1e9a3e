#pragma once

#include "canvas/state/CanvasItem.h"
#include "canvas/state/CanvasItemIndex.h"
#include "model/Branch.h"
#include "model/StyleEnums.h"

#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QString>

#include <optional>

namespace corvantis {

// The points one branch runs through, in the scene coordinates of the item
// frames (which already include the zoom).
struct BranchEnds
{
    CanvasItemLayout side = CanvasItemLayout::afterParent;
    // Where the branch leaves the parent: its centre, or the edge facing
    // the child.
    QPointF start;
    // The start used by angular and curved branches: on the parent's facing
    // edge even when the parent is a floating topic.
    QPointF edgeStart;
    // The middle of the child's edge that faces the parent.
    QPointF end;
    // Where angular branches turn and curved ones leave their straight stub;
    // the canvas's own bend when absent.
    std::optional<double> bendX;
};

// Everything a child's branch is drawn from.
struct BranchInput
{
    QString childIdentifier;
    Rect childFrame;
    Rect parentFrame;
    bool parentIsFloating = false;
    bool parentIsLine = false;
    // Whether the parent's own parent is among the items.
    bool parentHasShownParent = false;
    std::optional<Branch> branch;

    bool operator==(const BranchInput &) const = default;
};

// The input of the branch from `parent` to `child`.
BranchInput branchInput(const CanvasItem &child, const CanvasItem &parent, bool parentHasShownParent);

// The input of the branch of items[childIndex], or nothing when the item gets
// no branch (a floating item, or one whose parent is not among the items).
// `index` is made from `items`.
std::optional<BranchInput> branchInput(const QList<CanvasItem> &items, qsizetype childIndex,
                                       const CanvasItemIndex &index);

// The ends of the branch from the parent to the child.
BranchEnds branchEnds(const BranchInput &input);

// The line of a branch of the given type (rounded when absent).
QPainterPath branchPath(std::optional<BranchType> type, const BranchEnds &ends);

// The width of a child's branch at zoom 1 (1 by default); the pen's width is
// this times the zoom.
double branchLineWidth(const std::optional<Branch> &branch);

// The pen of a child's branch: its line colour (black by default), its width
// times the zoom, its line type (solid by default). Nothing when the width
// comes to 0.
std::optional<QPen> branchPen(const std::optional<Branch> &branch, double zoom);

struct BranchDrawing
{
    QString childIdentifier;
    QPainterPath path;
    QPen pen;
};

// The drawing of one branch; nothing when its pen comes to nothing.
std::optional<BranchDrawing> branchDrawing(const BranchInput &input, double zoom);

// A stretch of a path, with the length of the path before it: a dash
// pattern drawn along the stretch goes on from there.
struct PathStretch
{
    QPainterPath path;
    double lengthBefore = 0;
};

// The stretches of `path` that come within `margin` of `area`, for a path far
// larger than the area: stroked whole, it would be flattened and dashed over
// its whole length. Lines and curves are halved until a part is no longer
// than about a window, always from the whole segment, so that the same parts
// are drawn whatever the area: the pictures of two areas meet without a seam.
QList<PathStretch> stretchesNear(const QPainterPath &path, const QRectF &area, double margin);

// The branches of every child item whose parent is among the items, in list
// order; a child whose pen comes to nothing gets none.
QList<BranchDrawing> branchDrawings(const QList<CanvasItem> &items, double zoom);

} // namespace corvantis
