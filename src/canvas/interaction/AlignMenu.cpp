/*
 * Builds the window's alignment menu on the first request and registers it by name, so that later
 * requests find it and return the same menu.
 */
#include "canvas/interaction/AlignMenu.h"

#include "canvas/state/ActionEntries.h"
#include "canvas/state/WindowActions.h"

#include <QCoreApplication>
#include <QMenu>

namespace corvantis {

QMenu *alignMenu(WindowActions &actions)
{
    const QString name = QStringLiteral("AlignMenu");
    if (QMenu *menu = actions.menu(name))
        return menu;
    //: Menu/Toolbar: Action to open the topic align menu.
    auto *menu = new QMenu(QCoreApplication::translate("AlignMenu", "Align Topics"));
    // The menu is made without a parent, so it is deleted when the actions object goes. Naming the
    // menu as context also ends the connection if the menu is deleted first.
    QObject::connect(&actions, &QObject::destroyed, menu, [menu] { delete menu; });
    for (const char *entry : {"AlignLeftTopicButton", "AlignCenterTopicButton", "AlignRightTopicButton", "",
                              "AlignTopTopicButton", "AlignMiddleTopicButton", "AlignBottomTopicButton"}) {
        if (*entry)
            menu->addAction(actionEntry(actions, QString::fromLatin1(entry)));
        else
            menu->addSeparator();
    }
    actions.addMenu(name, menu);
    return menu;
}

} // namespace corvantis
