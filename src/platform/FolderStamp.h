#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace corvantis::SafeSave {

// How a folder tree stands on disk, told without reading its files: the
// name, kind, size, modification time and identity (device and inode) of
// the folder and of every entry below it, as one digest. A file added,
// removed, renamed, rewritten or replaced anywhere in the tree, or the
// folder replaced whole (as a save swaps in a new package), gives another
// stamp. Link counts, owners and permissions are no part of it: a save that
// links an unchanged file into its new package leaves the file as it was.
struct FolderStamp
{
    QByteArray digest;

    bool operator==(const FolderStamp &) const = default;
};

// The stamp of the folder at `path` as it is now (a symbolic link there is
// not followed); nothing when no folder is there.
std::optional<FolderStamp> stampFolder(const QString &path);

} // namespace corvantis::SafeSave
