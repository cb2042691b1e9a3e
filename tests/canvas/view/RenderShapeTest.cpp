/*
 * Checks how a topic's style becomes something to draw: fill colours, a border pen and an outline.
 * TopicShape::of resolves the optional style into plain values, borderPen() gives a pen or
 * nothing, and path() builds the outline from the declared rectangle and the smaller frame inside
 * it. strokePen and continuousRoundedRect are also tested on their own, by measuring the paths
 * they lead to.
 */
#include "canvas/view/CanvasColors.h"
#include "canvas/view/StrokePen.h"
#include "canvas/view/TopicShape.h"

#include <gtest/gtest.h>

#include <QPainterPath>

#include <cmath>

namespace corvantis {
namespace {

Topic topicWithStyle(const TopicStyle &style)
{
    Topic topic(QStringLiteral("T"));
    topic.style = style;
    return topic;
}

TEST(RenderShapeTest, TopicWithoutStyleIsRoundedWhiteWithAnInvisibleSolidAccentBorder)
{
    Topic topic(QStringLiteral("T"));
    topic.style.reset();
    const TopicShape shape = TopicShape::of(topic);
    EXPECT_EQ(shape.type, TopicShapeType::rounded);
    EXPECT_EQ(TopicShape::declaredCornerRadius(shape.type), 22);
    EXPECT_FALSE(shape.isLine);
    EXPECT_EQ(shape.fillColor, QColor(Qt::white));
    EXPECT_EQ(shape.fillBaseColor, QColor(Qt::white));
    // Active does not mean visible: the flag holds here although the width is 0, and borderPen()
    // still gives nothing. Code that draws has to ask for the pen.
    EXPECT_TRUE(shape.borderActive);
    EXPECT_EQ(shape.borderType, TopicBorderType::solid);
    EXPECT_EQ(shape.borderColor, accentColor());
    EXPECT_EQ(shape.borderWidth, 0);
    // Width 0 draws nothing at all, not a hairline.
    EXPECT_FALSE(shape.borderPen());
}

TEST(RenderShapeTest, LineTopicHasNoFillAndNoVisibleBorderButKeepsItsPadding)
{
    TopicStyle style;
    style.shapeType = TopicShapeType::line;
    style.backgroundColor = QColor(10, 20, 30);
    style.borderWidth = 4;
    const TopicShape shape = TopicShape::of(topicWithStyle(style));
    EXPECT_TRUE(shape.isLine);
    EXPECT_EQ(shape.fillColor.alpha(), 0);
    EXPECT_EQ(shape.fillBaseColor.alpha(), 0);
    EXPECT_FALSE(shape.borderActive);
    EXPECT_FALSE(shape.borderPen());
    // The width survives although no pen is made, because the layout pads each edge by half of it:
    // 4 still gives 2 on every side.
    EXPECT_EQ(shape.borderWidth, 4);
    EXPECT_EQ(TopicShape::declaredCornerRadius(TopicShapeType::line), 6);
}

TEST(RenderShapeTest, AbsentShapeTypeCountsAsRoundedAndNotLine)
{
    // Unlike the topic without any style, this one has a style whose shape type is unset.
    TopicStyle style;
    style.borderWidth = 2;
    const TopicShape shape = TopicShape::of(topicWithStyle(style));
    EXPECT_EQ(shape.type, TopicShapeType::rounded);
    EXPECT_FALSE(shape.isLine);
    EXPECT_TRUE(shape.borderActive);
    EXPECT_TRUE(shape.borderPen());
}

TEST(RenderShapeTest, TranslucentFillKeepsItsAlphaOverAnOpaqueWhiteBase)
{
    TopicStyle style;
    style.shapeType = TopicShapeType::pill;
    style.backgroundColor = QColor(200, 0, 0, 128);
    const TopicShape shape = TopicShape::of(topicWithStyle(style));
    // Fill and base stay separate colours. Laid over the white base, this red at alpha 128 comes
    // out near (227, 127, 127), whatever lies behind the topic.
    EXPECT_EQ(shape.fillColor, QColor(200, 0, 0, 128));
    EXPECT_EQ(shape.fillBaseColor, QColor(Qt::white));
}

TEST(RenderShapeTest, BorderPensFollowTheTypeInPenWidthUnits)
{
    struct Case
    {
        TopicBorderType type;
        QList<qreal> dashes;
        Qt::PenCapStyle cap;
    };
    // QPen counts dash lengths in pen widths, so at width 2 the dashed pattern is 8 on and 8 off,
    // and the dotted one 2 and 2. Round caps add half the width to both ends of a dash, which
    // makes it look 10 long with gaps of 6.
    const Case cases[] = {
        {TopicBorderType::dashed, {4, 4}, Qt::RoundCap},
        {TopicBorderType::dotted, {1, 1}, Qt::FlatCap},
        {TopicBorderType::solid, {}, Qt::FlatCap},
    };
    for (const Case &c : cases) {
        TopicStyle style;
        style.borderType = c.type;
        style.borderWidth = 2;
        style.borderColor = QColor(1, 2, 3);
        const std::optional<QPen> pen = TopicShape::of(topicWithStyle(style)).borderPen();
        ASSERT_TRUE(pen) << rawValue(c.type).toStdString();
        EXPECT_EQ(pen->widthF(), 2);
        EXPECT_EQ(pen->capStyle(), c.cap);
        EXPECT_EQ(pen->joinStyle(), Qt::MiterJoin);
        // QPen's own default limit is 2, so the pen has to be given this value explicitly.
        EXPECT_EQ(pen->miterLimit(), 10);
        EXPECT_EQ(pen->dashOffset(), 0);
        EXPECT_EQ(pen->color(), QColor(1, 2, 3));
        if (c.dashes.isEmpty())
            EXPECT_EQ(pen->style(), Qt::SolidLine);
        else
            EXPECT_EQ(pen->dashPattern(), c.dashes);
    }
}

TEST(RenderShapeTest, DashedWidthTwoStrokesDashesOfEightPoints)
{
    const std::optional<QPen> pen = strokePen(Qt::black, 2, StrokeDash::dashed, Qt::FlatCap);
    ASSERT_TRUE(pen);
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(160, 0);
    QPainterPathStroker stroker(*pen);
    // Flat caps here so each dash is exactly its own length: 8 on, 8 off.
    stroker.setCapStyle(Qt::FlatCap);
    const QPainterPath stroke = stroker.createStroke(line);
    int dashes = 0;
    // Every dash becomes an outline of its own that starts with one moveTo, so counting those
    // counts dashes: 160 / (8 + 8) = 10.
    for (int i = 0; i < stroke.elementCount(); ++i)
        dashes += stroke.elementAt(i).isMoveTo();
    EXPECT_EQ(dashes, 10);
}

TEST(RenderShapeTest, BadWidthsDrawNothing)
{
    EXPECT_FALSE(strokePen(Qt::black, 0, StrokeDash::solid, Qt::FlatCap));
    EXPECT_FALSE(strokePen(Qt::black, -1, StrokeDash::solid, Qt::FlatCap));
    // NaN fails every ordered comparison, so a check for width <= 0 alone would let it through.
    EXPECT_FALSE(strokePen(Qt::black, std::nan(""), StrokeDash::solid, Qt::FlatCap));
    TopicStyle style;
    style.borderWidth = std::numeric_limits<double>::infinity();
    // An infinite width is already turned into 0 when the style is resolved, so it cannot reach
    // the layout's padding either.
    EXPECT_EQ(TopicShape::of(topicWithStyle(style)).borderWidth, 0);
}

TEST(RenderShapeTest, OutlinesResolveConcentricallyInTheSmallerFrame)
{
    // Corner radii belong to the declared rectangle. Taking the inset off them keeps the inner
    // curve concentric with the declared one; where the insets differ, as 16 and 7 do here, the
    // smaller counts.
    const QRectF declared(0, 0, 200, 100);
    // 16 in from the sides, 7 from top and bottom, like a topic's fill.
    const QRectF frame = declared.adjusted(16, 7, -16, -7);
    TopicShape shape;

    shape.type = TopicShapeType::rectangle;
    EXPECT_EQ(shape.path(declared, frame).boundingRect(), frame);

    shape.type = TopicShapeType::ellipse;
    QPainterPath ellipse;
    ellipse.addEllipse(frame);
    EXPECT_EQ(shape.path(declared, frame), ellipse);

    shape.type = TopicShapeType::pill;
    const QPainterPath pill = shape.path(declared, frame);
    EXPECT_EQ(pill.boundingRect(), frame);
    // A capsule: the whole left end is a half circle of half the height.
    EXPECT_FALSE(pill.contains(QPointF(frame.left() + 2, frame.top() + 2)));
    // The frame is 168 x 86, so the ends have radius 43. This point is 41 from the centre of the
    // left end and inside; the one 2 in and 2 down is about 58 away and outside.
    EXPECT_TRUE(pill.contains(QPointF(frame.left() + 2, frame.center().y())));

    // Rounded: 22 less the smaller distance, 7.
    shape.type = TopicShapeType::rounded;
    EXPECT_EQ(shape.path(declared, frame), continuousRoundedRect(frame, 15));
    // Line: 6 less 7 is below 0, so the corners are square.
    shape.type = TopicShapeType::line;
    EXPECT_EQ(shape.path(declared, frame).boundingRect(), frame);
    // The bounding rectangle would be the same with round corners, so a point near the corner is
    // tested too. With the radius still at 6 it would be about 7.8 from the corner's centre, and
    // outside.
    EXPECT_TRUE(shape.path(declared, frame).contains(QPointF(frame.left() + 0.5, frame.top() + 0.5)));
}

// Curvature of a path at a fraction of its length, from three close points.
double curvatureAt(const QPainterPath &path, double percent)
{
    const double step = 0.0005;
    const QPointF a = path.pointAtPercent(percent - step);
    const QPointF b = path.pointAtPercent(percent);
    const QPointF c = path.pointAtPercent(percent + step);
    const double cross = (b.x() - a.x()) * (c.y() - b.y()) - (b.y() - a.y()) * (c.x() - b.x());
    const double ab = std::hypot(b.x() - a.x(), b.y() - a.y());
    const double bc = std::hypot(c.x() - b.x(), c.y() - b.y());
    const double ac = std::hypot(c.x() - a.x(), c.y() - a.y());
    // The cross product is twice the area of the triangle abc, and four times the area over the
    // product of the sides is 1 / radius of the circle through the points. Points in a line give
    // 0. The percent must stay at least one step away from 0 and 1.
    return 2 * std::abs(cross) / (ab * bc * ac);
}

TEST(RenderShapeTest, ContinuousCornersBendInWithoutAJumpInCurvature)
{
    const QRectF rect(0, 0, 400, 400);
    const double radius = 40;
    const QPainterPath path = continuousRoundedRect(rect, radius);
    EXPECT_EQ(path.boundingRect(), rect);
    // A circular corner of the same radius would leave the straight edge at
    // curvature 1/40 at once; this one starts from 0 and rises smoothly.
    const double edgeEnd = (400 - 2 * 1.528 * radius) / path.length();
    // A corner takes up 1.528 x 40 = 61.12 of each side, which leaves 277.76 straight; the
    // fraction is right only if the path starts with a straight side. The samples lie roughly 3
    // and 15 points into the bend, and the first must stay below 0.0075, where a circle has 0.025.
    const double justInside = curvatureAt(path, edgeEnd + 0.002);
    const double deeper = curvatureAt(path, edgeEnd + 0.01);
    EXPECT_LT(justInside, 0.3 / radius);
    EXPECT_GT(deeper, justInside);
    // The curve passes through the corner's diagonal where a quarter circle would.
    const double inset = radius * (1 - 1 / std::sqrt(2.0));
    // The inset is about 11.72, so the curve must cross the top right diagonal between 0.5 inside
    // that point and 1.5 outside it.
    EXPECT_TRUE(path.contains(QPointF(400 - inset - 0.5, inset + 0.5)));
    EXPECT_FALSE(path.contains(QPointF(400 - inset + 1.5, inset - 1.5)));
}

TEST(RenderShapeTest, ContinuousCornersShrinkToFitSmallRectangles)
{
    // Two corners of radius 22 need 44 even as plain circles, more than either side has, so the
    // radius must be reduced or the curves would overrun the rectangle.
    const QRectF small(0, 0, 30, 20);
    const QPainterPath path = continuousRoundedRect(small, 22);
    EXPECT_EQ(path.boundingRect(), small);
    EXPECT_TRUE(path.contains(small.center()));
}

} // namespace
} // namespace corvantis
