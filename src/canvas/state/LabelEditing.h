#pragma once

namespace corvantis {

class WindowContext;

// In 200 ms, once the views have shown a newly added topic: switches the
// canvas into label editing, then sets the window's label-editing flag, which
// opens the label editor of the selected topic. The wait belongs to the
// context: once it is gone (its window closed), nothing runs.
void beginLabelEditingAfterDelay(WindowContext &context);

// Switches label editing of the canvas on, or off when it is on, and copies
// the new state into the window's label-editing flag.
void toggleTopicLabelEditing(WindowContext &context);

// Ends label editing, so that what was typed is in the document (done
// before the document leaves the program: saving, exporting, printing, and
// before a command changes it). Returns whether an edit was ended.
bool endLabelEditing(WindowContext &context);

} // namespace corvantis
