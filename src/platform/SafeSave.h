#pragma once

#include "platform/FolderStamp.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace corvantis::SafeSave {

// Replaces the file at `path` with `bytes`: the bytes go to a temporary file
// beside the target, are flushed to disk, renamed over the target, and the
// folder is flushed too. On failure the previous file stays as it was and
// `error` says why.
bool writeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Writes a file that must not exist yet, with the same care as writeFile; the
// final rename never replaces a file, so whatever is found at `path` by then
// stays untouched and the write fails.
bool writeNewFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Fills a new, empty folder; returns false with a message when it cannot.
using FolderWriter = std::function<bool(const QString &folderPath, QString *error)>;

// How a save meets the lock of another save of the same package: not at all
// (it fails at once as busy: an automatic save tries again later), sleeping
// up to ten seconds (nothing on screen waits for it), or waiting as long
// while the program goes on painting and running its timers (a save the
// user asked for; the user's input waits meanwhile).
enum class LockWaiting { None, Blocking, Responsive };

// The terms of one folder save and how it went.
struct FolderSave
{
    LockWaiting waiting = LockWaiting::Blocking;
    // The package as the saver last read or wrote it. When given, a package
    // found at the path in another state is not replaced: someone else
    // changed it since. A package that is gone is written all the same.
    std::optional<FolderStamp> expected = std::nullopt;

    // Set when the save failed because another save held the lock throughout.
    bool lockWasBusy = false;
    // Set when the save failed because the package was not as `expected`.
    bool changedElsewhere = false;
    // The package as this save left it in place, for the next save's
    // `expected`; also set when a failure came only after the swap.
    std::optional<FolderStamp> written = std::nullopt;
};

// Replaces the folder (a document package) at `path` with one that `writer`
// fills. The new folder is written as a hidden sibling ".<name>.saving-XXXXXX",
// flushed to disk, then swapped in by rename; the previous package is moved
// aside to ".<name>.backup-XXXXXX" during the swap and removed afterwards.
// A file of the new folder that has other links is taken to be linked in
// from elsewhere (the previous package) rather than written: it is written
// out but not flushed on its own, as its data is already on disk.
// On any failure the previous package stays whole at `path` and `error` says
// why, naming the member concerned by its place in the package. The package
// is compared with `terms.expected` under the lock, just before the swap: a
// program that saves without the lock is noticed there too. A symbolic
// link at `path` (or a chain of them) is resolved: its final target is
// replaced, and a link that leads to no folder is refused. The save holds an
// advisory lock beside the package for its whole run, waiting for one that
// another process holds as `terms` say; the backup is removed only if the
// package in place afterwards is still the one written.
bool writeFolder(const QString &path, const FolderWriter &writer, QString *error = nullptr, FolderSave *terms = nullptr);

// Cleans what an interrupted folder save left beside `path`: temporaries
// being written are removed; when the package itself is missing but a backup
// of it exists, the newest backup is put back; backups of a package that is
// in place are removed. Leaves everything alone while a save of the package
// is going on (in any process). Returns false with a message when a step
// fails.
bool recoverFolder(const QString &path, QString *error = nullptr);

// Runs `reader` holding the lock a save of the package at `path` holds
// (waiting for a save going on elsewhere as `waiting` says), after cleaning
// what an interrupted save left as recoverFolder does: a read never meets
// another program's save between its two renames. Where the lock cannot be
// had (a folder this user may not write to, a save outlasting the wait) the
// reader runs all the same. Gives the stamp of the package as it was when
// `reader` began, for a later save to tell whether someone else changed it.
std::optional<FolderStamp> readFolder(const QString &path, const std::function<void()> &reader,
                                      LockWaiting waiting = LockWaiting::Blocking);

// Whether a file name is one of the temporaries or backups above, which must
// never be taken for a document.
bool isLeftoverName(const QString &fileName);

// Steps of the folder swap (and of every removal of a leftover, before each
// entry), which tests can make fail to check that the previous package
// survives, or pause at to act in between.
enum class SwapStep { MoveTargetAside, MoveNewIntoPlace, RemoveBackup, RemoveEntry };
void setFailingStepForTesting(std::optional<SwapStep> step);
void setPauseForTesting(std::function<void(SwapStep)> pause);

} // namespace corvantis::SafeSave
