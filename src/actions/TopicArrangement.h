#pragma once

namespace corvantis {

class WindowContext;

// Undoes manual layout of the selected topics; each is one undo step.

// Removes the fixed layout width of every selected topic that had one, so
// that its width follows its content again; their children keep theirs.
void resizeToFitContent(WindowContext &context);

// Puts the first selected root topic at the centre of the map, (0, 0), or
// as far below it as it takes not to cover another topic; its children keep
// their positions, which are relative to it.
void centerPosition(WindowContext &context);

} // namespace corvantis
