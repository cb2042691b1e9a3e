/*
 * Fills a window's action registry with its editing commands and then with a menu built from that
 * registry. A small template makes a button, files it under the name given and sets its shortcut
 * where there is one. Order matters at the end, since the menu receives nothing but the registry
 * to draw its commands from.
 */
#include "actions/ArrangementCommands.h"

#include "actions/AddStickerButton.h"
#include "actions/AlignBottomTopicButton.h"
#include "actions/AlignCenterTopicButton.h"
#include "actions/AlignLeftTopicButton.h"
#include "actions/AlignMenu.h"
#include "actions/AlignMiddleTopicButton.h"
#include "actions/AlignRightTopicButton.h"
#include "actions/AlignTopTopicButton.h"
#include "actions/CenterPositionButton.h"
#include "actions/CopyButton.h"
#include "actions/CopyTopicStyleButton.h"
#include "actions/CutButton.h"
#include "actions/DeleteTopicImageButton.h"
#include "actions/ImagePickerButton.h"
#include "actions/PasteButton.h"
#include "actions/PasteTopicStyleButton.h"
#include "actions/ResetTopicStyleButton.h"
#include "actions/ResizeToFitContentButton.h"
#include "canvas/state/WindowActions.h"

#include <QAction>
#include <QKeySequence>

namespace corvantis {

namespace {

// An empty sequence, which is the default, leaves the new action's shortcut untouched. The name is
// read as Latin-1, so it must hold no other characters.
template <typename Button>
void add(WindowActions &actions, WindowContext &context, const char *name, const QKeySequence &shortcut = {})
{
    Button *button = actions.addButton<Button>(QString::fromLatin1(name), context);
    if (!shortcut.isEmpty())
        button->action()->setShortcut(shortcut);
}

} // namespace

void addArrangementCommands(WindowActions &actions, WindowContext &context)
{
    // These six go in before AlignMenu is constructed below, as its constructor is handed the
    // registry and no separate list of commands.
    add<AlignLeftTopicButton>(actions, context, "AlignLeftTopicButton");
    add<AlignCenterTopicButton>(actions, context, "AlignCenterTopicButton");
    add<AlignRightTopicButton>(actions, context, "AlignRightTopicButton");
    add<AlignTopTopicButton>(actions, context, "AlignTopTopicButton");
    add<AlignMiddleTopicButton>(actions, context, "AlignMiddleTopicButton");
    add<AlignBottomTopicButton>(actions, context, "AlignBottomTopicButton");

    // The standard keys resolve to the platform's own binding, for example Ctrl+X for Cut on
    // Windows and Command+X on macOS.
    add<CutButton>(actions, context, "CutButton", QKeySequence::Cut);
    add<CopyButton>(actions, context, "CopyButton", QKeySequence::Copy);
    add<PasteButton>(actions, context, "PasteButton", QKeySequence::Paste);
    // Qt maps Qt::CTRL to the Command key on macOS by default, so this is Option+Command+C there
    // and Ctrl+Alt+C elsewhere.
    add<CopyTopicStyleButton>(actions, context, "CopyTopicStyleButton", QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_C));
    add<PasteTopicStyleButton>(actions, context, "PasteTopicStyleButton",
                               QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_V));
    add<ResetTopicStyleButton>(actions, context, "ResetTopicStyleButton");

    add<CenterPositionButton>(actions, context, "CenterPositionButton",
                              QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_Period));
    add<ResizeToFitContentButton>(actions, context, "ResizeToFitContentButton",
                                  QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_Equal));

    add<AddStickerButton>(actions, context, "AddStickerButton", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_T));
    add<DeleteTopicImageButton>(actions, context, "DeleteTopicImageButton");
    add<ImagePickerButton>(actions, context, "ImagePickerButton", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_V));

    // The registry only files the menu; it goes with the registry.
    auto *alignMenu = new AlignMenu(actions);
    // The menu is made without a parent, so this connection deletes it. Naming alignMenu as the
    // context object drops the connection if the menu goes first, which prevents a second delete.
    // The signal comes from QObject's destructor, when the WindowActions part is already gone, so
    // the menu's destruction must not reach into the registry.
    QObject::connect(&actions, &QObject::destroyed, alignMenu, [alignMenu] { delete alignMenu; });
    actions.addMenu(QStringLiteral("AlignMenu"), alignMenu);
}

} // namespace corvantis
