/*
 * Turns a topic's image side, label text, border and widths into the rectangles it is drawn in.
 * The width is settled first, because the height of wrapped text depends on it; the box is then
 * built around the stack of image and label, and the parts are placed inside it. The text is
 * measured through LabelMeasure, and only when the label is shown.
 */
#include "canvas/view/TopicLayout.h"

#include <algorithm>

namespace corvantis {

using namespace topic_metrics;

namespace {

bool isHorizontal(TopicImagePosition position)
{
    return position == TopicImagePosition::leading || position == TopicImagePosition::trailing;
}

// Whether the image comes before the label in reading or top-down order.
bool imageFirst(TopicImagePosition position)
{
    return position == TopicImagePosition::leading || position == TopicImagePosition::top;
}

} // namespace

double outerWidth(double naturalOuterWidth, std::optional<double> layoutWidth)
{
    // A layout width has only a lower bound: 500 stays 500, while a natural width of 500 is cut to
    // 360.
    if (layoutWidth)
        return std::max(minWidth, *layoutWidth);
    return std::clamp(naturalOuterWidth, minWidth, maxWidth);
}

QRectF contentFrame(const QRectF &box, double borderWidth)
{
    const double halfBorder = borderWidth / 2;
    return box.adjusted(halfBorder, halfBorder, -halfBorder, -halfBorder);
}

QRectF outerFrame(const QRectF &box)
{
    return box.adjusted(-(selectionPadding + handlePadding), -selectionPadding, selectionPadding + handlePadding,
                        selectionPadding);
}

QRectF labelFrameAround(const QRectF &text, double fontSize)
{
    // A text 14 high at font size 20 gets a frame 20 high, which reaches 3 beyond it above and
    // below.
    const double height = std::max(fontSize, text.height());
    return QRectF(text.left() - labelPadding, text.center().y() - height / 2, text.width() + 2 * labelPadding, height);
}

TopicLayout layoutTopic(const TopicLayoutInput &input, const LabelMeasure &label)
{
    const bool horizontal = isHorizontal(input.imagePosition);
    const bool hasImage = input.imageSide.has_value();
    const double side = input.imageSide.value_or(0);
    const double spacing = hasImage && input.labelShown ? contentSpacing : 0;
    // The stack keeps clear of a badge on its trailing side, the label's
    // own padding serving as the gap.
    const double trailingPadding =
        input.badgeWidth > 0 ? std::max(contentPadding, input.borderWidth / 2 + input.badgeWidth) : contentPadding;
    // What the box adds around its stack of image and label, and what the
    // outer frame adds around the box, across.
    const double boxPadding = contentPadding + trailingPadding + input.borderWidth;
    // Must equal the width outerFrame() adds, or a layout width would not come out as the width of
    // the outer frame.
    const double outerPadding = 2 * (selectionPadding + handlePadding);

    double stackWidth = side;
    double labelWidth = 0;
    double labelHeight = 0;
    double textHeight = 0;
    if (input.labelShown) {
        // With no image, border or badge, a text 400 wide makes a label of 410 and an outer width
        // of 410 + 32 + 32 = 474. That is cut to 360, which offers the label 296 and wraps the
        // text at 286.
        const double naturalLabel = label.naturalWidth() + 2 * labelPadding;
        const double naturalStack = horizontal ? side + spacing + naturalLabel : std::max(side, naturalLabel);
        // The label takes all the width the topic offers it.
        const double offered = outerWidth(naturalStack + boxPadding + outerPadding, input.layoutWidth) - outerPadding -
                               boxPadding;
        // The floor keeps the text width from going below 0, so a topic can end up wider than its
        // layout width. A layout width of 120 offers 120 - 32 - 32 = 56, but an image of 100
        // beside the label needs 100 + 8 + 10 = 118.
        stackWidth = std::max(offered, horizontal ? side + spacing + 2 * labelPadding : side);
        labelWidth = horizontal ? stackWidth - side - spacing : stackWidth;
        textHeight = label.heightAt(labelWidth - 2 * labelPadding);
        labelHeight = std::max(input.fontSize, textHeight);
    }
    const double stackHeight = horizontal ? std::max(side, labelHeight) : side + spacing + labelHeight;

    TopicLayout layout;
    const double boxWidth = stackWidth + boxPadding;
    const double boxHeight = stackHeight + 2 * contentPadding + input.borderWidth;
    // The box is centred on the origin, not the stack: a wide badge moves the image and label
    // towards the left.
    layout.box = QRectF(-boxWidth / 2, -boxHeight / 2, boxWidth, boxHeight);
    layout.content = contentFrame(layout.box, input.borderWidth);
    layout.outer = outerFrame(layout.box);
    const QRectF stack = layout.content.adjusted(contentPadding, contentPadding, -trailingPadding, -contentPadding);

    // Along the stack the parts follow each other; across it each is centred.
    const bool first = imageFirst(input.imagePosition);
    QPointF labelCentre;
    if (horizontal) {
        const double imageX = first ? stack.left() : stack.right() - side;
        const double labelX = first ? stack.left() + side + spacing : stack.left();
        if (hasImage)
            layout.image = QRectF(imageX, stack.center().y() - side / 2, side, side);
        labelCentre = QPointF(labelX + labelWidth / 2, stack.center().y());
    } else {
        const double imageY = first ? stack.top() : stack.bottom() - side;
        const double labelY = first ? stack.top() + side + spacing : stack.top();
        if (hasImage)
            layout.image = QRectF(stack.center().x() - side / 2, imageY, side, side);
        labelCentre = QPointF(stack.left() + labelWidth / 2, labelY + labelHeight / 2);
    }
    if (input.labelShown) {
        const double textWidth = labelWidth - 2 * labelPadding;
        layout.text = QRectF(labelCentre.x() - textWidth / 2, labelCentre.y() - textHeight / 2, textWidth, textHeight);
        layout.label = labelFrameAround(layout.text, input.fontSize);
    }
    return layout;
}

} // namespace corvantis
