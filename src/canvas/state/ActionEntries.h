#pragma once

#include <QString>

class QAction;
class QMenu;

namespace corvantis {

class WindowActions;

// Where a menu, the toolbar or a context menu places a command by its name:
// the window's own action when it has one, otherwise a disabled stand-in with
// the command's title, made once per window and owned by the registry, so
// that a command still being built shows where it will stand and does
// nothing. Every place that shows the command shows the same action.
QAction *actionEntry(WindowActions &actions, const QString &name);

// True for the stand-ins that actionEntry and menuEntry make.
bool isPlaceholder(const QAction *action);

// The title of a command the window may lack (its button's own title), or
// the name itself for a name the program does not know.
QString entryTitle(const QString &name);

// The window's sub-menu of that name, or a disabled, empty stand-in titled
// `title`, made once per window.
QMenu *menuEntry(WindowActions &actions, const QString &name, const QString &title);

} // namespace corvantis
