#pragma once

namespace corvantis {

class PackageFolder;
struct Document;

// Brings a document read from a package of format 1 to 4 up to the current
// format, in memory: fills in what older formats did not store, resets what
// they stored differently and recovers topic styles from the flat keys of the
// package's raw "Contents.plist". Does nothing when the document has no
// version or is already current. Never fails: a missing or malformed input
// only skips the step or field concerned.
void migrateToCurrentVersion(const PackageFolder &package, Document &document);

// Gives every topic stored without an identifier (or with an empty one) a
// fresh one, and points its children at it, so that it can be selected:
// without one, each look-up would make up another.
void assignMissingTopicIdentifiers(Document &document);

} // namespace corvantis
