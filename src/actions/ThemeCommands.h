#pragma once

class QWidget;

namespace corvantis {

class WindowActions;
class WindowContext;

// Registers the window's theme commands: "Change Theme...", "Save Theme..."
// and "Import Theme...". Their alerts are shown over `window`.
void addThemeCommands(WindowActions &actions, WindowContext &context, QWidget *window);

} // namespace corvantis
