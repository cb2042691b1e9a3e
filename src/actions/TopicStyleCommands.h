#pragma once

namespace corvantis {

class WindowContext;

// Copies, pastes and resets the style of the selected topics; each change of
// the document is one undo step.

// Replaces the clipboard with the first selected topic, as the document
// holds it now, without its fixed layout width.
void copyTopicStyle(WindowContext &context);

// Gives every selected topic the style of the clipboard's topic, replacing
// its whole style, and every selected child topic the style of that topic's
// branch, when it has one. The children of the selected topics keep theirs.
void pasteTopicStyle(WindowContext &context);

// Gives every selected topic the theme's style for its kind: the floating
// topic style for a root topic, the topic style for any other. Branches keep
// their styles; nothing happens without a theme.
void resetTopicStyle(WindowContext &context);

} // namespace corvantis
