/*
 * Builds a menu from actions looked up by name in the window's set, so its entries are those same
 * action objects, not copies with their own state.
 */
#include "actions/AlignMenu.h"

#include "canvas/state/WindowActions.h"

#include <QCoreApplication>

namespace corvantis {

AlignMenu::AlignMenu(const WindowActions &actions, QWidget *parent) : QMenu(title(), parent)
{
    // The empty name stands for the separator between horizontal and vertical alignments.
    const QStringList names = {QStringLiteral("AlignLeftTopicButton"),   QStringLiteral("AlignCenterTopicButton"),
                               QStringLiteral("AlignRightTopicButton"),  QString(),
                               QStringLiteral("AlignTopTopicButton"),    QStringLiteral("AlignMiddleTopicButton"),
                               QStringLiteral("AlignBottomTopicButton")};
    // A name without an action is skipped, leaving the other entries in order.
    for (const QString &name : names) {
        if (name.isEmpty())
            addSeparator();
        else if (QAction *action = actions.action(name))
            addAction(action);
    }
}

QString AlignMenu::title()
{
    //: Menu/Toolbar: Action to open the topic align menu.
    return QCoreApplication::translate("AlignMenu", "Align Topics");
}

} // namespace corvantis
