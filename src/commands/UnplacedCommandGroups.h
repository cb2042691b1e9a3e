#pragma once

class QMenu;
class QWidget;

namespace corvantis {

class WindowActions;

// A command group that the menu bar does not show: its entries have no
// defined effect. It is built ready to be placed, and nothing calls it.

// The "Import From" sub-menu: "Text..." and "OPML...", the window's import
// commands or their stand-ins. The menu belongs to `parent`.
QMenu *makeImportMenu(WindowActions &actions, QWidget *parent);

} // namespace corvantis
