#pragma once

namespace corvantis {

class WindowContext;

// Turns each top-most selected child topic into a root topic where it is
// drawn, as one undo step: a copy with fresh identifiers throughout its
// subtree and no parent is appended to the root topics, and the topic leaves
// its parent. A selected descendant of another detached topic travels inside
// that copy; selected root topics stay as they are. The copy made last
// becomes the only selected topic. Images travel with the copies; no image
// file is touched. Without a root topic list to append to, nothing changes.
void detachSelectedTopics(WindowContext &context);

} // namespace corvantis
