#pragma once

namespace corvantis {

class CanvasView;
class WindowActions;
class WindowContext;

// Makes the window's panel, settings and zoom-to-fit commands, once each,
// into its registry, named after their button types.
void addMenuCommands(WindowActions &actions, WindowContext &context, CanvasView *view);

} // namespace corvantis
