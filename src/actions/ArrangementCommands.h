#pragma once

namespace corvantis {

class WindowActions;
class WindowContext;

// Makes the window's alignment, clipboard, style, arrangement, sticker and
// image commands with their shortcuts, and the "Align Topics" menu, and
// files each under its type name.
void addArrangementCommands(WindowActions &actions, WindowContext &context);

} // namespace corvantis
