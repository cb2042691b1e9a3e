#pragma once

#include "document/Document.h"
#include "platform/SafeSave.h"

#include <QString>

#include <optional>

namespace corvantis {

// Reading and saving document packages on disk.

// Opens the package at `path`, holding its save lock as a save does
// (waiting for another program's save as `waiting` says). First cleans
// what an interrupted save left beside it (a half-written copy is removed; a
// package found only as its backup is put back), then reads the folder
// within the package limits and decodes the document. On failure, `error`
// says why; the package itself is never changed by reading it. `seen`, when
// given, is set to the package as read, for a later save to tell whether
// another program changed it since.
std::optional<Document> readDocumentPackage(const QString &path, QString *error = nullptr,
                                            SafeSave::LockWaiting waiting = SafeSave::LockWaiting::Blocking,
                                            std::optional<SafeSave::FolderStamp> *seen = nullptr);

// Saves the document as the package at `path`: the whole package is built
// first, so a document that cannot be encoded leaves the disk untouched;
// then it replaces what is at `path` atomically. A path that holds something
// other than a package (a plain file, a folder without the document
// extension or holding no document members) is refused rather than
// replaced; so is a symbolic link unless its final target is a package, which
// is then what is replaced. `terms` say how to meet another save's lock.
// A resource whose file is gone or cannot be read is left out, the rest
// saved, and named in `leftOut` with the reason.
bool writeDocumentPackage(const Document &document, const QString &path, QString *error = nullptr,
                          SafeSave::FolderSave *terms = nullptr, QStringList *leftOut = nullptr);

} // namespace corvantis
