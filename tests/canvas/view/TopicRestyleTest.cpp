/*
 * Checks that restyling a topic measures its label again only when the change can alter the box. A
 * table pairs a change with that expectation; for a row, a map is loaded, the change is written
 * through the model, and the count of label measurements is compared with its value before. The
 * same document is then loaded from scratch, and both canvases must report equal frames, so a
 * skipped layout cannot leave a stale box.
 */
#include "canvas/view/RenderHarness.h"

#include "canvas/view/TopicLabel.h"
#include "support/ImageBytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvantis {
namespace {

using namespace testing;

// A row's change gets the style apart from the topic, because the test stores the style
// afterwards: a style set on the topic inside change would be overwritten.
struct Restyle
{
    std::string name;
    std::function<void(TopicStyle &, Topic &)> change;
    // Whether the change moves what sizes the box.
    bool laysOut;
};

// A topic with an image and a border, so that every input of its layout is
// in play.
Document mapWithStyledTopic()
{
    Document document = documentWith({labelled("U", "Another", {0, 300})});
    Topic topic = labelled("T", "A label that wraps at a narrow layout width", {0, 0});
    topic.imageName = *document.resourceManager->addResource(pngBytes(Qt::blue));
    TopicStyle style;
    style.borderWidth = 2;
    topic.style = style;
    document.contents->topics->prepend(topic);
    return document;
}

// A change of colour draws the topic again without measuring its label; a
// change of what sizes the box lays it out, to the box a fresh build makes.
TEST(TopicRestyleTest, OnlyAChangeOfWhatSizesTheBoxMeasuresTheLabel)
{
    const QList<Restyle> restyles{
        {"fill", [](TopicStyle &s, Topic &) { s.backgroundColor = QColor(250, 220, 120); }, false},
        {"border colour", [](TopicStyle &s, Topic &) { s.borderColor = QColor(20, 90, 200); }, false},
        {"text colour", [](TopicStyle &s, Topic &) { s.textColor = QColor(200, 0, 0); }, false},
        {"branch colour",
         [](TopicStyle &, Topic &t) {
             Branch branch;
             branch.style->lineColor = QColor(0, 160, 0);
             t.branch = branch;
         },
         false},
        {"font size", [](TopicStyle &s, Topic &) { s.fontSize = 36; }, true},
        {"underline", [](TopicStyle &s, Topic &) { s.textUnderline = true; }, true},
        {"border width", [](TopicStyle &s, Topic &) { s.borderWidth = 12; }, true},
        {"image position", [](TopicStyle &s, Topic &) { s.imagePosition = TopicImagePosition::leading; }, true},
        {"image size", [](TopicStyle &s, Topic &) { s.imageSize = TopicImageSize::large; }, true},
        {"max width", [](TopicStyle &s, Topic &) { s.maxLayoutWidth = 150; }, true},
        {"label", [](TopicStyle &, Topic &t) { t.label = QStringLiteral("Short"); }, true},
    };
    for (const Restyle &restyle : restyles) {
        // A new harness for each row keeps earlier changes from piling up.
        CanvasViewHarness harness(mapWithStyledTopic());
        harness.loaded();
        const Rect before = harness.reportedFrames().value("T");
        // The counter is not tied to one harness. It is read after loading, and the comparison
        // below comes before the fresh harness is built, whose own labels would be counted too.
        const quint64 measured = LabelText::measuredCount();
        harness.edit("T", [&restyle](Topic &topic) {
            TopicStyle style = topic.style.value_or(TopicStyle());
            restyle.change(style, topic);
            topic.style = style;
        });
        settle();
        EXPECT_EQ(LabelText::measuredCount() > measured, restyle.laysOut) << restyle.name;

        CanvasViewHarness fresh(harness.model.document());
        fresh.loaded();
        const Rect after = harness.reportedFrames().value("T");
        EXPECT_EQ(after, fresh.reportedFrames().value("T")) << restyle.name;
        if (!restyle.laysOut)
            EXPECT_EQ(after, before) << restyle.name;
        // The neighbour must agree as well, though nothing about it was edited.
        EXPECT_EQ(harness.reportedFrames().value("U"), fresh.reportedFrames().value("U")) << restyle.name;
    }
}

} // namespace
} // namespace corvantis
