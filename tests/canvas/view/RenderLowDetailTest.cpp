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
// the actual size.
QImage paintedAt(TopicItem &item, double scale)
{
    const QRectF box = item.topicLayout().box;
    QImage image((box.size() * scale).toSize() + QSize(2 * kMargin, 2 * kMargin), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(kMargin, kMargin);
    painter.scale(scale, scale);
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
// picture of the map drawn small takes the bar as the zoomed-out window does.
TEST(RenderLowDetailTest, TextTooSmallToReadIsDrawnAsABar)
{
    struct Case
    {
        double fontSize;
        double scale;
        bool bar;
    };
    const Case cases[] = {{16, 0.25, true}, {20, 0.1, true}, {16, 0.5, false}, {24, 0.25, false}, {16, 1, false}};
    for (const Case &c : cases) {
        Topic topic = labelled("T", "Topic number 1234 of many");
        TopicStyle style;
        style.fontSize = c.fontSize;
        topic.style = style;
        CanvasViewHarness harness(documentWith({topic}));
        harness.loaded();
        TopicItem &item = *harness.item("T");
        const QImage image = paintedAt(item, c.scale);
        if (c.bar) {
            const QSet<QRgb> colours = coloursAcrossText(image, item, c.scale, true);
            ASSERT_EQ(colours.size(), 1) << c.fontSize << " at " << c.scale;
            EXPECT_NE(QColor(*colours.begin()), QColor(Qt::white)) << c.fontSize << " at " << c.scale;
        } else {
            // Glyphs: strokes, gaps and their smoothed edges.
            EXPECT_GT(coloursAcrossText(image, item, c.scale, false).size(), 5) << c.fontSize << " at " << c.scale;
        }
    }
}

} // namespace
} // namespace corvantis
