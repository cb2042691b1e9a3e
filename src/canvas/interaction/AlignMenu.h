#pragma once

class QMenu;

namespace corvantis {

class WindowActions;

// The window's "Align Topics" sub-menu (left, centre and right, then top,
// middle and bottom), made once per window the first time it is asked for
// and reused wherever it stands. Each entry is the window's alignment
// command, or its disabled stand-in.
QMenu *alignMenu(WindowActions &actions);

} // namespace corvantis
