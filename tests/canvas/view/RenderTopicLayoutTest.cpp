/*
 * Checks how layoutTopic places a topic's parts: the outer frame, the box, its content, the image,
 * the label and the text. The label is known to it only through two functions, a natural width and
 * a height for a given width, so these tests pass fixed numbers in place of real fonts and can
 * expect exact coordinates. The width has to be settled before the height, which depends on how
 * the text wraps. The results are centred on the origin.
 */
#include "canvas/view/TopicLayout.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

// A text 100 wide on one line, 24 high; it takes two lines when narrower.
LabelMeasure hundredWide(double natural = 100)
{
    // Both lambdas copy natural, as they are called after this function has returned. A width
    // equal to natural still gives one line.
    return {[natural] { return natural; }, [natural](double width) { return width >= natural ? 24.0 : 48.0; }};
}

LabelMeasure emptyText()
{
    // The same answers as LabelText gives for an empty string, so the label's height has to come
    // from the font size.
    return {[] { return 0.0; }, [](double) { return 0.0; }};
}

TEST(RenderTopicLayoutTest, EmptyLabelIsAsHighAsTheFontAndTheTopicAsNarrowAsAllowed)
{
    // Across: 120 less 2 x 16 is the box, 88; less 2 x 16 of padding is the label, 56; less 2 x 5
    // is the text, 46. Down: the font size 20 plus 32 is 52, and 2 x 7 more make 66.
    const TopicLayout layout = layoutTopic(TopicLayoutInput{}, emptyText());
    // 120 wide in all, less the selection band and handle margins.
    EXPECT_EQ(layout.box, QRectF(-44, -26, 88, 52));
    EXPECT_EQ(layout.content, layout.box);
    EXPECT_EQ(layout.label, QRectF(-28, -10, 56, 20));
    EXPECT_EQ(layout.text.width(), 46);
    EXPECT_EQ(layout.outer, QRectF(-60, -33, 120, 66));
    EXPECT_TRUE(layout.image.isNull());

    TopicLayoutInput larger;
    larger.fontSize = 30;
    EXPECT_EQ(layoutTopic(larger, emptyText()).label.height(), 30);
}

TEST(RenderTopicLayoutTest, ImageAboveLabelWithEightPointsBetween)
{
    TopicLayoutInput input;
    input.imageSide = 64;
    const TopicLayout layout = layoutTopic(input, hundredWide());
    // Label 100 + 2 x 5 wide; the stack is 64 + 8 + 24 high.
    EXPECT_EQ(layout.box.size(), QSizeF(110 + 32, 96 + 32));
    EXPECT_EQ(layout.image, QRectF(-32, layout.box.top() + 16, 64, 64));
    EXPECT_EQ(layout.label, QRectF(layout.box.left() + 16, layout.image.bottom() + 8, 110, 24));
    EXPECT_EQ(layout.text, layout.label.adjusted(5, 0, -5, 0));
}

TEST(RenderTopicLayoutTest, ImagePositionsOrderTheParts)
{
    struct Case
    {
        TopicImagePosition position;
        bool imageFirst;
        bool sideBySide;
    };
    const Case cases[] = {{TopicImagePosition::leading, true, true},
                          {TopicImagePosition::top, true, false},
                          {TopicImagePosition::trailing, false, true},
                          {TopicImagePosition::bottom, false, false}};
    for (const Case &c : cases) {
        TopicLayoutInput input;
        input.imageSide = 48;
        input.imagePosition = c.position;
        const TopicLayout layout = layoutTopic(input, hundredWide());
        // Naming the parts by their order lets one check of the gap serve both positions along
        // each axis.
        const QRectF &first = c.imageFirst ? layout.image : layout.label;
        const QRectF &second = c.imageFirst ? layout.label : layout.image;
        if (c.sideBySide) {
            EXPECT_EQ(second.left() - first.right(), 8) << rawValue(c.position).toStdString();
            EXPECT_EQ(layout.image.center().y(), layout.label.center().y());
            EXPECT_EQ(layout.box.width(), 48 + 8 + 110 + 32);
        } else {
            EXPECT_EQ(second.top() - first.bottom(), 8) << rawValue(c.position).toStdString();
            EXPECT_EQ(layout.image.center().x(), 0);
            EXPECT_EQ(layout.box.height(), 48 + 8 + 24 + 32);
        }
    }
}

TEST(RenderTopicLayoutTest, BorderWidthPadsEveryEdgeByHalfOfIt)
{
    TopicLayoutInput input;
    const TopicLayout plain = layoutTopic(input, hundredWide());
    input.borderWidth = 4;
    const TopicLayout bordered = layoutTopic(input, hundredWide());
    EXPECT_EQ(bordered.box.size(), plain.box.size() + QSizeF(4, 4));
    EXPECT_EQ(bordered.content, bordered.box.adjusted(2, 2, -2, -2));
    // The border's padding is added around the label and takes nothing from it: 4 makes the box 4
    // larger each way.
    EXPECT_EQ(bordered.label.size(), plain.label.size());
}

TEST(RenderTopicLayoutTest, WidthStaysInRangeUnlessTheTopicHasItsOwn)
{
    // Too long for one line: 360 in all, and the text wraps in what is left.
    const TopicLayout wrapped = layoutTopic(TopicLayoutInput{}, hundredWide(1000));
    EXPECT_EQ(wrapped.outer.width(), 360);
    // This leaves 286, less than the natural 1000, so the measure answers with two lines.
    EXPECT_EQ(wrapped.text.width(), 360 - 32 - 32 - 10);
    EXPECT_EQ(wrapped.label.height(), 48);

    TopicLayoutInput wide;
    // A topic's own width lifts the upper limit of 360 but not the lower one of 120: 500 is kept,
    // while 50 becomes 120.
    wide.layoutWidth = 500;
    EXPECT_EQ(layoutTopic(wide, hundredWide(1000)).outer.width(), 500);
    TopicLayoutInput narrow;
    narrow.layoutWidth = 50;
    EXPECT_EQ(layoutTopic(narrow, hundredWide()).outer.width(), 120);
    EXPECT_EQ(outerWidth(200, std::nullopt), 200);
    EXPECT_EQ(outerWidth(100, std::nullopt), 120);
    EXPECT_EQ(outerWidth(400, std::nullopt), 360);
    EXPECT_EQ(outerWidth(100, 700.0), 700);
}

TEST(RenderTopicLayoutTest, ImageAloneKeepsItsOwnSize)
{
    TopicLayoutInput input;
    input.imageSide = 240;
    input.labelShown = false;
    // Without a label the topic's own width is ignored: the box is 240 + 2 x 16 = 272, not
    // stretched to 500.
    input.layoutWidth = 500;
    const TopicLayout layout = layoutTopic(input, hundredWide());
    EXPECT_EQ(layout.box, QRectF(-136, -136, 272, 272));
    EXPECT_EQ(layout.image, QRectF(-120, -120, 240, 240));
    EXPECT_TRUE(layout.label.isNull());
}

} // namespace
} // namespace corvantis
