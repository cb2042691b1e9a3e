#include "canvas/view/RenderHarness.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QStyleOptionGraphicsItem>

namespace corvantis {
namespace {

using namespace testing;

constexpr int kMargin = 2;

// The topic's own item painted alone on white through a painter scaled by
// `scale`, as a preview picture of the map paints it: the window stays at
// the actual size. A `ratio` above 1 is a high-density picture of as many
// more pixels, whose margin is counted in them.
QImage paintedAt(TopicItem &item, double scale, double ratio = 1)
{
    const QRectF box = item.topicLayout().box;
    QImage image((box.size() * scale * ratio).toSize() + QSize(2 * kMargin, 2 * kMargin),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(1 / ratio, 1 / ratio);
    painter.translate(kMargin, kMargin);
    painter.scale(scale * ratio, scale * ratio);
    painter.translate(-box.topLeft());
    QStyleOptionGraphicsItem option;
    item.paint(&painter, &option, nullptr);
    return image;
}

// The colours of the pixels across the middle half of the label's text,
// in the row through its middle or in all its rows.
QSet<QRgb> coloursAcrossText(const QImage &image, const TopicItem &item, double scale, bool middleRowOnly)
{
    const TopicLayout layout = item.topicLayout();
    const QRectF text = QRectF((layout.text.topLeft() - layout.box.topLeft()) * scale, layout.text.size() * scale)
                            .translated(kMargin, kMargin);
    const double quarter = text.width() / 4;
    const int middle = int(text.center().y());
    QSet<QRgb> colours;
    for (int y = middleRowOnly ? middle : int(text.top()); y <= (middleRowOnly ? middle : int(text.bottom())); ++y) {
        for (int x = int(text.left() + quarter); x <= int(text.right() - quarter); ++x)
            colours.insert(image.pixel(x, y));
    }
    return colours;
}

// Text set under 6 pixels on screen shows as one bar across its middle; from
// there up its glyphs are drawn. The scale comes from the painter, so a
// picture of the map drawn small takes the bar as the zoomed-out window does,
// and pixels are the device's, so a high-density screen draws text a screen
// of the same size in points would show as a bar.
TEST(RenderLowDetailTest, TextTooSmallToReadIsDrawnAsABar)
{
    struct Case
    {
        double fontSize;
        double scale;
        double ratio;
        bool bar;
    };
    const Case cases[] = {{16, 0.25, 1, true},  {20, 0.1, 1, true},  {16, 0.5, 1, false},
                          {24, 0.25, 1, false}, {16, 1, 1, false},   {16, 0.25, 2, false}};
    for (const Case &c : cases) {
        Topic topic = labelled("T", "Topic number 1234 of many");
        TopicStyle style;
        style.fontSize = c.fontSize;
        topic.style = style;
        CanvasViewHarness harness(documentWith({topic}));
        harness.loaded();
        TopicItem &item = *harness.item("T");
        const QImage image = paintedAt(item, c.scale, c.ratio);
        const double pixels = c.scale * c.ratio;
        if (c.bar) {
            const QSet<QRgb> colours = coloursAcrossText(image, item, pixels, true);
            ASSERT_EQ(colours.size(), 1) << c.fontSize << " at " << c.scale;
            EXPECT_NE(QColor(*colours.begin()), QColor(Qt::white)) << c.fontSize << " at " << c.scale;
        } else {
            // Glyphs: strokes, gaps and their smoothed edges.
            EXPECT_GT(coloursAcrossText(image, item, pixels, false).size(), 5)
                << c.fontSize << " at " << c.scale << " x" << c.ratio;
        }
    }
}

// A box small on screen is filled, not stroked, and keeps its shape: a
// rectangle's corner is its border's colour, a rounded box's corner is cut.
TEST(RenderLowDetailTest, ABoxSmallOnScreenKeepsItsCorners)
{
    for (const TopicShapeType type : {TopicShapeType::rectangle, TopicShapeType::rounded}) {
        Topic topic = labelled("T", "Topic");
        TopicStyle style;
        style.shapeType = type;
        style.borderWidth = 8;
        style.borderColor = QColor(Qt::blue);
        style.backgroundColor = QColor(Qt::red);
        topic.style = style;
        CanvasViewHarness harness(documentWith({topic}));
        harness.loaded();
        TopicItem &item = *harness.item("T");
        constexpr double scale = 0.2;
        ASSERT_LT(item.topicLayout().box.height() * scale, 16);
        const QImage image = paintedAt(item, scale);
        const QColor edge = image.pixelColor(image.width() / 2, kMargin);
        const QColor corner = image.pixelColor(kMargin, kMargin);
        EXPECT_EQ(edge, QColor(Qt::blue)) << int(type);
        if (type == TopicShapeType::rectangle)
            EXPECT_EQ(corner, QColor(Qt::blue));
        else
            EXPECT_NE(corner, QColor(Qt::blue));
    }
}

} // namespace
} // namespace corvantis
