#pragma once

namespace corvantis {

class WindowContext;

// Deletes the top-most selected topics, each with its subtree, as one undo
// step. A selected topic whose parent is selected too goes with its parent.
// The later of two selected siblings goes first, and each deletion moves the
// selection: to the parent of a deleted child topic, to nothing for a deleted
// root topic; the last one decides.
//
// Each deleted topic's own image file leaves the document's resources, after
// the topic has left the tree, and only when no topic left in the document
// still shows it (one file may be shown by several topics). Undo puts the
// files back with the topics. The files of descendants stay.
void deleteSelectedItems(WindowContext &context);

} // namespace corvantis
