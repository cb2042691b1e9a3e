/*
 * Builds a document window's menus and toolbar from commands looked up by name, and gives the menu
 * rows their shortcuts. installMenus runs the steps in order: sub-menus, menu bar, toolbar, then
 * the keys that belong to the canvas. The commands live in the window's WindowActions, which every
 * step shares, so a menu row, a toolbar button and a key can all refer to one command by its name.
 */
#include "commands/DocumentMenus.h"

#include "canvas/state/ActionEntries.h"
#include "canvas/state/WindowActions.h"
#include "canvas/state/WindowContext.h"
#include "canvas/view/CanvasView.h"
#include "commands/DocumentToolbar.h"
#include "commands/MenuRows.h"
#include "commands/WindowMenus.h"
#include "platform/widgets/TextEntryKeyGuard.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace corvantis {

namespace {

// These keys carry no Ctrl or Alt, so they would clash with typing and moving the focus. The
// commands that use them in the Insert menu are also listed in bindUnmodifiedKeysToCanvas(); a new
// command on such a key needs adding there too.
const QKeySequence kReturn(Qt::Key_Return);
const QKeySequence kShiftReturn(Qt::SHIFT | Qt::Key_Return);
const QKeySequence kTab(Qt::Key_Tab);

void addMenuBarMenu(QMenuBar &bar, WindowActions &actions, const QString &title, const QList<MenuRow> &rows)
{
    // The menu bar creates the menu and owns it, so nothing here has to delete it.
    QMenu *menu = bar.addMenu(title);
    addRows(*menu, actions, rows);
}

// The order of the calls is the order of the menus in the bar. Commands are named by plain
// strings, so the compiler does not catch a misspelt one. Standard keys such as
// QKeySequence::SaveAs depend on the platform and can be unbound there, which is where a fixed
// sequence listed beside one, here Ctrl+Shift+S, matters. A title is translated by its context
// together with its text, so changing "InsertCommands" or "ArrangeCommands" would lose the
// existing translations. The notes starting with a colon are for translators and must stay
// directly above their string.
void fillMenuBar(QMenuBar &bar, WindowActions &actions)
{
    //: Menu bar: the menu of document commands.
    addMenuBarMenu(bar, actions, QCoreApplication::translate("DocumentMenus", "&File"),
                   {command("NewDocument", QKeySequence::New), command("OpenDocument", QKeySequence::Open),
                    separator(), command("SaveDocument", QKeySequence::Save),
                    command("SaveDocumentAs", QKeySequence::SaveAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}),
                    submenu("ExportMenu"), separator(), command("ThemePickerButton"), command("SaveThemeButton"),
                    separator(), command("PrintButton", QKeySequence::Print), separator(),
                    command("CloseWindow", QKeySequence::Close, {QKeySequence(Qt::CTRL | Qt::Key_W)}), command("Quit", QKeySequence::Quit)});
    //: Menu bar: the menu of editing commands.
    addMenuBarMenu(bar, actions, QCoreApplication::translate("DocumentMenus", "&Edit"),
                   {command("Undo", QKeySequence::Undo), command("Redo", QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}), separator(),
                    command("CutButton", QKeySequence::Cut), command("CopyButton", QKeySequence::Copy),
                    submenu("CopyAsMenu"), command("PasteButton", QKeySequence::Paste),
                    command("DeleteButton", {QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_Delete)}),
                    command("DeleteTopicImageButton"), separator(),
                    command("SelectAllButton", QKeySequence::SelectAll),
                    command("DeselectAllButton", QKeySequence::Deselect, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)}),
                    separator(), command("EditTopicLabelButton", {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::Key_F2)})});
    //: Menu bar: the menu of topic style commands.
    addMenuBarMenu(bar, actions, QCoreApplication::translate("DocumentMenus", "F&ormat"),
                   {command("CopyTopicStyleButton", {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C)}),
                    command("PasteTopicStyleButton", {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V)}),
                    command("ResetTopicStyleButton")});
    //: Menu bar: the menu of display commands.
    addMenuBarMenu(bar, actions, QCoreApplication::translate("DocumentMenus", "&View"),
                   {submenu("InspectorMenu"), command("OutlineButton", {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_O)}),
                    submenu("ZoomMenu")});
    //: Menu/Toolbar: Menu title.
    addMenuBarMenu(bar, actions, QCoreApplication::translate("InsertCommands", "Insert"),
                   {command("AddFloatingTopicButton", {kShiftReturn}), command("AddChildTopicButton", {kTab}),
                    command("AddSiblingTopicButton", {kReturn}), separator(),
                    command("AddStickerButton", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)}),
                    command("NoteEditorButton", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)}),
                    command("LinkEditorButton", {QKeySequence(Qt::CTRL | Qt::Key_K)}), separator(),
                    command("ImagePickerButton", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)})});
    //: Menu/Toolbar: Title.
    addMenuBarMenu(bar, actions, QCoreApplication::translate("ArrangeCommands", "Arrange"),
                   {command("DetachTopicButton", {QKeySequence(Qt::CTRL | Qt::Key_D)}), separator(),
                    command("FoldTopicButton", {QKeySequence(Qt::CTRL | Qt::Key_Slash)}),
                    command("UnfoldTopicButton", {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Slash)}), separator(),
                    submenu("AlignMenu"), separator(),
                    command("CenterPositionButton", {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Period)}),
                    command("ResizeToFitContentButton", {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Equal)})});
    //: Menu bar: the menu of help and information commands.
    addMenuBarMenu(bar, actions, QCoreApplication::translate("DocumentMenus", "&Help"),
                   {command("HelpButton", {QKeySequence(Qt::Key_F1)}), command("WebsiteButton"), command("SocialButton"),
                    command("NewsletterButton"), separator(), command("ReleaseNotesNavigationLink"), separator(),
                    command("ReviewButton"), separator(), command("SupportButton")});
}

// The commands on these keys act only while the canvas itself has the focus
// (not a popover or panel over it), which takes Tab and Backspace itself and
// leaves Return to the commands.
void bindUnmodifiedKeysToCanvas(QMainWindow &window, WindowActions &actions)
{
    // The search goes through all descendants of the window, so the canvas must already be in it.
    // Without one the function returns early and the commands keep the shortcut context they had.
    auto *view = window.findChild<CanvasView *>();
    if (!view)
        return;
    // DeleteButton is here for Backspace and Delete, its two keys in the Edit menu; the other
    // three have the keys of the Insert menu.
    for (const char *name : {"AddFloatingTopicButton", "AddChildTopicButton", "AddSiblingTopicButton", "DeleteButton"}) {
        QAction *action = actionEntry(actions, QString::fromLatin1(name));
        // Qt's default context answers a key anywhere in the active window. This one answers only
        // when a widget holding the action has the focus itself, not one of its children.
        action->setShortcutContext(Qt::WidgetShortcut);
        // Makes the canvas such a widget; without this the keys would do nothing there. The view
        // does not take ownership of the action.
        view->addAction(action);
    }
}

} // namespace

void installMenus(QMainWindow &window, WindowActions &actions, WindowContext &context)
{
    // The sub-menus come first because the menu bar and the toolbar place them by name.
    addWindowMenus(actions, context, &window);
    // menuBar() creates an empty bar when the window has none, so the pointer can be dereferenced.
    // A second call of installMenus would append all the menus again.
    fillMenuBar(*window.menuBar(), actions);
    window.addToolBar(Qt::TopToolBarArea, makeDocumentToolbar(actions, context, &window));
    bindUnmodifiedKeysToCanvas(window, actions);
    // The window's other unmodified keys (F1, F2) stay out of text entries.
    new TextEntryKeyGuard(&window);
}

} // namespace corvantis
