/*
 * Builds an import menu from two registry names, using the same row mechanism as the window's
 * other menus.
 */
#include "commands/UnplacedCommandGroups.h"

#include "commands/MenuRows.h"

#include <QCoreApplication>
#include <QMenu>

namespace corvantis {

QMenu *makeImportMenu(WindowActions &actions, QWidget *parent)
{
    //: Menu/Toolbar: Menu title.
    auto *menu = new QMenu(QCoreApplication::translate("ImportCommands", "Import From"), parent);
    // The row order here is the order shown.
    addRows(*menu, actions, {command("TextImportButton"), command("OPMLImportButton")});
    return menu;
}

} // namespace corvantis
