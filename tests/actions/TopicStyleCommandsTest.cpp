/*
 * Checks copying, pasting and resetting of topic styles. A copied style is a whole topic payload
 * under a clipboard type of its own, and pasting takes the style and the branch style from it.
 * Roots and child topics are treated differently: branch styles go only to child topics, and a
 * reset uses a separate theme style for roots. Styles are replaced as a whole, which the tests
 * show by giving a target an attribute that has to disappear.
 */
#include "ActionFixture.h"

#include "actions/TopicPayload.h"
#include "actions/TopicStyleCommands.h"
#include "platform/plist/Plist.h"

namespace corvantis::testing {
namespace {

class TopicStyleCommandsTest : public ActionFixture
{
protected:
    // Copies the topic, lets `change` edit the copy and writes it back through the model. The path
    // must lead to the topic named by `identifier`, because one is used for reading and the other
    // for writing.
    void restyle(const QString &identifier, const QList<TopicBinding::Step> &path,
                 const std::function<void(Topic &)> &change)
    {
        Topic changed = *topic(identifier);
        change(changed);
        TopicBinding(model.get(), path).set(changed);
        reportItems();
    }
    // Each step gives the index among the siblings and the identifier found there, so a path is
    // right only while the fixture keeps its order.
    static const inline QList<TopicBinding::Step> pathOfA = {{0, "R1"}, {0, "A"}};
    static const inline QList<TopicBinding::Step> pathOfB = {{0, "R1"}, {1, "B"}};
};

TEST_F(TopicStyleCommandsTest, CopyStyleReplacesTheClipboardWithTheTopicWithoutItsLayoutWidth)
{
    restyle("A", pathOfA, [](Topic &a) {
        a.style->maxLayoutWidth = 240;
        a.style->fontName = QStringLiteral("DejaVuSans-Bold");
    });
    clipboard().setText(QStringLiteral("was here"));
    select({"A"});

    copyTopicStyle(*context);

    const QByteArray data = clipboardData(PasteboardType::topicstyle());
    const std::optional<plist::Value> payload = plist::read(data);
    ASSERT_TRUE(payload);
    // The raw property list is read here, because this test is about which keys are present in the
    // payload.
    const plist::Dictionary *style = payload->asDictionary()->find("Style")->asDictionary();
    EXPECT_FALSE(style->contains("Max Layout Width"));
    EXPECT_TRUE(style->contains("Font Name"));
    // The payload holds the children too, even though pasting a style does not use them.
    EXPECT_EQ(identifiersOf(*decodeTopicPayload(data)->children), (QStringList{"A1", "A2"}));
    EXPECT_FALSE(clipboard().mimeData()->hasText());
    // The width is left out of the payload only, and the copied topic keeps it.
    EXPECT_EQ(topic("A")->style->maxLayoutWidth, 240);
}

TEST_F(TopicStyleCommandsTest, PasteStyleReplacesStylesAndGivesTheBranchStyleOnlyToChildTopics)
{
    restyle("A", pathOfA, [](Topic &a) {
        a.style->backgroundColor = QColor(Qt::yellow);
        a.branch = Branch{BranchStyle{.lineColor = QColor(Qt::green)}};
    });
    // The source has no font name, so this one must vanish from B. It would survive if the styles
    // were merged.
    restyle("B", pathOfB, [](Topic &b) { b.style->fontName = QStringLiteral("DejaVuSans"); });
    select({"A"});
    copyTopicStyle(*context);
    const std::optional<Branch> rootBranch = topic("R1")->branch;
    // The selection mixes two child topics with a root, which must keep the branch saved above.
    select({"B", "R1", "A1"});
    const Document before = document();
    const int steps = undoStack().count();

    pasteTopicStyle(*context);

    for (const char *identifier : {"B", "R1", "A1"}) {
        EXPECT_EQ(topic(identifier)->style->backgroundColor, QColor(Qt::yellow)) << identifier;
        EXPECT_FALSE(topic(identifier)->style->fontName) << identifier;
    }
    EXPECT_EQ(topic("B")->branch->style->lineColor, QColor(Qt::green));
    EXPECT_EQ(topic("A1")->branch->style->lineColor, QColor(Qt::green));
    EXPECT_EQ(topic("R1")->branch, rootBranch);
    // Children of the targets are not visited.
    EXPECT_FALSE(topic("A2")->style->backgroundColor);
    expectOneUndoStepRestoring(before, steps);
}

TEST_F(TopicStyleCommandsTest, APayloadWithoutStyleEmptiesStylesAndWithoutBranchKeepsBranches)
{
    restyle("B", pathOfB, [](Topic &b) {
        b.style->fontName = QStringLiteral("DejaVuSans");
        b.branch = Branch{BranchStyle{.lineWidth = 3}};
    });
    // A topic with only an identifier has neither style nor branch. The missing style clears the
    // target's style, while the missing branch leaves its branch alone.
    Topic bare;
    bare.identifier = QStringLiteral("Z");
    putOnClipboard(PasteboardType::topicstyle(), *plist::write(bare.toPlist(), plist::Format::Binary));
    select({"B"});

    pasteTopicStyle(*context);

    // The target keeps a style object, but with nothing set in it.
    EXPECT_TRUE(topic("B")->style == TopicStyle{});
    EXPECT_EQ(topic("B")->branch->style->lineWidth, 3);
}

TEST_F(TopicStyleCommandsTest, PasteStyleWithoutAStyleOnTheClipboardChangesNothing)
{
    clipboard().setText(QStringLiteral("text"));
    select({"B"});
    const Document before = document();

    pasteTopicStyle(*context);

    EXPECT_TRUE(document() == before);
}

TEST_F(TopicStyleCommandsTest, ResetStyleTakesTheThemesStyleForEachKindAndKeepsBranches)
{
    restyle("B", pathOfB, [](Topic &b) {
        b.style->fontName = QStringLiteral("DejaVuSans");
        b.branch = Branch{BranchStyle{.lineWidth = 3}};
    });
    const Theme theme = *document().theme;
    // If the theme had one style for both kinds, the checks below could not tell whether the right
    // one was used.
    ASSERT_FALSE(theme.floatingTopic == theme.topic);
    select({"B", "R1"});
    const int steps = undoStack().count();

    resetTopicStyle(*context);

    // R1 is a root and takes the theme's floating style, while B as a child takes the ordinary
    // one.
    EXPECT_EQ(topic("R1")->style, theme.floatingTopic);
    EXPECT_EQ(topic("B")->style, theme.topic);
    EXPECT_EQ(topic("B")->branch->style->lineWidth, 3);
    EXPECT_EQ(undoStack().count(), steps + 1);
}

TEST_F(TopicStyleCommandsTest, ResetStyleWithoutAThemeChangesNothing)
{
    Document themeless = document();
    // Without a theme there is no style to reset to, so the command must leave the existing styles
    // in place.
    themeless.theme.reset();
    model->replaceDocument(themeless);
    select({"B"});

    resetTopicStyle(*context);

    EXPECT_TRUE(document() == themeless);
}

} // namespace
} // namespace corvantis::testing
