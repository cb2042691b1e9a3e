/*
 * Builds the window's menus from lists of rows and files each in the registry under a name. Rows
 * refer to commands and to other menus by name, so what they need must be filed earlier: the
 * commands and the align menu before this code runs, the zoom picker and export menu before the
 * actions menu. Shortcuts are given in the inspector and zoom menus and belong to the command
 * itself, so another menu that shows the same command shows the same keys.
 */
#include "commands/WindowMenus.h"

#include "canvas/state/WindowActions.h"
#include "canvas/state/WindowContext.h"
#include "canvas/view/CanvasView.h"
#include "commands/MenuRows.h"
#include "commands/ZoomPicker.h"
#include "platform/widgets/Icons.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

namespace corvantis {

namespace {

// Makes one menu owned by the window, fills it, then files it. An empty symbol leaves the menu
// without an icon, as the copy, inspector and zoom menus do.
QMenu *addMenu(WindowActions &actions, const char *name, const QString &title, const QString &symbol,
               const QList<MenuRow> &rows, QWidget *window)
{
    auto *menu = new QMenu(title, window);
    if (!symbol.isEmpty())
        menu->setIcon(icon(symbol));
    addRows(*menu, actions, rows);
    // From here on a submenu row with this name can find the menu.
    actions.addMenu(QString::fromLatin1(name), menu);
    return menu;
}

} // namespace

void addWindowMenus(WindowActions &actions, WindowContext &context, QWidget *window)
{
    //: Menu/Toolbar: Menu title.
    addMenu(actions, "AddButton", QCoreApplication::translate("AddButton", "Add"), QStringLiteral("plus"),
            {command("AddFloatingTopicButton"), command("AddChildTopicButton"), command("AddSiblingTopicButton"),
             separator(), command("AddStickerButton"), command("ImagePickerButton"), separator(),
             command("NoteEditorButton"), command("LinkEditorButton")},
            window);
    //: Menu/Toolbar: Action to open the export menu.
    addMenu(actions, "ExportMenu", QCoreApplication::translate("ExportMenu", "Export To"),
            QStringLiteral("square.and.arrow.up"), {command("TextExportButton"), command("OPMLExportButton")},
            window);
    //: Menu/Toolbar: Menu title.
    addMenu(actions, "CopyAsMenu", QCoreApplication::translate("PasteboardCommands", "Copy As"), QString(),
            {command("CopyTextButton"), command("CopyImageButton")}, window);
    //: Menu/Toolbar: Action to display the inspector menu.
    addMenu(actions, "InspectorMenu", QCoreApplication::translate("InspectorCommands", "Inspector"), QString(),
            {command("StyleInspectorButton", {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_1)}),
             command("DocumentInspectorButton", {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_2)}), separator(),
             command("InspectorButton", {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_0)})},
            window);
    //: Menu/Toolbar: Title of the menu.
    addMenu(actions, "ZoomMenu", QCoreApplication::translate("ZoomCommands", "Zoom"), QString(),
            {command("ZoomInButton", QKeySequence::ZoomIn,
                     // On most keyboards Ctrl++ needs Shift: Ctrl+= as well.
                     {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}),
             command("ZoomOutButton", QKeySequence::ZoomOut, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}),
             command("ZoomActualSizeButton", {QKeySequence(Qt::CTRL | Qt::Key_0)}),
             command("ZoomToSelectionButton", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_0)}),
             command("ZoomToFitContentButton", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_0)})},
            window);
    // findChild() searches the window's whole child tree and gives null when it holds no canvas
    // view. The view must therefore already be in the window for picked zooms to ease; without it
    // they are still written.
    QPointer<CanvasView> view = window->findChild<CanvasView *>();
    // The picker fills itself, so it is filed directly instead of through addMenu(). Its callback
    // holds a guarded copy of the view pointer, which keeps a pick harmless after the view is
    // destroyed.
    actions.addMenu(QStringLiteral("ZoomPicker"), new ZoomPicker(context.documentModel(), actions, window, [view] {
                        if (view)
                            view->easeNextZoomChange();
                    }));
    //: Menu/Toolbar: Menu title.
    addMenu(actions, "ActionsButton", QCoreApplication::translate("ActionsButton", "Actions"),
            QStringLiteral("ellipsis.circle"),
            {command("FoldTopicButton"), command("UnfoldTopicButton"), command("DetachTopicButton"), separator(),
             command("SelectAllButton"), command("DeselectAllButton"), separator(), command("CutButton"),
             command("CopyButton"), command("PasteButton"), separator(), command("CopyTopicStyleButton"),
             command("PasteTopicStyleButton"), command("ResetTopicStyleButton"), separator(),
             command("CenterPositionButton"), command("ResizeToFitContentButton"), separator(),
             command("DeleteTopicImageButton"), command("DeleteButton"), separator(), submenu("ZoomPicker"),
             submenu("AlignMenu"), separator(), submenu("ExportMenu"), separator(), command("PrintButton"),
             command("SettingsButton")},
            window);
}

} // namespace corvantis
