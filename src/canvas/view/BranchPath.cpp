/*
 * Turns pairs of item frames and their branch styles into painter paths and pens, and cuts long
 * paths down to what lies near an area. A branch passes through in steps: branchInput gathers its
 * values, branchEnds picks the side and the end points, branchPath lays the line, and
 * branchDrawing joins that line to the pen from branchPen. stretchesNear stands apart from these
 * steps and takes any path. No state outlives a call; the gatherer behind stretchesNear lasts for
 * one path.
 */
#include "canvas/view/BranchPath.h"

#include "canvas/view/CanvasNumbers.h"
#include "canvas/view/StrokePen.h"

#include <QLineF>
#include <QRectF>

#include <algorithm>

namespace corvantis {

namespace {

// The stub or elbow of angular and curved branches, in points.
constexpr double kBranchBend = 20;
// Parts of a long path are halved down to this size, in scene units.
constexpr double kLongestPart = 1024;
// No part is halved more often than this (a path a million times the size).
constexpr int kMostHalvings = 24;

// One segment of a path: a line (its two inner points on the line) or a
// cubic curve.
struct Segment
{
    QPointF p0, p1, p2, p3;

    // A cubic curve stays within the hull of its four points, so this box can be larger than the
    // curve but never leaves part of it out.
    QRectF bounds() const
    {
        const double left = std::min({p0.x(), p1.x(), p2.x(), p3.x()});
        const double right = std::max({p0.x(), p1.x(), p2.x(), p3.x()});
        const double top = std::min({p0.y(), p1.y(), p2.y(), p3.y()});
        const double bottom = std::max({p0.y(), p1.y(), p2.y(), p3.y()});
        return QRectF(QPointF(left, top), QPointF(right, bottom));
    }
    std::pair<Segment, Segment> halves() const
    {
        // Each point is the midpoint of two before it, which gives two cubics that together trace
        // the same curve and share middle. A line with points at 0, 4, 8 and 12 splits into 0, 2,
        // 4, 6 and 6, 8, 10, 12, so the inner points of a line stay evenly spaced.
        const QPointF a = (p0 + p1) / 2, b = (p1 + p2) / 2, c = (p2 + p3) / 2;
        const QPointF d = (a + b) / 2, e = (b + c) / 2, middle = (d + e) / 2;
        return {Segment{p0, a, d, middle}, Segment{middle, e, c, p3}};
    }
    double length() const
    {
        QPainterPath path(p0);
        path.cubicTo(p1, p2, p3);
        return path.length();
    }
};

// Gathers the stretches of a path near an area, segment by segment.
class StretchGatherer
{
public:
    StretchGatherer(const QRectF &area, double margin) : m_area(area.adjusted(-margin, -margin, margin, margin)) {}

    // Take a line from (0, 0) to (3000, 300) and a widened area from (1600, 100) to (1700, 200).
    // The first half is left out and only its length counted; the second is still 1500 wide and is
    // halved again. Its first part, 750 wide, is kept, and its second left out: one stretch, with
    // half the line before it.
    void add(const Segment &segment, bool isLine, int halvings = 0)
    {
        const QRectF bounds = segment.bounds();
        if (!bounds.intersects(m_area) && !(bounds.isEmpty() && m_area.contains(bounds.topLeft()))) {
            // The next part kept must start a stretch of its own; appended to the last one, it
            // would be joined to it across the gap.
            m_open = false;
            m_length += isLine ? QLineF(segment.p0, segment.p3).length() : segment.length();
            return;
        }
        if (halvings < kMostHalvings && std::max(bounds.width(), bounds.height()) > kLongestPart) {
            const auto [first, second] = segment.halves();
            add(first, isLine, halvings + 1);
            add(second, isLine, halvings + 1);
            return;
        }
        if (!m_open) {
            // Read before this segment's own length is added below, so it is the length up to the
            // segment's start.
            m_stretches.append({QPainterPath(segment.p0), m_length});
            m_open = true;
        }
        QPainterPath &path = m_stretches.last().path;
        if (isLine)
            path.lineTo(segment.p3);
        else
            path.cubicTo(segment.p1, segment.p2, segment.p3);
        m_length += isLine ? QLineF(segment.p0, segment.p3).length() : segment.length();
    }
    // A new subpath begins.
    void breakOff() { m_open = false; }

    // Moves the list out, so it can be called only on a gatherer that is given up.
    QList<PathStretch> stretches() && { return std::move(m_stretches); }

private:
    QRectF m_area;
    QList<PathStretch> m_stretches;
    double m_length = 0;
    bool m_open = false;
};

} // namespace

QList<PathStretch> stretchesNear(const QPainterPath &path, const QRectF &area, double margin)
{
    StretchGatherer gatherer(area, margin);
    QPointF at;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            gatherer.breakOff();
            break;
        case QPainterPath::LineToElement: {
            // A line halves as a curve whose inner points lie on it.
            const QPointF end = element;
            gatherer.add(Segment{at, at + (end - at) / 3, at + (end - at) * 2 / 3, end}, true);
            break;
        }
        case QPainterPath::CurveToElement:
            if (i + 2 < path.elementCount()) {
                // A curve takes three elements: this one is the first control point, the next two
                // are the second control point and the end. A curve cut short of them adds
                // nothing.
                const QPointF end = path.elementAt(i + 2);
                gatherer.add(Segment{at, path.elementAt(i), path.elementAt(i + 1), end}, false);
                at = end;
                i += 2;
            }
            // Skips the assignment after the switch, which would move the current point to a
            // control point.
            continue;
        case QPainterPath::CurveToDataElement:
            break;
        }
        at = element;
    }
    return std::move(gatherer).stretches();
}

BranchInput branchInput(const CanvasItem &child, const CanvasItem &parent, bool parentHasShownParent)
{
    BranchInput input;
    input.childIdentifier = child.proxy->identifier().value_or(QString());
    input.childFrame = child.frame;
    input.parentFrame = parent.frame;
    input.parentIsFloating = countsAsFloating(parent);
    input.parentIsLine = parent.proxy->style() && parent.proxy->style()->shapeType == TopicShapeType::line;
    input.parentHasShownParent = parentHasShownParent;
    input.branch = child.proxy->branch();
    return input;
}

std::optional<BranchInput> branchInput(const QList<CanvasItem> &items, qsizetype childIndex,
                                       const CanvasItemIndex &index)
{
    const CanvasItem &child = items.at(childIndex);
    const qsizetype parentAt = index.parentIndex(child);
    if (parentAt < 0)
        return std::nullopt;
    const CanvasItem &parent = items.at(parentAt);
    return branchInput(child, parent, index.parentIndex(parent) >= 0);
}

BranchEnds branchEnds(const BranchInput &input)
{
    // Normalized, so that a frame of negative width or height still has its left edge left of its
    // right one.
    const QRectF c = input.childFrame.toQRectF().normalized();
    const QRectF p = input.parentFrame.toQRectF().normalized();
    BranchEnds ends;
    // Centres are compared, not edges; equal centres count as before the parent. With a parent at
    // x 0 to 100 and a child at 150 to 230, the centres are 50 and 190, so the branch runs from
    // the parent's right side to x 150.
    ends.side = p.center().x() < c.center().x() ? CanvasItemLayout::afterParent : CanvasItemLayout::beforeParent;
    const bool after = ends.side == CanvasItemLayout::afterParent;
    ends.end = QPointF(after ? c.left() : c.right(), c.center().y());

    const QPointF facingEdge(after ? p.right() : p.left(), p.center().y());
    // A filled parent with no shown parent of its own sends its branches
    // from its centre; the layer lies behind the topics, so they show only
    // from its outline outwards.
    ends.start = !input.parentIsLine && (input.parentIsFloating || !input.parentHasShownParent) ? p.center() : facingEdge;
    ends.edgeStart = input.parentIsFloating ? QPointF(facingEdge.x(), ends.start.y()) : ends.start;
    return ends;
}

QPainterPath branchPath(std::optional<BranchType> type, const BranchEnds &ends)
{
    const bool before = ends.side == CanvasItemLayout::beforeParent;
    const QPointF &s = ends.start;
    const QPointF &e = ends.end;
    QPainterPath path;
    switch (type.value_or(BranchType::rounded)) {
    case BranchType::angular: {
        const QPointF &from = ends.edgeStart;
        // The elbow is measured from the child: for a child after its parent with its left edge at
        // 150, the line turns at 130.
        const double elbow = ends.bendX.value_or(before ? e.x() + kBranchBend : e.x() - kBranchBend);
        path.moveTo(from);
        path.lineTo(elbow, from.y());
        path.lineTo(elbow, e.y());
        path.lineTo(e);
        break;
    }
    case BranchType::curved: {
        const QPointF &from = ends.edgeStart;
        // The stub is measured from the parent: leaving an edge at 100 towards a child after it,
        // it ends at 120.
        const double stub = ends.bendX.value_or(before ? from.x() - kBranchBend : from.x() + kBranchBend);
        path.moveTo(from);
        path.lineTo(stub, from.y());
        // The first control point is the curve's own start and the second lies at the child's
        // height, so the curve turns off the stub vertically and reaches the child level.
        path.cubicTo(QPointF(stub, from.y()), QPointF(stub, e.y()), e);
        break;
    }
    case BranchType::linear:
        path.moveTo(s);
        path.lineTo(e);
        break;
    case BranchType::rounded: {
        // Negative when the child lies before the parent, so one formula serves both sides. From
        // 100 to 150 it is 25, and both control points lie at x 125, which makes the line level at
        // both ends.
        const double half = (e.x() - s.x()) * 0.5;
        path.moveTo(s);
        path.cubicTo(QPointF(s.x() + half, s.y()), QPointF(e.x() - half, e.y()), e);
        break;
    }
    }
    return path;
}

double branchLineWidth(const std::optional<Branch> &branch)
{
    const std::optional<double> width = branch && branch->style ? branch->style->lineWidth : std::nullopt;
    // A negative width becomes 0, which leaves the branch undrawn. The limit of 1000 holds before
    // the zoom is applied.
    return drawableNumber(width, 1, 0, 1000);
}

std::optional<QPen> branchPen(const std::optional<Branch> &branch, double zoom)
{
    const std::optional<BranchStyle> style = branch ? branch->style : std::nullopt;
    const QColor color = style && style->lineColor ? *style->lineColor : QColor(Qt::black);
    const double width = branchLineWidth(branch) * zoom;
    const std::optional<BranchLineType> lineType = style ? style->lineType : std::nullopt;
    // An absent line type equals neither value and so falls through to solid.
    const StrokeDash dash = lineType == BranchLineType::dashed  ? StrokeDash::dashed
                            : lineType == BranchLineType::dotted ? StrokeDash::dotted
                                                                 : StrokeDash::solid;
    return strokePen(color, width, dash, Qt::RoundCap);
}

std::optional<BranchDrawing> branchDrawing(const BranchInput &input, double zoom)
{
    const std::optional<QPen> pen = branchPen(input.branch, zoom);
    if (!pen)
        return std::nullopt;
    const std::optional<BranchStyle> style = input.branch ? input.branch->style : std::nullopt;
    return BranchDrawing{input.childIdentifier, branchPath(style ? style->type : std::nullopt, branchEnds(input)), *pen};
}

QList<BranchDrawing> branchDrawings(const QList<CanvasItem> &items, double zoom)
{
    // Made once for the whole list and shared by every lookup in the loop.
    const CanvasItemIndex index(items);
    QList<BranchDrawing> drawings;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (const std::optional<BranchInput> input = branchInput(items, i, index)) {
            if (std::optional<BranchDrawing> drawing = branchDrawing(*input, zoom))
                drawings.append(std::move(*drawing));
        }
    }
    return drawings;
}

} // namespace corvantis
