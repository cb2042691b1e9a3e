/*
 * Checks the commands and buttons that put stickers on topics and take images away. A sticker
 * replaces a topic's image name, and a stored image file goes once no topic shows it, so the tests
 * look at names, files and undo together. The buttons follow the canvas selection with a delay, so
 * a test has to wait before it reads their state.
 */
#include "ActionFixture.h"

#include "actions/AddStickerButton.h"
#include "actions/DeleteTopicImageButton.h"
#include "actions/TopicImageCommands.h"
#include "canvas/view/CanvasColors.h"

#include <QAction>
#include <QTest>

namespace corvantis::testing {
namespace {

using TopicImageCommandsTest = ActionFixture;

const QString kHeart = QStringLiteral("StickerPickerHeartTemplate");

TEST_F(TopicImageCommandsTest, AStickerReachesEverySelectedTopicItsTintOnlyThoseWithAStyle)
{
    Topic b = *topic("B");
    // Without a style there is nowhere to keep a tint. B must still get the sticker, and no style
    // may be created for it.
    b.style.reset();
    TopicBinding(model.get(), {{0, "R1"}, {1, "B"}}).set(b);
    reportItems();
    select({"A", "B", "D"});
    const int steps = undoStack().count();

    applySticker(*context, kHeart, QColor(Qt::magenta));

    for (const char *identifier : {"A", "B", "D"})
        EXPECT_EQ(topic(identifier)->imageName, kHeart) << identifier;
    EXPECT_EQ(topic("A")->style->imageTintColor, QColor(Qt::magenta));
    EXPECT_EQ(topic("D")->style->imageTintColor, QColor(Qt::magenta));
    EXPECT_FALSE(topic("B")->style);
    // A's file is shown by no topic any more.
    EXPECT_FALSE(hasImageFile(imageA));
    ASSERT_EQ(undoStack().count(), steps + 1);
    undoStack().undo();
    EXPECT_EQ(topic("A")->imageName, imageA);
    // Undo has to bring back the file along with the name, or A would point at an image that no
    // longer exists.
    EXPECT_TRUE(hasImageFile(imageA));
}

TEST_F(TopicImageCommandsTest, TheStickerButtonAppliesEveryPickAndFollowsTheSettledTint)
{
    AddStickerButton button(*context);
    // With no tinted topic selected, the button falls back to the accent colour.
    EXPECT_EQ(button.tintColor(), accentColor());
    Topic d = *topic("D");
    d.style->imageTintColor = QColor(Qt::cyan);
    TopicBinding(model.get(), {{1, "R2"}, {0, "D"}}).set(d);
    reportItems();
    select({"D", "B"});
    // The button takes over a tint only once the selection has settled.
    QTest::qWait(kSettleWaitMs);
    EXPECT_TRUE(button.action()->isEnabled());
    // B comes first on the canvas and has no tint of its own.
    EXPECT_EQ(button.tintColor(), accentColor());
    select({"D"});
    QTest::qWait(kSettleWaitMs);
    EXPECT_EQ(button.tintColor(), QColor(Qt::cyan));

    // The tint chosen in the button wins over the cyan that D had before.
    button.setTintColor(QColor(Qt::darkGreen));
    button.pick(kHeart);
    EXPECT_EQ(topic("D")->style->imageTintColor, QColor(Qt::darkGreen));
    // The same sticker again, now for another topic.
    select({"B"});
    button.pick(kHeart);
    EXPECT_EQ(topic("B")->imageName, kHeart);
    EXPECT_EQ(button.imageName(), kHeart);

    // The flag toggles.
    button.trigger();
    EXPECT_TRUE(context->flag(WindowContext::Flag::IsStickerPickerPresented));
    button.trigger();
    EXPECT_FALSE(context->flag(WindowContext::Flag::IsStickerPickerPresented));
}

TEST_F(TopicImageCommandsTest, DeleteImageKeepsAFileOtherTopicsStillShowAndUndoesNamesAndFiles)
{
    // B shows A's file too.
    Topic b = *topic("B");
    b.imageName = imageA;
    TopicBinding(model.get(), {{0, "R1"}, {1, "B"}}).set(b);
    reportItems();
    select({"A", "A1"});
    // Taken after B was changed, so that undoing the deletion leads back to the state in which
    // both topics show the file.
    const Document before = document();
    const int steps = undoStack().count();

    deleteTopicImage(*context);

    EXPECT_FALSE(topic("A")->imageName);
    EXPECT_FALSE(topic("A1")->imageName);
    // B still shows this file, so it stays. The file of A1 had no other user and is removed.
    EXPECT_TRUE(hasImageFile(imageA));
    EXPECT_FALSE(hasImageFile(imageA1));
    expectOneUndoStepRestoring(before, steps);
}

TEST_F(TopicImageCommandsTest, DeleteImageIsOffWhileASelectedTopicShowsNoImage)
{
    DeleteTopicImageButton button(*context);
    // Both topics show an image, so the button is enabled. Exchanging A1 for B, which has none, is
    // enough to disable it.
    select({"A", "A1"});
    QTest::qWait(kSettleWaitMs);
    EXPECT_TRUE(button.action()->isEnabled());
    select({"A", "B"});
    QTest::qWait(kSettleWaitMs);
    EXPECT_FALSE(button.action()->isEnabled());
}

} // namespace
} // namespace corvantis::testing
