#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace corvantis {

class ResourceManager;

// What tells whether the bytes of an image file are still those seen
// before, without reading them: for a file read from disk when asked, its
// size, modification time and file identity; for bytes held in memory, the
// bytes themselves, shared and not copied, so that holding a stamp keeps
// them and an equal address means equal bytes.
struct ResourceStamp
{
    qint64 size = 0;
    qint64 modifiedNanoseconds = 0;
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray held;

    bool operator==(const ResourceStamp &other) const;
};

class PackageFile;

// The stamp of a package file read from disk when asked, taken from the file
// at its path now; nothing for bytes held in memory or a file no longer
// found there as a regular file.
std::optional<ResourceStamp> diskStamp(const PackageFile &file);

// The stamp of the named image file; nothing when there is none or it can
// no longer be read.
std::optional<ResourceStamp> resourceStamp(const ResourceManager &resources, const QString &name);

} // namespace corvantis
