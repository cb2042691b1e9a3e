#include "canvas/state/CommandFixture.h"

#include "canvas/interaction/CanvasContextMenu.h"
#include "canvas/interaction/CanvasItemContextMenu.h"
#include "canvas/state/WindowActions.h"
#include "commands/ZoomActualSizeButton.h"
#include "commands/ZoomInButton.h"
#include "commands/ZoomOutButton.h"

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

// The window's zoom commands, which the canvas menu places.
class ContextMenus : public CommandFixture
{
protected:
    ContextMenus()
    {
        DocumentModel *model = context->documentModel();
        actions.add(QStringLiteral("ZoomInButton"), (new ZoomInButton(model, &actions))->action());
        actions.add(QStringLiteral("ZoomOutButton"), (new ZoomOutButton(model, &actions))->action());
        actions.add(QStringLiteral("ZoomActualSizeButton"), (new ZoomActualSizeButton(model, &actions))->action());
    }

    WindowActions actions;
};

TEST_F(ContextMenus, CanvasMenuRows)
{
    for (const QSet<QString> &selection : {QSet<QString>{}, QSet<QString>{"A", "B"}}) {
        select(selection);
        CanvasContextMenu menu(*context, actions);
        EXPECT_EQ(rowsOf(menu), (QStringList{"Floating Topic", "—", "Zoom In", "Zoom Out", "Actual Size"}));
    }
    // Also with no topics at all.
    canvas->setItems({});
    CanvasContextMenu empty(*context, actions);
    EXPECT_EQ(rowsOf(empty).size(), 5);
}

TEST_F(ContextMenus, TopicMenuRows)
{
    CanvasItemContextMenu menu(*context);
    EXPECT_EQ(rowsOf(menu), (QStringList{"Child Topic", "Sibling Topic", "—", "Delete", "—", "Edit Title", "—",
                                         "Detach Topic", "—", "Fold Topic", "Unfold Topic"}));
}

TEST_F(ContextMenus, FreshEntriesFollowTheSettledSelection)
{
    select({"B"});
    QTest::qWait(kSettleWaitMs);
    CanvasItemContextMenu menu(*context);
    // Each showing starts disabled, then takes the settled selection.
    EXPECT_FALSE(entry(menu, "Child Topic")->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return entry(menu, "Child Topic")->isEnabled(); }, 200));

    // The entries act on the selection, whatever topic the menu is for.
    entry(menu, "Child Topic")->trigger();
    EXPECT_EQ(childrenOf("B").size(), 1);
    EXPECT_EQ(childrenOf("A"), (QStringList{"A1", "A2"}));

    CanvasContextMenu canvasMenu(*context, actions);
    EXPECT_TRUE(entry(canvasMenu, "Floating Topic")->isEnabled());
    EXPECT_FALSE(entry(canvasMenu, "Actual Size")->isEnabled());
    entry(canvasMenu, "Zoom In")->trigger();
    EXPECT_EQ(document().viewState->zoomScale, 1.25);
}

} // namespace
