#include "canvas/view/BranchPath.h"

#include "canvas/view/CanvasNumbers.h"
#include "canvas/view/StrokePen.h"

#include <QRectF>

namespace corvantis {

namespace {

// The stub or elbow of angular and curved branches, in points.
constexpr double kBranchBend = 20;

} // namespace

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
    const QRectF c = input.childFrame.toQRectF().normalized();
    const QRectF p = input.parentFrame.toQRectF().normalized();
    BranchEnds ends;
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
        const double elbow = ends.bendX.value_or(before ? e.x() + kBranchBend : e.x() - kBranchBend);
        path.moveTo(from);
        path.lineTo(elbow, from.y());
        path.lineTo(elbow, e.y());
        path.lineTo(e);
        break;
    }
    case BranchType::curved: {
        const QPointF &from = ends.edgeStart;
        const double stub = ends.bendX.value_or(before ? from.x() - kBranchBend : from.x() + kBranchBend);
        path.moveTo(from);
        path.lineTo(stub, from.y());
        path.cubicTo(QPointF(stub, from.y()), QPointF(stub, e.y()), e);
        break;
    }
    case BranchType::linear:
        path.moveTo(s);
        path.lineTo(e);
        break;
    case BranchType::rounded: {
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
    return drawableNumber(width, 1, 0, 1000);
}

std::optional<QPen> branchPen(const std::optional<Branch> &branch, double zoom)
{
    const std::optional<BranchStyle> style = branch ? branch->style : std::nullopt;
    const QColor color = style && style->lineColor ? *style->lineColor : QColor(Qt::black);
    const double width = branchLineWidth(branch) * zoom;
    const std::optional<BranchLineType> lineType = style ? style->lineType : std::nullopt;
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
