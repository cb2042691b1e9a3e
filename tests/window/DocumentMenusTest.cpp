/*
 * Pins the menus, toolbar and shortcuts of a document window, and checks that a command acts once,
 * in the right window and for the right focus. Menus are read as rows of text and compared whole.
 * Behaviour is driven by triggering actions found by name or by sending keys, then read back from
 * the document, the undo stack, the canvas and the context's flags. Buttons and panels share those
 * flags, so the tests look at both after a trigger. Some tests build buttons on a bare context to
 * cover states that need no window.
 */
#include "window/MenuWindowFixture.h"

#include "canvas/state/ActionEntries.h"
#include "canvas/state/Canvas.h"
#include "canvas/state/WindowActions.h"
#include "canvas/view/CanvasView.h"
#include "canvas/view/LabelEditor.h"
#include "commands/InspectorButton.h"
#include "commands/InspectorTabButton.h"
#include "commands/OutlineButton.h"
#include "commands/SearchButton.h"
#include "commands/UnplacedCommandGroups.h"
#include "panels/OutlineDock.h"
#include "commands/ZoomPicker.h"
#include "platform/widgets/Animations.h"
#include "platform/widgets/FloatingPanel.h"
#include "window/DocumentScene.h"
#include "window/DocumentSession.h"
#include "window/DocumentStorage.h"
#include "window/DocumentWindow.h"
#include "window/PresentationHost.h"

#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>

namespace corvantis {
namespace {

using Flag = WindowContext::Flag;
using testing::topicAt;

// A menu as rows: "title\tshortcut" (PortableText), "—" for a divider,
// "▸title" for a sub-menu. Stand-ins read as the commands they stand for.
QStringList rowsOf(const QMenu &menu)
{
    QStringList rows;
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator()) {
            rows << QStringLiteral("—");
            continue;
        }
        QString row = action->menu() ? QStringLiteral("▸") + action->text() : action->text();
        // Only an action's first shortcut gets into the row. PortableText keeps the expected
        // strings free of the platform's and the language's own key names.
        if (!action->shortcut().isEmpty())
            row += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::PortableText);
        rows << row;
    }
    return rows;
}

// Compares titles without their mnemonic ampersands. text() returns a copy, so removing them
// leaves the action as it is. Gives null when no menu has the title.
QMenu *menuTitled(QMenuBar &bar, const QString &title)
{
    for (QAction *action : bar.actions()) {
        if (action->menu() && action->text().remove(QLatin1Char('&')) == title)
            return action->menu();
    }
    return nullptr;
}

// Every action a menu shows, its sub-menus' too.
void collect(const QMenu &menu, QSet<QAction *> &into)
{
    for (QAction *action : menu.actions()) {
        // The action that opens a sub-menu goes in along with the sub-menu's own. As the target is
        // a set, an action placed in several menus is held once.
        into.insert(action);
        if (action->menu())
            collect(*action->menu(), into);
    }
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class DocumentMenusTest : public testing::MenuWindowFixture
{
};

TEST_F(DocumentMenusTest, EveryMenuOfTheMenuBar)
{
    DocumentWindow *window = openWindow();
    ASSERT_TRUE(window);
    QMenuBar &bar = *window->menuBar();
    QStringList titles;
    for (const QAction *action : bar.actions())
        titles << action->text().remove(QLatin1Char('&'));
    // Compared as a list, so an extra menu or a changed order fails here before the rows are
    // looked at.
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "Format", "View", "Insert", "Arrange", "Help"}));

    const std::pair<const char *, QStringList> menus[] = {
        {"File",
         {"New\tCtrl+N", "Open…\tCtrl+O", "—", "Save\tCtrl+S", "Save As…\tCtrl+Shift+S", "▸Export To", "—",
          "Change Theme...", "Save Theme...", "—", "Print...\tCtrl+P", "—", "Close\tCtrl+W",
          "Quit\tCtrl+Q"}},
        {"Edit",
         {"Undo\tCtrl+Z", "Redo\tCtrl+Shift+Z", "—", "Cut\tCtrl+X", "Copy\tCtrl+C", "▸Copy As",
          "Paste\tCtrl+V", "Delete\tBackspace", "Delete Image", "—", "Select All\tCtrl+A",
          "Deselect All\tCtrl+Shift+A", "—", "Edit Title\tCtrl+Return"}},
        {"Format", {"Copy Style\tCtrl+Alt+C", "Paste Style\tCtrl+Alt+V", "Reset Style"}},
        {"View", {"▸Inspector", "Show Outline\tCtrl+Alt+O", "▸Zoom"}},
        {"Insert",
         {"Floating Topic\tShift+Return", "Child Topic\tTab", "Sibling Topic\tReturn", "—",
          "Sticker\tCtrl+Shift+T", "Note...\tCtrl+Shift+K", "Link...\tCtrl+K", "—",
          "Choose...\tCtrl+Shift+V"}},
        {"Arrange",
         {"Detach Topic\tCtrl+D", "—", "Fold Topic\tCtrl+/", "Unfold Topic\tCtrl+Alt+/", "—", "▸Align Topics",
          "—", "Center Position\tCtrl+Alt+.", "Resize to Fit Content\tCtrl+Alt+="}},
        {"Help",
         {QCoreApplication::applicationName() + " Help\tF1", "Website", "Social", "Newsletter",
          "—", "What's New", "—", "Write a Review", "—", "Support"}},
    };
    // A wrong row list is reported under its menu's title and the loop goes on, while a missing
    // menu ends the test, as there would be nothing to read.
    for (const auto &[title, rows] : menus) {
        QMenu *menu = menuTitled(bar, QString::fromLatin1(title));
        ASSERT_TRUE(menu) << title;
        EXPECT_EQ(rowsOf(*menu), rows) << title;
    }

    // The sub-menus.
    const std::pair<const char *, QStringList> submenus[] = {
        {"ExportMenu", {"Text...", "OPML..."}},
        {"CopyAsMenu", {"Text", "Image"}},
        {"InspectorMenu", {"Style\tCtrl+Alt+1", "Document\tCtrl+Alt+2", "—", "Show Inspector\tCtrl+Alt+0"}},
        {"ZoomMenu",
         {"Zoom In\tCtrl++", "Zoom Out\tCtrl+-", "Actual Size\tCtrl+0", "Zoom to Selection\tCtrl+Shift+0",
          "Zoom to Fit Content\tCtrl+Alt+Shift+0"}},
        {"AlignMenu", {"Left", "Center", "Right", "—", "Top", "Middle", "Bottom"}},
    };
    for (const auto &[name, rows] : submenus) {
        // Sub-menus are fetched by name from the window's actions. The rows above show only that
        // an entry opens some sub-menu, not what is in it.
        QMenu *menu = window->actions().menu(QString::fromLatin1(name));
        ASSERT_TRUE(menu) << name;
        EXPECT_EQ(rowsOf(*menu), rows) << name;
    }

    // Stand-ins never act; nothing offers the import entries.
    QSet<QAction *> shown;
    // The menu pointers can be followed without a check, because the loop above has already found
    // a menu for each expected title.
    for (QAction *action : bar.actions())
        collect(*action->menu(), shown);
    // as_const keeps the range loop from detaching the set and copying it.
    for (QAction *action : std::as_const(shown)) {
        if (isPlaceholder(action))
            EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
        EXPECT_FALSE(action->text().contains("Import")) << action->text().toStdString();
    }
}

TEST_F(DocumentMenusTest, NoTwoCommandsOfAWindowShareAShortcut)
{
    DocumentWindow *window = openWindow();
    ASSERT_TRUE(window);
    // Three sources are joined: the named actions, those reached through the menu bar, and the
    // window's child actions. The set matters, since an action found by two routes would otherwise
    // clash with itself.
    QSet<QAction *> actions;
    for (const QString &name : window->actions().names())
        actions.insert(window->actions().action(name));
    for (QAction *action : window->menuBar()->actions())
        collect(*action->menu(), actions);
    for (QAction *action : window->findChildren<QAction *>())
        actions.insert(action);
    QHash<QKeySequence, QString> owners;
    for (QAction *action : std::as_const(actions)) {
        // Goes through all of an action's shortcuts, where rowsOf() shows only the first.
        for (const QKeySequence &shortcut : action->shortcuts()) {
            // value() gives an empty string for a shortcut not met before; the insert below then
            // makes this action its owner for the rest of the loop.
            const QString owner = owners.value(shortcut);
            EXPECT_TRUE(owner.isEmpty()) << shortcut.toString().toStdString() << ": " << owner.toStdString()
                                         << " and " << action->text().toStdString();
            owners.insert(shortcut, action->text());
        }
    }
    // Keeps the test from passing for lack of shortcuts to compare.
    EXPECT_GT(owners.size(), 40);
}

TEST_F(DocumentMenusTest, ToolbarAndItsMenus)
{
    DocumentWindow *window = openWindow();
    ASSERT_TRUE(window);
    auto *toolbar = window->findChild<QToolBar *>(QStringLiteral("DocumentToolbar"));
    ASSERT_TRUE(toolbar);
    QStringList items;
    for (QAction *item : toolbar->actions()) {
        // A spacer has a widget too, but not a QToolButton, so the failed cast is what tells it
        // from a command.
        QWidget *widget = toolbar->widgetForAction(item);
        if (auto *button = qobject_cast<QToolButton *>(widget))
            items << button->defaultAction()->text().remove(QLatin1Char('&'));
        else
            items << QStringLiteral("<space>");
    }
    EXPECT_EQ(items, (QStringList{"Undo", "Search", "<space>", "Show Inspector", "Add", "Sticker", "Actions"}));

    // Indexes follow the item list above: 0 is Undo, 4 Add, 5 Sticker and 6 Actions. Index 2 is
    // the space and would give null.
    const auto button = [&](int index) {
        return qobject_cast<QToolButton *>(toolbar->widgetForAction(toolbar->actions()[index]));
    };
    // A delayed popup lets a short press run Undo and opens the menu only when the button is held.
    // Add and Actions have an instant popup, so a press opens the menu.
    EXPECT_EQ(button(0)->popupMode(), QToolButton::DelayedPopup);
    EXPECT_EQ(button(4)->popupMode(), QToolButton::InstantPopup);
    EXPECT_EQ(button(6)->popupMode(), QToolButton::InstantPopup);
    EXPECT_FALSE(button(5)->defaultAction()->isEnabled());

    QMenu *actionsMenu = window->actions().menu(QStringLiteral("ActionsButton"));
    ASSERT_TRUE(actionsMenu);
    int entries = 0, separators = 0;
    // The conditional picks which counter to increment, so each action is counted exactly once, as
    // an entry or as a separator.
    for (const QAction *action : actionsMenu->actions())
        (action->isSeparator() ? separators : entries)++;
    EXPECT_EQ(entries, 20);
    EXPECT_EQ(separators, 8);
    // These positions count the separators too, as actions() holds all 28 of them: 20 entries and
    // 8 separators. Adding a row or a divider further up shifts both indexes.
    EXPECT_EQ(actionsMenu->actions()[21]->menu(), window->actions().menu(QStringLiteral("ZoomPicker")));
    EXPECT_EQ(actionsMenu->actions()[22]->menu(), window->actions().menu(QStringLiteral("AlignMenu")));
    EXPECT_EQ(rowsOf(*window->actions().menu(QStringLiteral("AddButton"))),
              (QStringList{"Floating Topic\tShift+Return", "Child Topic\tTab", "Sibling Topic\tReturn", "—",
                           "Sticker\tCtrl+Shift+T", "Choose...\tCtrl+Shift+V", "—",
                           "Note...\tCtrl+Shift+K", "Link...\tCtrl+K"}));

    // Undo: a tap undoes, even with nothing to undo; the held menu is the
    // window's Undo and Redo, which follow the stack.
    QUndoStack *stack = window->session()->model()->undoStack();
    EXPECT_TRUE(button(0)->defaultAction()->isEnabled());
    button(0)->defaultAction()->trigger();
    EXPECT_EQ(stack->count(), 0);
    // Zooming in puts one step on the stack, which gives the held menu something to undo.
    window->actions().action(QStringLiteral("ZoomInButton"))->trigger();
    QMenu *held = button(0)->menu();
    ASSERT_EQ(held->actions().size(), 2);
    EXPECT_TRUE(held->actions()[0]->isEnabled());
    EXPECT_FALSE(held->actions()[1]->isEnabled());
    button(0)->defaultAction()->trigger();
    // The tap has taken the zoom from 1.25 back to 1.0. The only step is now undone, so Undo turns
    // off and Redo turns on.
    EXPECT_EQ(zoomOf(*window), 1.0);
    EXPECT_FALSE(held->actions()[0]->isEnabled());
    EXPECT_TRUE(held->actions()[1]->isEnabled());
}

TEST_F(DocumentMenusTest, InspectorAndSearchToggleTheirPanels)
{
    DocumentWindow *window = openWindow();
    ASSERT_TRUE(window);
    WindowContext &context = *window->context();
    // Sets a known starting state, as the trigger below toggles the flag and would otherwise hide
    // a panel that is already shown.
    context.setFlag(Flag::IsInspectorPresented, false);
    QAction *inspector = window->actions().action(QStringLiteral("InspectorButton"));
    auto *toolbar = window->findChild<QToolBar *>(QStringLiteral("DocumentToolbar"));
    QToolButton *inspectorItem = nullptr;
    // The toolbar button is found by its default action, since the highlight is a property of the
    // button and not of the action.
    for (QToolButton *item : toolbar->findChildren<QToolButton *>())
        if (item->defaultAction() == inspector)
            inspectorItem = item;
    ASSERT_TRUE(inspectorItem);
    EXPECT_FALSE(inspectorItem->property("highlighted").toBool());

    inspector->trigger();
    EXPECT_TRUE(context.flag(Flag::IsInspectorPresented));
    EXPECT_TRUE(window->inspectorPanel()->isPresented());
    EXPECT_EQ(inspector->text(), "Hide Inspector");
    // The shown state is told by the text and the highlight; a checkable action would add a check
    // mark to the menu row.
    EXPECT_FALSE(inspector->isCheckable());
    EXPECT_TRUE(inspectorItem->property("highlighted").toBool());
    inspector->trigger();
    EXPECT_EQ(inspector->text(), "Show Inspector");
    EXPECT_FALSE(inspectorItem->property("highlighted").toBool());

    // Search follows the item count one turn later, not the selection.
    QAction *search = window->actions().action(QStringLiteral("SearchButton"));
    // Lets the deferred update of the search action run; before that its enabled state may still
    // be the old one.
    QCoreApplication::processEvents();
    EXPECT_TRUE(search->isEnabled());
    search->trigger();
    EXPECT_TRUE(window->searchPanel()->isPresented());
    window->canvas()->setItems({});
    // Still on, because the new item count is only taken up when the event loop runs. Code that
    // reads the state right after setItems() sees the old value.
    EXPECT_TRUE(search->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_FALSE(search->isEnabled());
}

// The menu bar must not offer import, which the menu bar test checks. Building the menu by hand
// here keeps its title and rows covered all the same.
TEST(UnplacedCommandGroups, ImportIsBuiltReadyToPlace)
{
    Document document = Document::makeNew();
    DocumentModel model(document);
    Canvas canvas;
    WindowContext context(&model, &canvas);
    WindowActions actions;
    QWidget parent;
    QMenu *import = makeImportMenu(actions, &parent);
    EXPECT_EQ(import->title(), "Import From");
    EXPECT_EQ(rowsOf(*import), (QStringList{"Text...", "OPML..."}));
}

// Ctrl+Alt+O shows the outline beside the canvas and hides it again, from
// the canvas and from a text field; the View menu's row follows.
TEST_F(DocumentMenusTest, CtrlAltOTogglesTheOutline)
{
    DocumentWindow *window = openWindow();
    ASSERT_TRUE(window);
    WindowContext &context = *window->context();
    auto *dock = window->findChild<OutlineDock *>();
    ASSERT_TRUE(dock);
    QAction *outline = window->actions().action(QStringLiteral("OutlineButton"));
    ASSERT_TRUE(outline);
    // A plain text field beside the canvas, to show that the shortcut also works while text has
    // the focus. The central widget owns it.
    auto *field = new QLineEdit(window->centralWidget());
    field->show();
    EXPECT_FALSE(context.flag(Flag::IsOutlinePresented));
    EXPECT_FALSE(dock->isVisible());

    // The casts give both entries the same pointer type, which a braced list in a range loop
    // needs. The second key press in the body hides the outline again, so the next round starts
    // from the same state.
    for (QWidget *focus : {static_cast<QWidget *>(view(*window)), static_cast<QWidget *>(field)}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_TRUE(context.flag(Flag::IsOutlinePresented));
        EXPECT_TRUE(dock->isVisible());
        EXPECT_EQ(window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
        EXPECT_EQ(outline->text(), "Hide Outline");
        ASSERT_TRUE(dock->tree());
        // rowCount() without an index counts top-level rows only, so three topics give two rows:
        // the child is counted under its parent.
        EXPECT_EQ(dock->tree()->model()->rowCount(), 2);

        QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_FALSE(context.flag(Flag::IsOutlinePresented));
        EXPECT_FALSE(dock->isVisible());
        EXPECT_EQ(outline->text(), "Show Outline");
    }
}

TEST(InspectorTabButtons, FollowTheTabAndTheDocument)
{
    Document document = Document::makeNew();
    DocumentModel model(document);
    Canvas canvas;
    WindowContext context(&model, &canvas);
    StyleInspectorButton style(context);
    DocumentInspectorButton documentTab(context);
    context.setFlag(Flag::IsInspectorPresented, false);
    // Stored index, then whether Style and Document are enabled.
    const std::tuple<int, bool, bool> cases[] = {{0, false, true}, {1, true, false}, {2, true, true}};
    // The button of the current tab is off and the other one on. Index 2 belongs to neither
    // button, so both are on.
    for (const auto &[index, styleEnabled, documentEnabled] : cases) {
        context.setInspectorSelectedTabIndex(index);
        EXPECT_EQ(style.action()->isEnabled(), styleEnabled) << index;
        EXPECT_EQ(documentTab.action()->isEnabled(), documentEnabled) << index;
    }
    // Triggering works because the last case left both buttons on; trigger() does nothing on a
    // disabled action. Once tab 1 is chosen the Style button is still on, so it can be triggered
    // next.
    documentTab.action()->trigger();
    EXPECT_EQ(context.inspectorSelectedTabIndex(), 1);
    // Choosing a tab does not show the inspector.
    EXPECT_FALSE(context.flag(Flag::IsInspectorPresented));
    style.action()->trigger();
    EXPECT_EQ(context.inspectorSelectedTabIndex(), 0);
}

TEST(PanelButtons, AContextWithoutADocument)
{
    Canvas canvas;
    // A null model stands for a context with no document. The buttons must cope with it when they
    // are built as well as when their state is updated.
    WindowContext context(nullptr, &canvas);
    InspectorButton inspector(context);
    StyleInspectorButton style(context);
    DocumentInspectorButton documentTab(context);
    OutlineButton outline(context);
    SearchButton search(context);
    WindowActions actions;
    ZoomPicker picker(nullptr, actions);
    // Runs deferred updates first, so that the states checked are the final ones and not just
    // those set at construction.
    QCoreApplication::processEvents();
    for (QAction *action : {inspector.action(), style.action(), documentTab.action(), outline.action(),
                            search.action(), picker.menuAction()})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    EXPECT_EQ(inspector.action()->text(), "Show Inspector");
    EXPECT_EQ(outline.action()->text(), "Show Outline");
    // With no document to read a zoom from, the picker falls back to the actual size.
    EXPECT_EQ(picker.title(), "100%");
}

TEST_F(DocumentMenusTest, SettingsNeedsAHostThatCanPresent)
{
    DocumentWindow *window = openWindow();
    ASSERT_TRUE(window);
    QAction *settings = window->actions().action(QStringLiteral("SettingsButton"));
    // The window presents its settings window.
    EXPECT_TRUE(settings->isEnabled());
    PresentationHost *host = window->presentationHost(Flag::IsSettingsPresented);
    // An empty maker means that the host cannot present, which has to turn the action off at once,
    // without a turn of the event loop.
    host->setDialogMaker({});
    EXPECT_FALSE(settings->isEnabled());
    host->setDialogMaker([](WindowContext &, QWidget *parent) { return new QDialog(parent); });
    EXPECT_TRUE(settings->isEnabled());
    // The same action opens and closes: the first trigger sets the flag, the second clears it.
    settings->trigger();
    EXPECT_TRUE(window->context()->flag(Flag::IsSettingsPresented));
    settings->trigger();
    EXPECT_FALSE(window->context()->flag(Flag::IsSettingsPresented));
    host->setDialogMaker({});
    EXPECT_FALSE(settings->isEnabled());
}

TEST_F(DocumentMenusTest, OnlyTheActiveWindowActsAndStatesFollowItsCanvas)
{
    DocumentWindow *first = openWindow(QStringLiteral("First.corvantis"));
    DocumentWindow *second = openWindow(QStringLiteral("Second.corvantis"));
    ASSERT_TRUE(first && second);
    // Made after the second window is opened, so the first window's commands have to follow its
    // canvas while it is not the active window.
    selectAndSettle(*first, {"L"});
    // Each window's commands follow its own canvas.
    EXPECT_TRUE(first->actions().action(QStringLiteral("FoldTopicButton"))->isEnabled());
    EXPECT_FALSE(second->actions().action(QStringLiteral("FoldTopicButton"))->isEnabled());

    // The second is active: Ctrl++ zooms it alone.
    QTest::keyClick(view(*second), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(zoomOf(*second), 1.25);
    EXPECT_EQ(zoomOf(*first), 1.0);

    QApplication::setActiveWindow(first);
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    view(*first)->setFocus();
    QTest::keyClick(view(*first), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(zoomOf(*first), 1.25);
    // Unchanged by the second key press. Had the key reached both windows, this one would be past
    // 1.25.
    EXPECT_EQ(zoomOf(*second), 1.25);
}

// One press runs one command or none: each key in the canvas, in the
// label editor, and in a line edit of the window.
TEST_F(DocumentMenusTest, KeysRunOneCommandWhereverTheFocusIs)
{
    DocumentWindow *window = openWindow();
    ASSERT_TRUE(window);
    DocumentModel *model = window->session()->model();
    QUndoStack *stack = model->undoStack();
    auto *field = new QLineEdit(window->centralWidget());
    field->setText(QStringLiteral("search"));
    field->show();

    const auto topicCount = [model] {
        int count = 0;
        // A lambda held in an auto variable cannot call itself, hence the std::function. It
        // captures itself by reference, which holds because it is used only while this call is
        // running.
        std::function<void(const QList<Topic> &)> walk = [&](const QList<Topic> &topics) {
            for (const Topic &topic : topics) {
                ++count;
                if (topic.children)
                    walk(*topic.children);
            }
        };
        walk(*model->document().contents->topics);
        return count;
    };

    // The expected change applies to the canvas only; in the line edit each key has to leave the
    // count as it was.
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int topicsInCanvas;  // change of the topic count with the canvas focused
    };
    // The child L1 is selected: Return adds a sibling, Shift+Return a floating
    // topic, Tab a child, Backspace removes L1.
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 1},
        {Qt::Key_Return, Qt::ShiftModifier, 1},
        {Qt::Key_Tab, Qt::NoModifier, 1},
        {Qt::Key_Backspace, Qt::NoModifier, -1},
    };
    for (const Case &c : cases) {
        const std::string name = QKeySequence(c.key | c.modifiers).toString().toStdString();
        // In the canvas: one command.
        selectAndSettle(*window, {"L1"});
        view(*window)->setFocus();
        const int before = topicCount();
        // index() is used because count() also includes undone steps. After the first case's undo
        // the stack has count 1 and index 0; the next command replaces that step, so count stays
        // at 1 while index goes to 1.
        const int steps = stack->index();
        QTest::keyClick(view(*window), c.key, c.modifiers);
        EXPECT_EQ(topicCount() - before, c.topicsInCanvas) << name;
        EXPECT_EQ(stack->index() - steps, 1) << name;
        stack->undo();
        // A new topic may open its label editor, which would take the keys that follow. Calling
        // this on both sides of the wait also ends an editor that opens during it.
        window->finishEditing();
        QTest::qWait(250);
        window->finishEditing();

        // In a line edit of the window: no topic command.
        field->setFocus();
        const int inField = stack->index();
        QTest::keyClick(field, c.key, c.modifiers);
        EXPECT_EQ(stack->index(), inField) << name;
        // The count from before the canvas command still applies, since that command was undone.
        EXPECT_EQ(topicCount(), before) << name;
    }

    // Ctrl+A: Select All's alone; in the line edit it selects the text.
    field->setText(QStringLiteral("search"));
    field->setFocus();
    // Cleared first, so that a Select All that wrongly reached the canvas would show in the
    // selection.
    window->canvas()->setSelection({});
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), "search");
    EXPECT_TRUE(window->canvas()->selection().isEmpty());
    view(*window)->setFocus();
    QTest::keyClick(view(*window), Qt::Key_A, Qt::ControlModifier);
    // All three topics, the child included.
    EXPECT_EQ(window->canvas()->selection().size(), 3);
}

TEST_F(DocumentMenusTest, TheLabelEditorKeepsItsKeys)
{
    DocumentWindow *window = openWindow();
    ASSERT_TRUE(window);
    DocumentModel *model = window->session()->model();
    selectAndSettle(*window, {"L1"});
    QAction *editTitle = window->actions().action(QStringLiteral("EditTopicLabelButton"));
    ASSERT_TRUE(editTitle->isEnabled());
    editTitle->trigger();
    QGraphicsScene *scene = view(*window)->scene();
    // The cast gives null both for no focus item and for one of another type, so the wait ends
    // only when the label editor has the focus.
    ASSERT_TRUE(QTest::qWaitFor([scene] { return dynamic_cast<LabelEditor *>(scene->focusItem()) != nullptr; }));
    const int steps = model->undoStack()->index();
    const Document before = model->document();
    // Outside the editor these keys would add a child topic, select all the topics and add a
    // floating topic.
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Tab, Qt::KeyboardModifiers()},
                                         std::pair{Qt::Key_A, Qt::KeyboardModifiers(Qt::ControlModifier)},
                                         std::pair{Qt::Key_Return, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        // Once the editor is gone the remaining keys would reach the canvas and run their commands
        // there, which is not what this test is about.
        if (!dynamic_cast<LabelEditor *>(scene->focusItem()))
            break;
        QTest::keyClick(view(*window), key, modifiers);
    }
    // No topic was added: the keys went to the text.
    EXPECT_EQ(model->document().contents->topics, before.contents->topics);
    // Still only L1: Ctrl+A did not reach the canvas, where it would have selected all topics.
    EXPECT_EQ(window->canvas()->selection(), QSet<QString>{"L1"});
    // Read while no edit has been committed, so a step here would come from a command.
    EXPECT_EQ(model->undoStack()->index(), steps);
}

TEST_F(DocumentMenusTest, ZoomToFitAndToSelection)
{
    DocumentWindow *window = openWindow();
    ASSERT_TRUE(window);
    CanvasView *canvasView = view(*window);
    QUndoStack *stack = window->session()->model()->undoStack();
    QAction *fit = window->actions().action(QStringLiteral("ZoomToFitContentButton"));
    QAction *selection = window->actions().action(QStringLiteral("ZoomToSelectionButton"));
    // Nothing selected: both off.
    EXPECT_FALSE(fit->isEnabled());
    EXPECT_FALSE(selection->isEnabled());

    selectAndSettle(*window, {"R"});
    ASSERT_TRUE(fit->isEnabled());
    ASSERT_TRUE(selection->isEnabled());
    const QSize viewport = canvasView->viewport()->size();

    // Joins the scene frames of the named topics and maps the result into the viewport. An
    // identifier that is not on the canvas adds nothing, so a wrong name shrinks the rectangle and
    // raises no error.
    const auto visibleFrames = [&](const QStringList &identifiers) {
        QRectF all;
        for (const CanvasItem &item : window->canvas()->items())
            if (identifiers.contains(*item.proxy->identifier()))
                all |= QRectF(item.frame.origin.x, item.frame.origin.y, item.frame.size.width,
                              item.frame.size.height);
        return canvasView->mapFromScene(all).boundingRect();
    };

    fit->trigger();
    EXPECT_EQ(stack->count(), 1);
    const double fitted = zoomOf(*window);
    EXPECT_LT(fitted, 1.0);
    EXPECT_GE(fitted, 0.1);
    // The stored zoom changes at once, but the view may follow later, so its position is polled.
    // The border of 30 is looser than the margin of 40 checked below, which leaves room for
    // rounding.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QRect shown = visibleFrames({"L", "L1", "R"});
        return QRect(QPoint(0, 0), viewport).adjusted(30, 30, -30, -30).contains(shown);
    }));
    const QRect shown = visibleFrames({"L", "L1", "R"});
    // Centred, with the margin on the tighter side.
    EXPECT_NEAR(shown.center().x(), viewport.width() / 2.0, 3);
    EXPECT_NEAR(shown.center().y(), viewport.height() / 2.0, 3);
    // Only the tighter side reaches the margin of 40; the other has more room. Content twice as
    // wide as high in a 600 x 600 viewport becomes 520 x 260, with 40 at the left and 170 at the
    // top.
    EXPECT_TRUE(std::abs(shown.left() - 40) <= 3 || std::abs(shown.top() - 40) <= 3);

    // Again: the zoom stays, no step.
    fit->trigger();
    EXPECT_EQ(stack->count(), 1);

    // One small topic: as near as the table allows, centred on it.
    selection->trigger();
    // The zoom to the selection is a step of its own on top of the first fit; the repeated fit
    // added none.
    EXPECT_EQ(stack->count(), 2);
    EXPECT_GT(zoomOf(*window), 1.0);
    EXPECT_LE(zoomOf(*window), 6.0);
    // Polls the horizontal position only; the vertical one is compared once this has settled.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::abs(visibleFrames({"R"}).center().x() - viewport.width() / 2.0) <= 3;
    }));
    EXPECT_NEAR(visibleFrames({"R"}).center().y(), viewport.height() / 2.0, 3);

    // A selection with no topic on the canvas: Zoom to Selection is off.
    selectAndSettle(*window, {"gone"});
    // The selection is not empty here, so the action has to look for the selected topics among the
    // canvas items and not just at the selection's size.
    EXPECT_FALSE(selection->isEnabled());
    EXPECT_FALSE(fit->isEnabled());
}


TEST_F(DocumentMenusTest, APickedZoomIsEasedToWhileAnimationsAreOn)
{
    DocumentWindow *window = openWindow();
    ASSERT_TRUE(window);
    QMenu *picker = window->actions().menu(QStringLiteral("ZoomPicker"));
    CanvasView *canvasView = view(*window);
    // Triggers the row with this text. A text that is not in the menu triggers nothing, and the
    // zoom checks after the call then fail.
    const auto pick = [picker](const char *text) {
        for (QAction *row : picker->actions())
            if (row->text() == QLatin1String(text))
                row->trigger();
    };
    // A static switch, so it reaches beyond this window, and the test turns it off again further
    // down. The checks in between are EXPECTs, which do not return early and so cannot skip that.
    Animations::setEnabled(true);
    pick("200%");
    // Stored at once, as one step; drawn on the way there.
    EXPECT_EQ(zoomOf(*window), 2.0);
    EXPECT_EQ(picker->title(), "200%");
    // zoomOf() reads the document and zoom() what the view draws. Right after the pick the two
    // must differ, or the view has jumped.
    EXPECT_LT(canvasView->zoom(), 2.0);
    // Compared exactly, so the easing has to land on the target itself and not just near it.
    EXPECT_TRUE(QTest::qWaitFor([canvasView] { return canvasView->zoom() == 2.0; }, 5000));

    // The steps of the Zoom menu jump, and so does a pick without animations.
    window->actions().action(QStringLiteral("ZoomInButton"))->trigger();
    // Animations are still on here, yet the view is at the next step, from 2 to 3, with no wait.
    EXPECT_EQ(canvasView->zoom(), 3.0);
    Animations::setEnabled(false);
    pick("50%");
    EXPECT_EQ(canvasView->zoom(), 0.5);
    // One step each for 200%, Zoom In and 50%; the frames drawn on the way add none.
    EXPECT_EQ(window->session()->model()->undoStack()->count(), 3);
}

} // namespace
} // namespace corvantis
