#pragma once

#include <QString>

#include <optional>

namespace corvantis {

class ThemeController;
class WindowContext;

// The clipboard commands on the topics of a window. Each first offers its
// standard editing action to a focused text editor (a label being edited
// copies, cuts or pastes its own text); only when none takes it does it act
// on the topics. Each change of the document is one undo step.

// Puts the first selected topic, as the document holds it now, with its
// subtree on the clipboard.
void copyTopic(WindowContext &context);

// Copies like copyTopic, then selects the topic's parent and takes the topic
// out of it. A root topic is only copied; a topic too large to copy stays.
void cutTopic(WindowContext &context);

// Inserts a copy of the clipboard's topic, with fresh identifiers, as the
// last child of every selected topic, styled after the document's theme
// with the next colour `colors` gives for the theme for each (the
// program's shared store); with nothing selected, as a new
// root topic with its own style. The last copy inserted is selected.
//
// Image names are checked against the document: a name stays when the
// document holds that file with the same bytes or names a sticker; a file
// carried on the clipboard that is an image is added under a new name; any
// other name is dropped.
//
// A paste that would give the map more topics than it may hold, or nest
// topics deeper than it can store (growthRefusal), changes nothing: it shows
// the reason (showRefusal) and gives it back.
std::optional<QString> pasteTopic(WindowContext &context, ThemeController &colors);

} // namespace corvantis
