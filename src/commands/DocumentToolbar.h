#pragma once

class QToolBar;
class QWidget;

namespace corvantis {

class WindowActions;
class WindowContext;

// The toolbar of a document window, in order: Undo and Search; flexible
// space; Inspector, the Add menu, Sticker and the Actions menu. Search and
// Inspector are highlighted in the accent colour while their panel shows;
// the two menus open on a press. Expects the window's sub-menus to be made.
QToolBar *makeDocumentToolbar(WindowActions &actions, WindowContext &context, QWidget *parent);

} // namespace corvantis
