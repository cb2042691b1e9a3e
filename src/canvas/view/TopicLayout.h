#pragma once

#include "model/StyleEnums.h"

#include <QRectF>

#include <functional>
#include <optional>

namespace corvantis {

// The fixed lengths of a topic's box, in points at the default text size.
namespace topic_metrics {
// Around the image and label, inside the fill.
inline constexpr double contentPadding = 16;
// Between the image and the label.
inline constexpr double contentSpacing = 8;
// Left and right of the label text.
inline constexpr double labelPadding = 5;
// The selection band around the box, and the margin for the resize handles
// left and right of it.
inline constexpr double selectionPadding = 7;
inline constexpr double handlePadding = 9;
// The width of a topic without a layout width of its own stays in this range.
inline constexpr double minWidth = 120;
inline constexpr double maxWidth = 360;
} // namespace topic_metrics

struct TopicLayoutInput
{
    double borderWidth = 0;
    // The side of the image's square; absent when the image takes no room.
    std::optional<double> imageSide;
    TopicImagePosition imagePosition = TopicImagePosition::top;
    bool labelShown = true;
    // The label's minimum height.
    double fontSize = 20;
    // The width the topic is laid out at, when it has one.
    std::optional<double> layoutWidth;
    // The width of the badge laid over the content's trailing edge (it ends
    // where the inner half of the border begins), 0 for none: the label
    // keeps clear of it.
    double badgeWidth = 0;

    bool operator==(const TopicLayoutInput &) const = default;
};

// The label's text, as the layout needs it.
struct LabelMeasure
{
    // The width of the text when nothing wraps.
    std::function<double()> naturalWidth;
    // The height of the text wrapped at the given width.
    std::function<double(double width)> heightAt;
};

// Where everything of a topic goes, in the topic's own coordinates: the
// centre of its box is the origin, so children and positions are measured
// from it.
struct TopicLayout
{
    // The box a topic reports as its frame: content, padding and border.
    QRectF box;
    // The box less half the border width on each edge: where the fill lies
    // and the border is stroked.
    QRectF content;
    // The box with the selection band and the handle margins around it; the
    // topic's outline is declared on it.
    QRectF outer;
    // Null when there is no image or no label.
    QRectF image;
    QRectF label;
    // The text inside the label: its padding taken off, centred vertically.
    QRectF text;
};

// The width of the topic as a whole (its outer frame): a layout width of its
// own, at least the minimum; else its natural width kept within the range.
double outerWidth(double naturalOuterWidth, std::optional<double> layoutWidth);

// The frames a box implies (see TopicLayout): the content within its border,
// and the outer frame with the selection band and the handle margins.
QRectF contentFrame(const QRectF &box, double borderWidth);
QRectF outerFrame(const QRectF &box);

// The label's frame around its text: the label padding left and right, at
// least the font size tall, centred on the text.
QRectF labelFrameAround(const QRectF &text, double fontSize);

TopicLayout layoutTopic(const TopicLayoutInput &input, const LabelMeasure &label);

} // namespace corvantis
