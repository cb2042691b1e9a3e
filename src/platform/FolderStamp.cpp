#include "platform/FolderStamp.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvantis::SafeSave {

namespace {

// Far beyond any package that opens; a tree that grew past them since it
// was read differs from its stamp all the same.
constexpr int kMaxDepth = 32;
constexpr int kMaxEntries = 200000;

class Stamper
{
public:
    void addEntry(const QByteArray &relativePath, const struct stat &info)
    {
        addName(relativePath);
        const quint64 fields[] = {quint64(info.st_mode & S_IFMT), quint64(info.st_size), quint64(info.st_mtim.tv_sec),
                                  quint64(info.st_mtim.tv_nsec), quint64(info.st_dev), quint64(info.st_ino)};
        m_hash.addData(QByteArrayView(reinterpret_cast<const char *>(fields), sizeof fields));
    }

    // Something that could not be looked into; marked so that it compares
    // equal only to the same thing found the same way.
    void addMark(const QByteArray &relativePath, const char *mark)
    {
        addName(relativePath);
        m_hash.addData(QByteArrayView(mark));
    }

    // Adds every entry of the open folder (which it takes over), in name
    // order, and what its folders hold.
    void addFolder(int fd, const QByteArray &relativePath, int depth)
    {
        DIR *dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            addMark(relativePath, "unreadable");
            return;
        }
        std::vector<QByteArray> names;
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            if (++m_entries > kMaxEntries)
                break;
            names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        for (const QByteArray &name : names) {
            const QByteArray path = relativePath + '/' + name;
            struct stat info;
            if (::fstatat(::dirfd(dir), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
                addMark(path, "gone");
                continue;
            }
            addEntry(path, info);
            if (!S_ISDIR(info.st_mode))
                continue;
            if (depth >= kMaxDepth) {
                addMark(path, "too deep");
                continue;
            }
            const int child = ::openat(::dirfd(dir), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0)
                addMark(path, "unreadable");
            else
                addFolder(child, path, depth + 1);
        }
        if (m_entries > kMaxEntries)
            addMark(relativePath, "too many");
        ::closedir(dir);
    }

    FolderStamp stamp() const { return FolderStamp{m_hash.result()}; }

private:
    void addName(const QByteArray &name)
    {
        const quint64 size = quint64(name.size());
        m_hash.addData(QByteArrayView(reinterpret_cast<const char *>(&size), sizeof size));
        m_hash.addData(name);
    }

    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    int m_entries = 0;
};

} // namespace

std::optional<FolderStamp> stampFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    Stamper stamper;
    struct stat info;
    // The folder is known by what was opened, so that its entries are those
    // of the folder stamped even if another one takes its name meanwhile.
    if (const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); fd >= 0) {
        if (::fstat(fd, &info) != 0) {
            ::close(fd);
            return std::nullopt;
        }
        stamper.addEntry(QByteArray(), info);
        stamper.addFolder(fd, QByteArray(), 0);
        return stamper.stamp();
    }
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    stamper.addEntry(QByteArray(), info);
    stamper.addMark(QByteArray(), "unreadable");
    return stamper.stamp();
}

} // namespace corvantis::SafeSave
