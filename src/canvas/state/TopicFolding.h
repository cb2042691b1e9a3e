#pragma once

namespace corvantis {

class WindowContext;

// Set or clear the fold flag of every selected topic (a selected descendant
// of another selected topic included), as one undo step. Unfolding stores
// false, not an absent flag. The selection stays as it is.
void foldSelectedTopics(WindowContext &context);
void unfoldSelectedTopics(WindowContext &context);

} // namespace corvantis
