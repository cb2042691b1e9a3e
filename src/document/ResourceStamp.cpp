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

std::optional<ResourceStamp> resourceStamp(const ResourceManager &resources, const QString &name)
{
    if (!resources.folder() || !isSafeEntryName(name))
        return std::nullopt;
    const PackageFile *file = resources.folder()->file(name);
    if (!file)
        return std::nullopt;
    ResourceStamp stamp;
    // Not followed: the file is read without following a link either.
    struct stat info {};
    if (!file->isOnDisk() || ::lstat(QFile::encodeName(file->sourcePath()).constData(), &info) != 0 ||
        !S_ISREG(info.st_mode)) {
        // Held bytes, or a file no longer found where it was (it may still
        // be readable): known by its bytes.
        const std::optional<QByteArray> bytes = file->read();
        if (!bytes)
            return std::nullopt;
        stamp.held = *bytes;
        stamp.size = bytes->size();
        return stamp;
    }
    stamp.size = info.st_size;
    stamp.modifiedNanoseconds = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    return stamp;
}

} // namespace corvantis
