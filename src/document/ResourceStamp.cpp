#include "document/ResourceStamp.h"

#include "document/PackageFolder.h"
#include "document/ResourceManager.h"

#include <QFile>

#include <sys/stat.h>

namespace corvantis {

bool ResourceStamp::operator==(const ResourceStamp &other) const
{
    if (size != other.size || modifiedNanoseconds != other.modifiedNanoseconds || device != other.device ||
        inode != other.inode)
        return false;
    // Shared bytes compare by address, at no cost; others byte by byte.
    return held.constData() == other.held.constData() || held == other.held;
}

std::optional<ResourceStamp> diskStamp(const PackageFile &file)
{
    // Not followed: the file is read without following a link either.
    struct stat info {};
    if (!file.isOnDisk() || ::lstat(QFile::encodeName(file.sourcePath()).constData(), &info) != 0 ||
        !S_ISREG(info.st_mode))
        return std::nullopt;
    ResourceStamp stamp;
    stamp.size = info.st_size;
    stamp.modifiedNanoseconds = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    return stamp;
}

std::optional<ResourceStamp> resourceStamp(const ResourceManager &resources, const QString &name)
{
    if (!resources.folder() || !isSafeEntryName(name))
        return std::nullopt;
    const PackageFile *file = resources.folder()->file(name);
    if (!file)
        return std::nullopt;
    if (std::optional<ResourceStamp> stamp = diskStamp(*file))
        return stamp;
    // Held bytes, or a file no longer found where it was (it may still be
    // readable): known by its bytes.
    const std::optional<QByteArray> bytes = file->read();
    if (!bytes)
        return std::nullopt;
    ResourceStamp stamp;
    stamp.held = *bytes;
    stamp.size = bytes->size();
    return stamp;
}

} // namespace corvantis
