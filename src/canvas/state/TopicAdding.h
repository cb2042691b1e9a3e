#pragma once

namespace corvantis {

class ThemeController;
class WindowContext;

// The edits that grow a mind map. Each makes the new topic with the document's
// theme (the child and sibling take their colour from `colors`), appends it
// as one undo step, makes it the only selected topic and opens its label for
// editing after a short wait (beginLabelEditingAfterDelay). A topic added
// under a folded topic is not shown, so its label is not opened: no editor
// would appear to end the editing again.
//
// Each stops silently, changing nothing, when it finds nothing to add to: no
// selected item, no document, no theme, or no list to append to.

// Appends the child to the first selected topic (in canvas order).
void addChildTopic(WindowContext &context, ThemeController &colors);
// Appends the sibling to the children of the first selected topic's parent,
// after the last of them. A root topic has no parent to add under.
void addSiblingTopic(WindowContext &context, ThemeController &colors);
// Puts a new topic in the place of the one selected topic (same parent,
// place among its siblings and position; a root stays a root), with the
// selected topic as its only child. Nothing unless exactly one topic is
// selected.
void addParentTopic(WindowContext &context, ThemeController &colors);
// Appends a root topic, placed below the content.
void addFloatingTopic(WindowContext &context);

} // namespace corvantis
