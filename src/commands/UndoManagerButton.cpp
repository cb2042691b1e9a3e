/*
 * Builds a tool button with two routes to undo: its own action calls the undo stack directly,
 * while its menu shows the registry's undo and redo entries.
 */
#include "commands/UndoManagerButton.h"

#include "canvas/state/ActionEntries.h"
#include "canvas/state/WindowActions.h"
#include "platform/widgets/Icons.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QUndoStack>

namespace corvantis {

UndoManagerButton::UndoManagerButton(QUndoStack *undoStack, WindowActions &actions, QWidget *parent)
    : QToolButton(parent)
{
    //: Menu/Toolbar: Menu title.
    auto *tap = new QAction(corvantis::icon(QStringLiteral("arrow.uturn.backward.circle")),
                            QCoreApplication::translate("UndoManagerButton", "Undo"), this);
    // The guarded pointer turns null when the stack is destroyed, so a later tap does nothing.
    connect(tap, &QAction::triggered, this, [stack = QPointer<QUndoStack>(undoStack)] {
        if (stack)
            stack->undo();
    });
    setDefaultAction(tap);
    auto *menu = new QMenu(this);
    menu->addAction(actionEntry(actions, WindowActions::undo));
    menu->addAction(actionEntry(actions, WindowActions::redo));
    setMenu(menu);
    // DelayedPopup keeps a short press for the default action and opens the menu on a long one.
    setPopupMode(QToolButton::DelayedPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

} // namespace corvantis
