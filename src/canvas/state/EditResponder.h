#pragma once

namespace corvantis {

// The editing commands that a focused text editor performs itself before any
// topic command sees them: with a label or note editor open, Select All and
// Delete act on its text, not on the topics.
class EditResponder {
public:
    enum class StandardAction { selectAll, deleteSelection, copy, cut, paste };

    // When the application's focus is in an editable text (a line edit, a
    // text edit, or an editable text item of a focused graphics view), performs
    // the action there and returns true; otherwise returns false and changes
    // nothing.
    static bool trySend(StandardAction action);
};

} // namespace corvantis
