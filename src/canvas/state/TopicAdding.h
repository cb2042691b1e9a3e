#pragma once

#include <QString>

#include <optional>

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
//
// An edit that would give the map more topics than it may hold, or nest a
// topic deeper than it can store (growthRefusal), changes nothing either: it
// shows the reason (showRefusal) and gives it back.

// Appends the child to the first selected topic (in canvas order).
std::optional<QString> addChildTopic(WindowContext &context, ThemeController &colors);
// Appends the sibling to the children of the first selected topic's parent,
// after the last of them. A root topic has no parent to add under.
std::optional<QString> addSiblingTopic(WindowContext &context, ThemeController &colors);
// Puts a new topic in the place of the one selected topic (same parent,
// place among its siblings and position; a root stays a root), with the
// selected topic as its only child, which takes its whole subtree one level
// deeper. Nothing unless exactly one topic is selected.
std::optional<QString> addParentTopic(WindowContext &context, ThemeController &colors);
// Appends a root topic, placed below the content.
std::optional<QString> addFloatingTopic(WindowContext &context);

} // namespace corvantis
