#pragma once

class QMenu;
class QWidget;

namespace corvantis {

class WindowActions;

// Two command groups that the menu bar does not show (yet): they are built
// ready to be placed, and nothing calls them.

// The "Import From" sub-menu: "Text..." and "OPML...", the window's import
// commands or their stand-ins. The menu belongs to `parent`.
QMenu *makeImportMenu(WindowActions &actions, QWidget *parent);

// Adds the window's outline toggle (its "OutlineButton" command, or the
// stand-in) with Ctrl+Alt+O.
void addOutlineCommands(QMenu &menu, WindowActions &actions);

} // namespace corvantis
