#include "canvas/state/CommandFixture.h"

#include "canvas/interaction/CanvasContextMenu.h"
#include "canvas/interaction/CanvasItemContextMenu.h"
#include "canvas/state/ActionEntries.h"
#include "canvas/state/WindowActions.h"
#include "window/TopicCommands.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

// The rows of a menu: each entry's title, "—" for a divider.
QStringList rowsOf(const QMenu &menu)
{
    QStringList rows;
    for (const QAction *action : menu.actions())
        rows << (action->isSeparator() ? QStringLiteral("—") : action->text());
    return rows;
}

QAction *entry(const QMenu &menu, const QString &title)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == title)
            return action;
    }
    return nullptr;
}

// The window's registry with its topic and zoom commands; the commands other
// parts of the program make are left out, so their rows are stand-ins.
class ContextMenus : public CommandFixture
{
protected:
    ContextMenus()
    {
        addTopicCommands(actions, *context);
    }

    WindowActions actions;
};

TEST_F(ContextMenus, CanvasMenuRows)
{
    const QStringList rows = {"Floating Topic", "—", "Cut", "Copy", "Paste", "—", "Zoom In", "Zoom Out",
                              "Actual Size", "—", "Align Topics", "—", "Resize to Fit Content"};
    for (const QSet<QString> &selection : {QSet<QString>{}, QSet<QString>{"A", "B"}}) {
        select(selection);
        CanvasContextMenu menu(actions);
        EXPECT_EQ(rowsOf(menu), rows);
    }
    // Also with no topics at all.
    canvas->setItems({});
    CanvasContextMenu empty(actions);
    EXPECT_EQ(rowsOf(empty), rows);
}

TEST_F(ContextMenus, TopicMenuRows)
{
    CanvasItemContextMenu menu(actions);
    EXPECT_EQ(rowsOf(menu), (QStringList{"Child Topic", "Sibling Topic", "—", "Cut", "Copy", "Paste", "—",
                                         "Copy Style", "Paste Style", "Reset Style", "—", "Delete", "Delete Image",
                                         "—", "Edit Title", "—", "Detach Topic", "—", "Fold Topic", "Unfold Topic",
                                         "—", "Align Topics", "—", "Resize to Fit Content"}));
}

TEST_F(ContextMenus, RowsAreTheWindowsCommandsOrDisabledStandIns)
{
    CanvasItemContextMenu first(actions);
    CanvasContextMenu second(actions);
    // The registered command itself, so its state and shortcut are shared.
    EXPECT_EQ(entry(first, "Child Topic"), actions.action("AddChildTopicButton"));
    // A command the window lacks: one disabled stand-in per window, wherever shown.
    QAction *cut = entry(first, "Cut");
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(isPlaceholder(cut));
    EXPECT_FALSE(cut->isEnabled());
    EXPECT_EQ(entry(second, "Cut"), cut);
    // The window's align sub-menu, one for both; a stand-in here, as no
    // arrangement commands are made.
    QMenu *align = entry(first, "Align Topics")->menu();
    EXPECT_EQ(align, entry(second, "Align Topics")->menu());
    EXPECT_EQ(align, actions.menu("AlignMenu"));
    EXPECT_FALSE(align->isEnabled());
}

TEST_F(ContextMenus, EntriesFollowTheSettledSelection)
{
    select({"B"});
    QTest::qWait(kSettleWaitMs);
    CanvasItemContextMenu menu(actions);
    EXPECT_TRUE(QTest::qWaitFor([&] { return entry(menu, "Child Topic")->isEnabled(); }, 200));

    // The entries act on the selection, whatever topic the menu is for.
    entry(menu, "Child Topic")->trigger();
    EXPECT_EQ(childrenOf("B").size(), 1);
    EXPECT_EQ(childrenOf("A"), (QStringList{"A1", "A2"}));

    CanvasContextMenu canvasMenu(actions);
    EXPECT_TRUE(entry(canvasMenu, "Floating Topic")->isEnabled());
    EXPECT_FALSE(entry(canvasMenu, "Actual Size")->isEnabled());
    entry(canvasMenu, "Zoom In")->trigger();
    EXPECT_EQ(document().viewState->zoomScale, 1.25);
}

} // namespace
