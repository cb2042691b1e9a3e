/*
 * Builds a small sample map from a theme's styles and paints it. themePreviewScene does the
 * geometry: it styles seven topics of one size, places them in three columns and then derives the
 * branches from the placed frames. paintThemePreview only draws the finished scene, so colours,
 * positions and pens are settled before painting starts.
 */
#include "themes/picker/ThemePreviewScene.h"

#include "canvas/view/BranchPath.h"
#include "canvas/view/CanvasNumbers.h"
#include "canvas/view/StrokePen.h"
#include "canvas/view/TopicShape.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace corvantis {

namespace {

constexpr double kVerticalPadding = 4;
constexpr double kHorizontalPadding = 8;
constexpr double kRowSpacing = 20;
constexpr double kColumnSpacing = 8;
constexpr double kRoundedCornerRadius = 6;
constexpr double kClipCornerRadius = 8;
constexpr double kAngularBend = 10;
constexpr double kCurvedBend = 12;
// Only measured, never drawn: its width sets the width of the sample topics, and paintTopic draws
// a bar in its place.
const QString kSampleText = QStringLiteral("----");

QColor orClear(const std::optional<QColor> &color)
{
    return color.value_or(QColor(Qt::transparent));
}

PreviewTopic sampleTopic(const std::optional<TopicStyle> &style, const QSizeF &size)
{
    PreviewTopic topic;
    topic.frame = QRectF(QPointF(0, 0), size);
    // Without a style the topic keeps its size for the layout but stays invisible, since its
    // colours are transparent and its shape is "line".
    if (!style)
        return topic;
    topic.textColor = orClear(style->textColor);
    topic.backgroundColor = orClear(style->backgroundColor);
    topic.borderColor = orClear(style->borderColor);
    topic.borderWidth = drawableNumber(style->borderWidth, 0, 0, 1000) / 2;
    topic.shapeType = style->shapeType.value_or(TopicShapeType::line);
    topic.borderType = style->borderType.value_or(TopicBorderType::solid);
    return topic;
}

void placeTopic(PreviewTopic &topic, const QPointF &topLeft)
{
    topic.frame.moveTopLeft(topLeft);
    // The text frame is derived from the moved frame, so a topic must be placed here before it is
    // painted.
    topic.textFrame = topic.frame.adjusted(kHorizontalPadding, kVerticalPadding, -kHorizontalPadding, -kVerticalPadding);
}

bool drawsUnderline(const Theme &theme)
{
    // A theme without a topic style or shape counts as "line" here, matching the fallback in
    // sampleTopic.
    return !theme.topic || !theme.topic->shapeType || *theme.topic->shapeType == TopicShapeType::line;
}

PreviewBranch sampleBranch(const Theme &theme, const QRectF &parent, const QRectF &child, const QColor &color)
{
    const bool onLeft = child.center().x() < parent.center().x();
    const double nearX = onLeft ? child.right() : child.left();
    const double farX = onLeft ? child.left() : child.right();
    const double endY = child.center().y() + previewLineShapeOffset(theme);
    // Halfway between the parent's centre and the child's facing edge. With a parent centre at 100
    // and a child starting at 160 this is 130; the bend then moves towards the parent, to 120 for
    // angular and 118 for curved branches.
    const double middle = (parent.center().x() + nearX) / 2;
    const double towardsParent = onLeft ? 1 : -1;
    const std::optional<BranchType> type = theme.branch ? theme.branch->type : std::nullopt;

    BranchEnds ends;
    ends.side = onLeft ? CanvasItemLayout::beforeParent : CanvasItemLayout::afterParent;
    // Branches start at the centre of the floating topic, not at its edge; that topic is painted
    // after them and lies over their first stretch.
    ends.start = ends.edgeStart = parent.center();
    ends.end = QPointF(nearX, endY);
    if (type == BranchType::angular)
        ends.bendX = middle + kAngularBend * towardsParent;
    else if (type == BranchType::curved)
        ends.bendX = middle + kCurvedBend * towardsParent;
    // The sample's rounded branches bend halfway, like the canvas's.
    PreviewBranch branch{branchPath(type, ends), std::nullopt};
    // Carries the branch on to the child's far edge, so that branch and underline are one stroke
    // with one pen.
    if (drawsUnderline(theme))
        branch.path.lineTo(farX, endY);

    const std::optional<BranchLineType> lineType = theme.branch ? theme.branch->lineType : std::nullopt;
    const std::optional<double> dash = lineType == BranchLineType::dashed   ? std::optional<double>(10)
                                       : lineType == BranchLineType::dotted ? std::optional<double>(4)
                                                                            : std::nullopt;
    branch.pen = strokePen(color, previewBranchWidth(theme), StrokeStyle{dash, Qt::RoundCap, Qt::RoundJoin});
    return branch;
}

} // namespace

QPainterPath PreviewTopic::outline() const
{
    // With an empty path paintTopic skips both fill and border, so the background colour of a
    // "line" topic does not show.
    if (shapeType == TopicShapeType::line)
        return QPainterPath();
    TopicShape shape;
    shape.type = shapeType;
    return shape.outline(frame, kRoundedCornerRadius);
}

std::optional<QPen> PreviewTopic::borderPen() const
{
    // The dash value grows with the border, unlike the fixed ones of sampleBranch: at width 2
    // dashed passes 4 and dotted 8.
    switch (borderType) {
    case TopicBorderType::dashed:
        return strokePen(borderColor, borderWidth, StrokeStyle{2 * borderWidth, Qt::RoundCap});
    case TopicBorderType::dotted:
        return strokePen(borderColor, borderWidth, StrokeStyle{4 * borderWidth, Qt::RoundCap});
    case TopicBorderType::solid:
        break;
    }
    return strokePen(borderColor, borderWidth, StrokeStyle{std::nullopt, Qt::FlatCap});
}

QColor previewTemplateColor(const std::optional<QList<QColor>> &templateColors, int number)
{
    if (!templateColors || templateColors->isEmpty())
        return QColor(Qt::black);
    // `number` counts from 1, and 0 would index before the list. With four template colours,
    // topics 5 and 6 both take the first one.
    return number - 1 < templateColors->size() ? templateColors->at(number - 1) : templateColors->first();
}

double previewLineShapeOffset(const Theme &theme)
{
    return theme.topic && theme.topic->shapeType == TopicShapeType::line ? 10 : 0;
}

double previewBranchWidth(const Theme &theme)
{
    const double width = drawableNumber(theme.branch ? theme.branch->lineWidth : std::nullopt, 0, 0, 1000);
    // Keeps thin branches visible: 6 becomes 3, while 1 would become 0.5 and is raised to 1.
    return std::max(width / 2, 1.0);
}

QColor overWhite(const QColor &color)
{
    const double alpha = color.alphaF();
    // White contributes 1 - alpha to each channel: black at alpha 0.25 becomes 0.75 grey, and a
    // fully transparent colour becomes white.
    const auto blend = [alpha](double channel) { return channel * alpha + (1 - alpha); };
    return QColor::fromRgbF(float(blend(color.redF())), float(blend(color.greenF())), float(blend(color.blueF())));
}

QFont previewCaptionFont()
{
    QFont font;
    font.setPixelSize(11);
    return font;
}

ThemePreviewScene themePreviewScene(const Theme &theme, const QSizeF &size, const QFontMetricsF &metrics,
                                    const std::optional<QColor> &storedBackground)
{
    ThemePreviewScene scene;
    if (storedBackground)
        scene.fill = overWhite(*storedBackground);
    const QSizeF topicSize(metrics.horizontalAdvance(kSampleText) + 2 * kHorizontalPadding,
                           metrics.height() + 2 * kVerticalPadding);
    scene.floatingTopic = sampleTopic(theme.floatingTopic, topicSize);
    for (int i = 0; i < 6; ++i) {
        scene.topics[i] = sampleTopic(theme.topic, topicSize);
        // The outer topics take their branch's colour for their outline.
        scene.topics[i].borderColor = previewTemplateColor(theme.templateColors, i + 1);
    }

    // Both columns: three topics, lifted by the line offset.
    const double offset = previewLineShapeOffset(theme);
    // kColumnSpacing is the vertical gap inside a column, kRowSpacing the horizontal gap between
    // columns. Counting the offset in the height lifts the topics by half of it: with topics 20
    // high and an offset of 10, the column is 86 high and its middle topic sits 5 above the
    // centre, with its branch ending 5 below.
    const double columnHeight = 3 * topicSize.height() + 2 * kColumnSpacing + offset;
    const double rowHeight = std::max(columnHeight, topicSize.height());
    const double rowWidth = 3 * topicSize.width() + 2 * kRowSpacing;
    // Negative when the preview is smaller than the sample, which then overflows evenly on both
    // sides and is cut by the clip path.
    const QPointF origin((size.width() - rowWidth) / 2, (size.height() - rowHeight) / 2);
    const double columnTop = origin.y() + (rowHeight - columnHeight) / 2;
    const auto placeColumn = [&](int first, double x) {
        for (int i = 0; i < 3; ++i)
            placeTopic(scene.topics[first + i], QPointF(x, columnTop + i * (topicSize.height() + kColumnSpacing)));
    };
    // Indices 3 to 5 go left and 0 to 2 right; sampleBranch works out the side from these
    // positions alone.
    placeColumn(3, origin.x());
    placeTopic(scene.floatingTopic, QPointF(origin.x() + topicSize.width() + kRowSpacing,
                                            origin.y() + (rowHeight - topicSize.height()) / 2));
    placeColumn(0, origin.x() + 2 * (topicSize.width() + kRowSpacing));

    // Runs last, because each branch is computed from the final frames of both its topics.
    for (int i = 0; i < 6; ++i)
        scene.branches[i] = sampleBranch(theme, scene.floatingTopic.frame, scene.topics[i].frame,
                                         scene.topics[i].borderColor);
    return scene;
}

QPainterPath previewClipPath(const QRectF &bounds)
{
    return continuousRoundedRect(bounds, kClipCornerRadius);
}

namespace {

void paintTopic(QPainter &painter, const PreviewTopic &topic)
{
    const QPainterPath outline = topic.outline();
    if (!outline.isEmpty()) {
        painter.fillPath(outline, topic.backgroundColor);
        if (const std::optional<QPen> pen = topic.borderPen())
            painter.strokePath(outline, *pen);
    }
    // The text is a placeholder bar in the text colour.
    QColor bar = topic.textColor;
    bar.setAlphaF(bar.alphaF() * 0.5f);
    // Trims a fifth at the top and bottom, so a text frame 15 high gets a bar 9 high. The bar is
    // drawn for "line" topics as well.
    const QRectF barFrame = topic.textFrame.adjusted(0, topic.textFrame.height() * 0.2, 0, -topic.textFrame.height() * 0.2);
    QPainterPath barPath;
    barPath.addRoundedRect(barFrame, 2, 2);
    painter.fillPath(barPath, bar);
}

} // namespace

void paintThemePreview(QPainter &painter, const ThemePreviewScene &scene, const QRectF &bounds)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(previewClipPath(bounds));
    if (scene.fill)
        painter.fillRect(bounds, *scene.fill);
    // drawPath also fills with the current brush, so a brush left set by the caller would fill the
    // bends of the branches.
    painter.setBrush(Qt::NoBrush);
    for (const PreviewBranch &branch : scene.branches) {
        if (branch.pen) {
            painter.setPen(*branch.pen);
            painter.drawPath(branch.path);
        }
    }
    for (const PreviewTopic &topic : scene.topics)
        paintTopic(painter, topic);
    paintTopic(painter, scene.floatingTopic);
    painter.restore();
}

} // namespace corvantis
