#pragma once

namespace corvantis {

class WindowActions;
class WindowContext;

// Makes the window's topic and zoom commands, once each, into its registry,
// named after their button types.
void addTopicCommands(WindowActions &actions, WindowContext &context);

} // namespace corvantis
