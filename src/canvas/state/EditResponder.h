#pragma once

namespace corvantis {

// The editing commands that a focused text editor performs itself before any
// topic command sees them: with a label or note editor open, Select All and
// Delete act on its text, not on the topics.
class EditResponder {
public:
    enum class StandardAction { selectAll, deleteSelection, copy, cut, paste };

    // When the application's focus is in an editable text (a line edit, a
    // text edit, or an editable text item of a focused graphics view) that can
    // take the action, performs it there and returns true; otherwise returns
    // false and changes nothing. Copy and Cut need selected text, Paste text
    // on the clipboard; Select All and Delete always stay with the text.
    static bool trySend(StandardAction action);
};

} // namespace corvantis
