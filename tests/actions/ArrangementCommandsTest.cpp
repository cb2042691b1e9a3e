/*
 * Tests the alignment, clipboard, style, sticker and image commands at two levels. Some tests go
 * through the registry that the fixture fills and check names, titles, shortcuts, the align menu
 * and enabled states. Others call resizeToFitContent() and centerPosition() directly and read the
 * resulting topics. Enabled states are read after settle(), which gives them time to catch up with
 * the selection, whereas the direct calls need only select().
 */
#include "ActionFixture.h"

#include "actions/ArrangementCommands.h"
#include "actions/TopicArrangement.h"
#include "canvas/state/WindowActions.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace corvantis::testing {
namespace {

class ArrangementCommandsTest : public ActionFixture
{
protected:
    // The context comes from the base class and the registry is a member, so both exist before
    // this body runs.
    ArrangementCommandsTest() { addArrangementCommands(actions, *context); }

    bool enabled(const char *name) const { return actions.action(QString::fromLatin1(name))->isEnabled(); }
    void settle(const QSet<QString> &selection)
    {
        select(selection);
        QTest::qWait(kSettleWaitMs);
    }

    WindowActions actions;
};

TEST_F(ArrangementCommandsTest, EveryCommandIsFiledUnderItsTypeWithItsTitleAndShortcut)
{
    struct Row
    {
        const char *name;
        const char *title;
        QKeySequence shortcut;
    };
    const Row rows[] = {
        {"AlignLeftTopicButton", "Left", {}},
        {"AlignCenterTopicButton", "Center", {}},
        {"AlignRightTopicButton", "Right", {}},
        {"AlignTopTopicButton", "Top", {}},
        {"AlignMiddleTopicButton", "Middle", {}},
        {"AlignBottomTopicButton", "Bottom", {}},
        {"CutButton", "Cut", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"CopyButton", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"PasteButton", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"CopyTopicStyleButton", "Copy Style", QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_C)},
        {"PasteTopicStyleButton", "Paste Style", QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_V)},
        {"ResetTopicStyleButton", "Reset Style", {}},
        {"CenterPositionButton", "Center Position", QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_Period)},
        {"ResizeToFitContentButton", "Resize to Fit Content", QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_Equal)},
        {"AddStickerButton", "Sticker", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_T)},
        {"DeleteTopicImageButton", "Delete Image", {}},
        {"ImagePickerButton", "Choose...", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_V)},
    };
    // ASSERT_NE leaves the test before a missing action is dereferenced, and the streamed name
    // tells which row failed. This test selects nothing, so each command is expected to be
    // disabled.
    for (const Row &row : rows) {
        QAction *action = actions.action(QString::fromLatin1(row.name));
        ASSERT_NE(action, nullptr) << row.name;
        EXPECT_EQ(action->text(), QString::fromLatin1(row.title)) << row.name;
        EXPECT_EQ(action->shortcut(), row.shortcut) << row.name;
        EXPECT_FALSE(action->isEnabled()) << row.name;
    }
    EXPECT_EQ(actions.action("CenterPositionButton")->toolTip(),
              QStringLiteral("Center the selected floating topic to this mindmap."));
    EXPECT_EQ(actions.action("DeleteTopicImageButton")->toolTip(),
              QStringLiteral("Delete the image from the select topics of this mindmap."));
    EXPECT_TRUE(actions.action("CopyTopicStyleButton")->icon().isNull());
    EXPECT_FALSE(actions.action("CopyButton")->icon().isNull());
}

TEST_F(ArrangementCommandsTest, TheAlignMenuListsTheSixAlignmentsInTwoGroups)
{
    QMenu *menu = actions.menu(QStringLiteral("AlignMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("Align Topics"));
    QStringList rows;
    // Separators become a dash, so one list comparison checks the titles, their order and the
    // grouping.
    for (QAction *action : menu->actions())
        rows << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(rows, (QStringList{"Left", "Center", "Right", "-", "Top", "Middle", "Bottom"}));
}

TEST_F(ArrangementCommandsTest, EnabledStatesFollowTheSettledSelection)
{
    settle({"A"});
    // One topic has nothing to line up with, while copying a style needs a single source; with A
    // and B selected the two states swap. Choosing an image is possible in both cases.
    EXPECT_FALSE(enabled("AlignLeftTopicButton"));
    EXPECT_TRUE(enabled("CopyTopicStyleButton"));
    EXPECT_TRUE(enabled("ImagePickerButton"));
    EXPECT_FALSE(enabled("CenterPositionButton"));
    settle({"A", "B"});
    EXPECT_TRUE(enabled("AlignLeftTopicButton"));
    EXPECT_FALSE(enabled("CopyTopicStyleButton"));
    EXPECT_TRUE(enabled("ImagePickerButton"));
    // R2 is a root topic, unlike A, which sits under R1, and centring is offered for R2 but not
    // for A.
    settle({"R2"});
    EXPECT_TRUE(enabled("CenterPositionButton"));

    actions.action("ImagePickerButton")->trigger();
    EXPECT_TRUE(context->flag(WindowContext::Flag::IsImagePickerPresented));
}

TEST_F(ArrangementCommandsTest, PasteFollowsTheClipboardAsItChanges)
{
    settle({"A"});
    EXPECT_FALSE(enabled("PasteButton"));
    actions.action("CopyButton")->trigger();
    // No wait is needed here: the selection has settled already, and paste follows a clipboard
    // change at once.
    EXPECT_TRUE(enabled("PasteButton"));
    clipboard().clear();
    EXPECT_FALSE(enabled("PasteButton"));
}

TEST_F(ArrangementCommandsTest, ResizeToFitRemovesOnlyTheWidthsOfSelectedTopics)
{
    // Each step pairs an index with an identifier: A2 is child 1 of A, which is child 0 of R1.
    for (const auto &[identifier, path] :
         {std::pair{"A", QList<TopicBinding::Step>{{0, "R1"}, {0, "A"}}},
          std::pair{"A1", QList<TopicBinding::Step>{{0, "R1"}, {0, "A"}, {0, "A1"}}},
          std::pair{"A2", QList<TopicBinding::Step>{{0, "R1"}, {0, "A"}, {1, "A2"}}}}) {
        // A copy is changed and written back whole through the binding. The width is set through
        // the style, so these topics must already have one.
        Topic changed = *topic(identifier);
        changed.style->maxLayoutWidth = 200;
        TopicBinding(model.get(), path).set(changed);
    }
    reportItems();
    select({"A", "A1", "B"});
    // Counted after the setup writes, so that only the step made by the call under test is
    // compared.
    const int steps = undoStack().count();

    resizeToFitContent(*context);

    EXPECT_FALSE(topic("A")->style->maxLayoutWidth);
    EXPECT_FALSE(topic("A1")->style->maxLayoutWidth);
    // A2 keeps its 200 although its parent A is selected: the command does not reach down to
    // unselected children.
    EXPECT_EQ(topic("A2")->style->maxLayoutWidth, 200);
    EXPECT_EQ(undoStack().count(), steps + 1);
}

TEST_F(ArrangementCommandsTest, CenterPositionMovesTheSelectedRootTopicOnly)
{
    // The position is saved whether it is set or not, to show that D does not move when it is
    // selected together with R2.
    const std::optional<Point> child = topic("D")->position;
    select({"D", "R2"});

    centerPosition(*context);

    // R1 stands at the centre: R2 goes one sibling spacing below it
    // (half its 40-point height and 40) instead of covering it.
    EXPECT_EQ(topic("R2")->position, (Point{0, 60}));
    EXPECT_EQ(topic("D")->position, child);
    EXPECT_EQ(topic("R1")->position, (Point{0, 0}));
}

} // namespace
} // namespace corvantis::testing
