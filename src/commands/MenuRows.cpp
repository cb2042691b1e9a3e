/*
 * Turns short row descriptions into real menu entries. The small builder functions produce plain
 * MenuRow values, and addRows() then looks each name up in the window's registry and appends the
 * result to the menu.
 */
#include "commands/MenuRows.h"

#include "canvas/state/ActionEntries.h"
#include "canvas/state/WindowActions.h"

#include <QAction>
#include <QMenu>

namespace corvantis {

MenuRow command(const char *name, QList<QKeySequence> shortcuts)
{
    return {MenuRow::Kind::command, QString::fromLatin1(name), std::move(shortcuts)};
}

MenuRow command(const char *name, QKeySequence::StandardKey key, QList<QKeySequence> preferred)
{
    QList<QKeySequence> shortcuts = std::move(preferred);
    // Platform keys that repeat a preferred key are skipped. With Ctrl++ and Ctrl+= preferred for
    // zooming in, a platform Ctrl++ is not added again and the two stay in front.
    for (const QKeySequence &binding : QKeySequence::keyBindings(key)) {
        if (!shortcuts.contains(binding))
            shortcuts.append(binding);
    }
    return command(name, std::move(shortcuts));
}

MenuRow submenu(const char *name)
{
    return {MenuRow::Kind::submenu, QString::fromLatin1(name), {}};
}

MenuRow separator()
{
    return {MenuRow::Kind::separator, QString(), {}};
}

void addRows(QMenu &menu, WindowActions &actions, const QList<MenuRow> &rows)
{
    for (const MenuRow &row : rows) {
        switch (row.kind) {
        case MenuRow::Kind::separator:
            menu.addSeparator();
            break;
        case MenuRow::Kind::submenu:
            menu.addMenu(menuEntry(actions, row.name, entryTitle(row.name)));
            break;
        case MenuRow::Kind::command: {
            QAction *action = actionEntry(actions, row.name);
            // setShortcuts() replaces the whole list, so a row without shortcuts must not call it,
            // or it would clear keys set through another menu.
            if (!row.shortcuts.isEmpty())
                action->setShortcuts(row.shortcuts);
            menu.addAction(action);
            break;
        }
        }
    }
}

} // namespace corvantis
