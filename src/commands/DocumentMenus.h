#pragma once

class QMainWindow;

namespace corvantis {

class WindowActions;
class WindowContext;

// Gives a document window its sub-menus, its menu bar (File, Edit, Format,
// View, Insert, Arrange, Help) and its toolbar, placing every command of the
// window's registry by name, with the menus' shortcuts; a command the window
// lacks shows as a disabled stand-in. Called once all commands are made.
//
// The commands on unmodified keys (Return, Shift+Return, Tab, Backspace and
// Delete) act only while the focus is in the canvas, so that a text field
// keeps its keys.
void installMenus(QMainWindow &window, WindowActions &actions, WindowContext &context);

} // namespace corvantis
