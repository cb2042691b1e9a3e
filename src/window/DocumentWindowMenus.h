#pragma once

namespace corvantis {

class DocumentWindow;

// Fills the window's menu bar with its commands.
void installMenus(DocumentWindow &window);

} // namespace corvantis
