/*
 * Assembles the toolbar from left to right, each button taking its icon, enabled state and effect
 * from an action found by name. Plain commands go through addButton and menus through
 * addMenuButton, which builds on it. highlightWhile ties a button's look to a flag of the window
 * context, so the button follows the flag whichever way it was changed.
 */
#include "commands/DocumentToolbar.h"

#include "canvas/state/ActionEntries.h"
#include "canvas/state/WindowActions.h"
#include "canvas/state/WindowContext.h"
#include "commands/UndoManagerButton.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPalette>
#include <QToolBar>
#include <QToolButton>

namespace corvantis {

namespace {

QToolButton *addButton(QToolBar &toolbar, QAction *action)
{
    auto *button = new QToolButton(&toolbar);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar.addWidget(button);
    return button;
}

// Marks the button in the accent colour while the flag is set.
void highlightWhile(QToolButton *button, WindowContext &context, WindowContext::Flag flag)
{
    // Captures by value, since the connection below keeps a copy after this function has returned.
    const auto update = [button, flag](bool presented) {
        button->setProperty("highlighted", presented);
        button->setStyleSheet(presented ? QStringLiteral("QToolButton { background-color: palette(highlight); "
                                                         "border-radius: 6px; }")
                                        : QString());
    };
    // With the button as the receiver, Qt drops the connection when the button is destroyed, so
    // the captured pointer is not used after that.
    QObject::connect(&context, &WindowContext::flagChanged, button,
                     [update, flag](WindowContext::Flag changed, bool presented) {
                         if (changed == flag)
                             update(presented);
                     });
    // The signal only reports later changes, so a flag that is already set has to be applied once
    // here.
    update(context.flag(flag));
}

QToolButton *addMenuButton(QToolBar &toolbar, WindowActions &actions, const QString &name)
{
    QMenu *menu = menuEntry(actions, name, entryTitle(name));
    // A menu's own action brings the menu along, so the button needs no separate setMenu().
    auto *button = addButton(toolbar, menu->menuAction());
    // By default a tool button opens its menu only after being held down for a moment.
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

} // namespace

QToolBar *makeDocumentToolbar(WindowActions &actions, WindowContext &context, QWidget *parent)
{
    //: Toolbar: the name of the document window's toolbar.
    auto *toolbar = new QToolBar(QCoreApplication::translate("DocumentToolbarContent", "Document"), parent);
    // QMainWindow tells toolbars apart by object name when it saves and restores their state.
    toolbar->setObjectName(QStringLiteral("DocumentToolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);

    auto *undo = new UndoManagerButton(context.undoStack(), actions, toolbar);
    undo->setObjectName(QStringLiteral("UndoManagerButton"));
    toolbar->addWidget(undo);
    highlightWhile(addButton(*toolbar, actionEntry(actions, QStringLiteral("SearchButton"))), context,
                   WindowContext::Flag::IsSearchPresented);

    // An empty widget that takes all the spare width, which pushes the buttons added after it to
    // the far end.
    auto *space = new QWidget(toolbar);
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar->addWidget(space);

    highlightWhile(addButton(*toolbar, actionEntry(actions, QStringLiteral("InspectorButton"))), context,
                   WindowContext::Flag::IsInspectorPresented);
    addMenuButton(*toolbar, actions, QStringLiteral("AddButton"));
    addButton(*toolbar, actionEntry(actions, QStringLiteral("AddStickerButton")));
    addMenuButton(*toolbar, actions, QStringLiteral("ActionsButton"));
    return toolbar;
}

} // namespace corvantis
