/*
 * Turns a list of names into menu rows, appended in order after whatever the menu already holds;
 * commands and the sub-menu come from lookups on the window's actions.
 */
#include "canvas/interaction/ContextMenuEntries.h"

#include "canvas/state/ActionEntries.h"

#include <QMenu>

namespace corvantis {

void addContextMenuRows(QMenu &menu, WindowActions &actions, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        const QString entry = QString::fromLatin1(name);
        if (entry.isEmpty())
            menu.addSeparator();
        else if (entry == QLatin1String("AlignMenu"))
            menu.addMenu(menuEntry(actions, entry, entryTitle(entry)));
        else
            menu.addAction(actionEntry(actions, entry));
    }
}

} // namespace corvantis
