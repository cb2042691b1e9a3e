/*
 * These tests pin the lines drawn from parent topics to their children: the points of each path,
 * the pen, and which items get a line at all. Small specs become canvas items, which go either
 * straight to branchDrawings or into a BranchItem layer. The layer tests share one method: a layer
 * that has lived through several item lists or zooms must match a fresh one given only the last
 * state, in bounds, drawings and painted pixels. The last test covers the cutting of a huge branch
 * into stretches near a view.
 */
#include "canvas/view/BranchItem.h"
#include "canvas/view/BranchPath.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace corvantis {
namespace {

// The last two fields have defaults, so a test can write just an identifier, a parent and a frame.
// An unset shape or branch stays absent on the topic, which is itself a case under test.
struct Spec
{
    QString identifier;
    std::optional<QString> parentIdentifier;
    QRectF frame;
    std::optional<TopicShapeType> shape = std::nullopt;
    std::optional<BranchStyle> branch = std::nullopt;
};

CanvasItem item(const Spec &spec)
{
    Topic topic(spec.identifier);
    topic.parentIdentifier = spec.parentIdentifier;
    // Style and branch are attached only when the spec names them. Attaching empty ones would stop
    // the tests from covering a topic that has none.
    if (spec.shape) {
        TopicStyle style;
        style.shapeType = spec.shape;
        topic.style = style;
    }
    if (spec.branch) {
        Branch branch;
        branch.style = spec.branch;
        topic.branch = branch;
    }
    return CanvasItem(TopicBinding(), Rect::fromQRectF(spec.frame), topic);
}

BranchStyle ofType(BranchType type)
{
    BranchStyle style;
    style.type = type;
    return style;
}

// Lists the raw path elements, in which one cubic curve counts as three: two control points and
// its end. A move followed by one curve therefore gives four points.
QList<QPointF> points(const QPainterPath &path)
{
    QList<QPointF> result;
    for (int i = 0; i < path.elementCount(); ++i)
        result.append(path.elementAt(i));
    return result;
}

// The central topic from (0, 0) to (200, 80) and a child from (300, 100) to (400, 140).
const QRectF kCentral(0, 0, 200, 80);
// The expected points below come from these two frames: the central topic has its centre at (100,
// 40) and its right edge at x 200, and the child's left edge has its middle at (300, 120).
const QRectF kChild(300, 100, 100, 40);

// Only K names a parent, so the result holds one drawing, or none when the branch is invisible.
// The style is passed on as it is, and std::nullopt means a child without any branch.
QList<BranchDrawing> drawingsFor(std::optional<BranchStyle> branch, double zoom = 1)
{
    return branchDrawings({item({"C", std::nullopt, kCentral}), item({"K", QString("C"), kChild, std::nullopt, branch})},
                          zoom);
}

// The curve starts at the parent's centre, hidden under its fill, and ends at the middle of the
// child's left edge. Both control points have x 200, halfway between 100 and 300, which makes the
// line leave and arrive level.
TEST(RenderBranchPathTest, RoundedBranchFromAFilledCentralTopic)
{
    const QList<BranchDrawing> drawings = drawingsFor(ofType(BranchType::rounded));
    ASSERT_EQ(drawings.size(), 1);
    EXPECT_EQ(drawings.first().childIdentifier, "K");
    EXPECT_EQ(points(drawings.first().path),
              (QList<QPointF>{{100, 40}, {200, 40}, {200, 120}, {300, 120}}));
}

// Angular turns at x 280, 20 before the child's edge at 300, while curved runs level to x 220, 20
// past the parent's edge at 200, before it bends. Linear is the contrast: like rounded, it starts
// at the centre (100, 40).
TEST(RenderBranchPathTest, AngularAndCurvedBranchesStartAtAFloatingParentsEdge)
{
    const QList<BranchDrawing> angular = drawingsFor(ofType(BranchType::angular));
    ASSERT_EQ(angular.size(), 1);
    EXPECT_EQ(points(angular.first().path), (QList<QPointF>{{200, 40}, {280, 40}, {280, 120}, {300, 120}}));

    const QList<BranchDrawing> curved = drawingsFor(ofType(BranchType::curved));
    ASSERT_EQ(curved.size(), 1);
    EXPECT_EQ(points(curved.first().path),
              (QList<QPointF>{{200, 40}, {220, 40}, {220, 40}, {220, 120}, {300, 120}}));

    const QList<BranchDrawing> linear = drawingsFor(ofType(BranchType::linear));
    ASSERT_EQ(linear.size(), 1);
    EXPECT_EQ(points(linear.first().path), (QList<QPointF>{{100, 40}, {300, 120}}));
}

// Covers the fallbacks used when the topic has no branch object. The join and miter limit are
// checked too, because a plain QPen has a bevel join and a limit of 2.
TEST(RenderBranchPathTest, ChildWithoutBranchGetsARoundedBlackSolidLineOfWidthOne)
{
    const QList<BranchDrawing> drawings = drawingsFor(std::nullopt, 1);
    ASSERT_EQ(drawings.size(), 1);
    EXPECT_EQ(points(drawings.first().path).size(), 4);
    const QPen &pen = drawings.first().pen;
    EXPECT_EQ(pen.color(), QColor(Qt::black));
    EXPECT_EQ(pen.widthF(), 1);
    EXPECT_EQ(pen.style(), Qt::SolidLine);
    EXPECT_EQ(pen.capStyle(), Qt::RoundCap);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(pen.miterLimit(), 10);
}

TEST(RenderBranchPathTest, WidthIsScaledByTheZoomAndDashesFollowIt)
{
    struct Case
    {
        // An unset line type must behave as solid, which the last case covers.
        std::optional<BranchLineType> lineType;
        QList<qreal> dashes;
        Qt::PenCapStyle cap;
    };
    // Dotted needs the flat cap: a round cap adds half a pen width to both ends of a dash, which
    // would close a gap one width long.
    const Case cases[] = {
        {BranchLineType::dashed, {4, 4}, Qt::RoundCap},
        {BranchLineType::dotted, {1, 1}, Qt::FlatCap},
        {BranchLineType::solid, {}, Qt::RoundCap},
        {std::nullopt, {}, Qt::RoundCap},
    };
    for (const Case &c : cases) {
        BranchStyle style;
        style.lineWidth = 3;
        style.lineType = c.lineType;
        style.lineColor = QColor(9, 8, 7);
        const QList<BranchDrawing> drawings = drawingsFor(style, 0.5);
        ASSERT_EQ(drawings.size(), 1);
        const QPen &pen = drawings.first().pen;
        // 1.5 wide: the dashes, in pen widths, come to 6 and 1.5 points.
        EXPECT_EQ(pen.widthF(), 1.5);
        EXPECT_EQ(pen.capStyle(), c.cap);
        EXPECT_EQ(pen.color(), QColor(9, 8, 7));
        // Giving a QPen a dash pattern turns its style into a custom one, so dashed cases are
        // compared by pattern and undashed ones by style.
        if (c.dashes.isEmpty())
            EXPECT_EQ(pen.style(), Qt::SolidLine);
        else
            EXPECT_EQ(pen.dashPattern(), c.dashes);
    }
    // A width of zero must give no drawing at all, since Qt draws a pen of width 0 as a line one
    // pixel wide.
    BranchStyle invisible;
    invisible.lineWidth = 0;
    EXPECT_TRUE(drawingsFor(invisible).isEmpty());
}

TEST(RenderBranchPathTest, TheLayerBoundsFollowTheZoomBeforeTheFramesDo)
{
    BranchStyle wide;
    wide.lineWidth = 10;
    BranchStyle invisible;
    invisible.lineWidth = 0;
    // H has a shown parent but a line of width 0, so it must add no drawing. That is why one
    // drawing is expected from two children.
    const QList<CanvasItem> items{item({"C", std::nullopt, kCentral}),
                                  item({"K", QString("C"), kChild, std::nullopt, wide}),
                                  item({"H", QString("C"), kChild.translated(0, 100), std::nullopt, invisible})};
    // Zoomed after the items came, as the canvas does, and built at that zoom.
    BranchItem zoomed;
    zoomed.setItems(items);
    // One layer gets its items before the zoom and the other after it, and both must end with the
    // same bounds. Going to 4 and then to 0.5 makes the bounds grow and then shrink.
    for (const double zoom : {4.0, 0.5}) {
        zoomed.setZoom(zoom);
        BranchItem built;
        built.setZoom(zoom);
        built.setItems(items);
        EXPECT_EQ(zoomed.boundingRect(), built.boundingRect()) << zoom;

        const QList<BranchDrawing> drawings = zoomed.drawings();
        ASSERT_EQ(drawings.size(), 1);
        // The stroker takes width, cap and join from the pen, so its outline is the area really
        // inked. At zoom 4 the line is 40 wide and reaches 20 beyond its path, which the bounds
        // must include.
        QPainterPathStroker stroker(drawings.first().pen);
        EXPECT_TRUE(zoomed.boundingRect().contains(stroker.createStroke(drawings.first().path).boundingRect()))
            << zoom;
    }
}

// A layer given one item list after another draws what a layer given only
// the last one draws: moved frames, a new parent, items gone and a parent
// that turns into a line each reach the branches they touch.
TEST(RenderBranchPathTest, EachNewItemListDrawsAsIfItCameFirst)
{
    BranchStyle wide;
    wide.lineWidth = 6;
    const Spec central{"C", std::nullopt, kCentral};
    const Spec child{"K", QString("C"), kChild};
    const Spec grandchild{"G", QString("K"), kChild.translated(200, 0)};
    // Each list changes what the one before it left behind. Moving K also moves the start of G's
    // branch; dropping K leaves G without a shown parent, so nothing is drawn; dropping C instead
    // leaves K as the root of G's branch. The empty list checks that the layer clears and can
    // start again.
    const QList<QList<Spec>> lists{
        {central, child, grandchild},
        {central, {"K", QString("C"), kChild.translated(0, 60)}, grandchild},
        {central, child, {"G", QString("C"), kChild.translated(0, -150), std::nullopt, wide}},
        {{"C", std::nullopt, kCentral, TopicShapeType::line}, child, grandchild},
        {central, grandchild},
        {child, grandchild},
        {},
        {central, child},
    };
    // This layer lives through all the rounds, so anything stale it keeps shows up against the
    // fresh layer made in each round.
    BranchItem layer;
    for (qsizetype round = 0; round < lists.size(); ++round) {
        QList<CanvasItem> items;
        for (const Spec &spec : lists.at(round))
            items.append(item(spec));
        layer.setItems(items);
        BranchItem fresh;
        fresh.setItems(items);
        EXPECT_EQ(layer.boundingRect(), fresh.boundingRect()) << round;
        const QList<BranchDrawing> drawn = layer.drawings();
        const QList<BranchDrawing> expected = fresh.drawings();
        // The sizes must match before the loop, which reads both lists by the same index.
        ASSERT_EQ(drawn.size(), expected.size()) << round;
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn.at(i).childIdentifier, expected.at(i).childIdentifier) << round;
            EXPECT_EQ(drawn.at(i).path, expected.at(i).path) << round;
            EXPECT_EQ(drawn.at(i).pen, expected.at(i).pen) << round;
        }
    }
}

// The layer as painted over the scene area of the central topic and child.
QImage painted(BranchItem *layer)
{
    // The scene owns an item while it holds it and deletes it when destroyed. The callers' layers
    // live on the stack, so removeItem must take the layer back before the scene goes.
    QGraphicsScene scene;
    scene.addItem(layer);
    QImage image(500, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Equal source and target rectangles map one scene unit to one pixel. Without them the scene
    // would be fitted to its own contents, and a layer drawn in the wrong place could look right.
    scene.render(&painter, QRectF(image.rect()), QRectF(image.rect()));
    painter.end();
    scene.removeItem(layer);
    return image;
}

// A layer painted after each new item list or zoom paints what a layer given
// only the last of them paints, down to a colour or a line type changed alone.
TEST(RenderBranchPathTest, EachPaintFollowsTheLatestItemsAndZoom)
{
    const auto styled = [](QColor color, BranchLineType lineType) {
        BranchStyle style;
        style.lineWidth = 4;
        style.lineColor = color;
        style.lineType = lineType;
        return style;
    };
    struct Round
    {
        QRectF childFrame;
        BranchStyle branch;
        double zoom;
    };
    // Each round differs from the one before in a single thing: colour, line type, child frame,
    // then zoom up and zoom down. A change that fails to reach the paint is thus tied to its round
    // number.
    const Round rounds[] = {
        {kChild, styled(Qt::red, BranchLineType::solid), 1},
        {kChild, styled(Qt::blue, BranchLineType::solid), 1},
        {kChild, styled(Qt::blue, BranchLineType::dashed), 1},
        {kChild.translated(0, 80), styled(Qt::blue, BranchLineType::dashed), 1},
        {kChild.translated(0, 80), styled(Qt::blue, BranchLineType::dashed), 2},
        {kChild.translated(0, 80), styled(Qt::blue, BranchLineType::dashed), 0.5},
    };
    BranchItem layer;
    for (qsizetype round = 0; round < qsizetype(std::size(rounds)); ++round) {
        const Round &r = rounds[round];
        const QList<CanvasItem> items{item({"C", std::nullopt, kCentral}),
                                      item({"K", QString("C"), r.childFrame, std::nullopt, r.branch})};
        layer.setZoom(r.zoom);
        layer.setItems(items);
        BranchItem fresh;
        fresh.setZoom(r.zoom);
        fresh.setItems(items);
        EXPECT_TRUE(painted(&layer) == painted(&fresh)) << round;
    }
}

// A layer drawn once, which keeps the drawings made for its bounds and keeps
// nothing of its paints, paints what any layer paints, at every paint.
TEST(RenderBranchPathTest, ALayerDrawnOncePaintsAsAnyOther)
{
    BranchStyle dashed;
    dashed.lineWidth = 3;
    dashed.lineColor = Qt::darkGreen;
    dashed.lineType = BranchLineType::dashed;
    for (const double zoom : {1.0, 2.0}) {
        const QList<CanvasItem> items{item({"C", std::nullopt, kCentral}),
                                      item({"K", QString("C"), kChild, std::nullopt, dashed})};
        BranchItem any;
        any.setZoom(zoom);
        any.setItems(items);
        BranchItem once;
        // The mode is set before zoom and items, so it already holds when the drawings are made.
        once.setDrawnOnce(true);
        once.setZoom(zoom);
        once.setItems(items);
        const QImage expected = painted(&any);
        EXPECT_TRUE(painted(&once) == expected) << zoom;
        // The second paint must equal the first, which shows that painting uses up nothing of the
        // kept drawings.
        EXPECT_TRUE(painted(&once) == expected) << zoom;
    }
}

// Three ways to have no branch: no items, a parent identifier that is set but empty, and a parent
// "Z" that is not among the items. A itself names no parent and so never gets one.
TEST(RenderBranchPathTest, OnlyChildrenWithAShownParentGetABranch)
{
    EXPECT_TRUE(branchDrawings({}, 1).isEmpty());
    EXPECT_TRUE(branchDrawings({item({"A", std::nullopt, kCentral}), item({"B", QString(), kChild})}, 1).isEmpty());
    EXPECT_TRUE(branchDrawings({item({"A", std::nullopt, kCentral}), item({"B", QString("Z"), kChild})}, 1).isEmpty());
}

// P spans x 0 to 100 and K 25 to 75, so both centres lie at x 50 and neither is to the left. The
// tie goes to the left side: the line runs from x 0 to x 75.
TEST(RenderBranchPathTest, ChildLevelWithItsParentCountsAsBeforeIt)
{
    // Straight below: the branch ends at the child's right edge and, from a
    // parent drawn as a line, starts at the parent's left edge.
    const QList<CanvasItem> items = {item({"P", std::nullopt, QRectF(0, 0, 100, 40), TopicShapeType::line}),
                                     item({"K", QString("P"), QRectF(25, 100, 50, 20), std::nullopt,
                                           ofType(BranchType::linear)})};
    const QList<BranchDrawing> drawings = branchDrawings(items, 1);
    ASSERT_EQ(drawings.size(), 1);
    EXPECT_EQ(points(drawings.first().path), (QList<QPointF>{{0, 20}, {75, 110}}));
}

TEST(RenderBranchPathTest, StartPointRules)
{
    const QRectF root(0, 0, 100, 40), middle(200, 0, 100, 40), leaf(400, 0, 100, 40);
    // Gives the first element of the child's path, where the line starts. If the child has no
    // branch the result is an element at (0, 0), which matches none of the expected points, so the
    // check fails.
    const auto startOf = [](const QList<CanvasItem> &items, const QString &child) {
        for (const BranchDrawing &drawing : branchDrawings(items, 1)) {
            if (drawing.childIdentifier == child)
                return drawing.path.elementAt(0);
        }
        return QPainterPath::Element{};
    };
    // Linear lines can start at the centre or at an edge depending on the parent, so they show
    // which rule was taken. With M from x 200 to 300, a start at 300 is the facing edge and one at
    // 250 the centre.
    const BranchStyle linear = ofType(BranchType::linear);
    // A filled parent whose own parent is shown: the facing edge.
    const QList<CanvasItem> chain = {item({"R", std::nullopt, root}), item({"M", QString("R"), middle}),
                                     item({"L", QString("M"), leaf, std::nullopt, linear})};
    EXPECT_EQ(QPointF(startOf(chain, "L")), QPointF(300, 20));
    // A filled parent whose own parent is not shown: the centre.
    const QList<CanvasItem> orphan = {item({"M", QString("R"), middle}), item({"L", QString("M"), leaf, std::nullopt, linear})};
    EXPECT_EQ(QPointF(startOf(orphan, "L")), QPointF(250, 20));
    // A line parent, even floating: the facing edge.
    const QList<CanvasItem> lineRoot = {item({"R", std::nullopt, root, TopicShapeType::line}),
                                        item({"M", QString("R"), middle, std::nullopt, linear})};
    EXPECT_EQ(QPointF(startOf(lineRoot, "M")), QPointF(100, 20));
}

// With two items called P the first wins, so the line starts at its centre, (50, 20). From the
// second, at x 1000, it would start far to the right of K.
TEST(RenderBranchPathTest, FirstItemWithAnIdentifierIsTheParent)
{
    const QList<CanvasItem> items = {item({"P", std::nullopt, QRectF(0, 0, 100, 40)}),
                                     item({"P", std::nullopt, QRectF(1000, 0, 100, 40)}),
                                     item({"K", QString("P"), QRectF(300, 0, 100, 40), std::nullopt,
                                           ofType(BranchType::linear)})};
    const QList<BranchDrawing> drawings = branchDrawings(items, 1);
    ASSERT_EQ(drawings.size(), 1);
    EXPECT_EQ(points(drawings.first().path), (QList<QPointF>{{50, 20}, {300, 20}}));
}

// The segments of the stretches, as their points.
QList<QList<QPointF>> segmentsOf(const QList<PathStretch> &stretches)
{
    QList<QList<QPointF>> segments;
    for (const PathStretch &stretch : stretches) {
        const QList<QPointF> at = points(stretch.path);
        // A stretch is one move followed by curves of three elements each. The element before each
        // triple is the start of that curve, so seven points give two segments: points 0 to 3 and
        // 3 to 6.
        for (qsizetype i = 1; i + 2 < at.size(); i += 3)
            segments.append({at.at(i - 1), at.at(i), at.at(i + 1), at.at(i + 2)});
    }
    return segments;
}

// Flattens the curves into short lines and returns the smallest distance to any of them. With no
// stretches it returns the huge starting value, so a closeness check fails.
double distanceTo(const QList<PathStretch> &stretches, const QPointF &point)
{
    double nearest = 1e300;
    for (const PathStretch &stretch : stretches) {
        for (const QPolygonF &polygon : stretch.path.toSubpathPolygons()) {
            for (qsizetype i = 1; i < polygon.size(); ++i) {
                const QLineF line(polygon.at(i - 1), polygon.at(i));
                const QPointF d = line.p2() - line.p1();
                const double squared = QPointF::dotProduct(d, d);
                // Projects the point onto the line and clamps to its ends: for a line from (0, 0)
                // to (10, 0) and the point (12, 0), 1.2 becomes 1 and the distance is 2. A line of
                // zero length would divide by zero, so it uses its start.
                const double t = squared > 0 ? std::clamp(QPointF::dotProduct(point - line.p1(), d) / squared, 0.0, 1.0) : 0;
                nearest = std::min(nearest, QLineF(point, line.p1() + t * d).length());
            }
        }
    }
    return nearest;
}

TEST(RenderBranchPathTest, ABranchFarLargerThanTheViewIsDrawnOnlyNearIt)
{
    // A rounded branch to a child 200,000 points down, and two views of the
    // window's size on it, one a little below the other.
    QPainterPath branch(QPointF(0, 0));
    branch.cubicTo(QPointF(150, 0), QPointF(150, 200000), QPointF(300, 200000));
    // The view ends at y 100000, the middle of the branch, where the line is steepest. The lower
    // view shares 700 of its 1000 points of height, enough to compare the two cuts.
    const QRectF view(-500, 99000, 1600, 1000);
    const QRectF lower = view.translated(0, 300);
    constexpr double margin = 10;
    const QList<PathStretch> near = stretchesNear(branch, view, margin);
    const QList<PathStretch> nearLower = stretchesNear(branch, lower, margin);
    ASSERT_FALSE(near.isEmpty());

    const QRectF reach = view.adjusted(-margin, -margin, margin, margin);
    for (const PathStretch &stretch : near) {
        EXPECT_TRUE(stretch.path.controlPointRect().intersects(reach));
        // The dashes go on from the length of the branch before the stretch.
        const QPointF start = stretch.path.elementAt(0);
        // percentAtLength must come first, because pointAtPercent follows the curve's parameter
        // and not its length. The check allows 5 points of error over a branch 200,000 points
        // tall.
        const QPointF there = branch.pointAtPercent(branch.percentAtLength(stretch.lengthBefore));
        EXPECT_LT(QLineF(start, there).length(), 5) << stretch.lengthBefore;
    }
    // Everything of the branch in view is drawn.
    for (int step = 0; step <= 20000; ++step) {
        // Near the middle one step moves about 15 points down, so some 67 of the samples fall
        // inside the view and are really checked.
        const QPointF point = branch.pointAtPercent(step / 20000.0);
        if (view.contains(point)) {
            EXPECT_LT(distanceTo(near, point), 0.5) << point.x() << ", " << point.y();
        }
    }
    // Where the views overlap they draw the same parts: no seam.
    const QList<QList<QPointF>> lowerSegments = segmentsOf(nearLower);
    const QRectF overlap = view.intersected(lower);
    for (const QList<QPointF> &segment : segmentsOf(near)) {
        // A segment that touches the shared area must appear in the other view with the same four
        // points. This holds only if the places where the branch is cut do not depend on the view.
        if (QPolygonF(segment).boundingRect().intersects(overlap)) {
            EXPECT_TRUE(lowerSegments.contains(segment));
        }
    }
}

} // namespace
} // namespace corvantis
