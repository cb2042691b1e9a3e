#pragma once

#include <initializer_list>

class QMenu;

namespace corvantis {

class WindowActions;

// Places the named commands of the window in order: an empty name is a
// divider, "AlignMenu" the window's align sub-menu, any other name the
// window's command; what the window lacks shows as a disabled stand-in.
void addContextMenuRows(QMenu &menu, WindowActions &actions, std::initializer_list<const char *> names);

} // namespace corvantis
