#pragma once

namespace corvantis {

class WindowActions;
class WindowContext;

// Files the export, import, print and "Copy As" entries of the window under
// their type names.
void addExchangeCommands(WindowActions &actions, WindowContext &context);

} // namespace corvantis
