#include "document/PackageFolder.h"

#include "platform/SafeSave.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvantis {

namespace {

constexpr qint64 kChunkSize = 1024 * 1024;

void setError(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString childPath(const QString &folder, const QString &name)
{
    return folder + QLatin1Char('/') + name;
}

// Closes a descriptor when it goes out of scope.
struct Descriptor
{
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Opens a regular file for reading without following a symbolic link.
bool openRegularFile(const QString &path, Descriptor &file, struct stat &info, QString *error)
{
    file.fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0) {
        setError(error, QCoreApplication::translate("PackageFolder", "Could not open “%1”: %2")
                            .arg(path, systemError(errno)));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        setError(error, QCoreApplication::translate("PackageFolder", "“%1” is no longer a regular file.").arg(path));
        return false;
    }
    return true;
}

bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(std::min(size, kChunkSize)));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

class TreeReader
{
public:
    TreeReader(const PackageLimits &limits, QString *error) : m_limits(limits), m_error(error) {}

    std::optional<PackageFolder> readFolder(int fd, const QString &path, int depth)
    {
        DIR *dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return fail(QCoreApplication::translate("PackageFolder", "Could not read the folder “%1”: %2")
                            .arg(path, systemError(errno)));
        }
        std::optional<PackageFolder> folder = PackageFolder();
        while (folder) {
            errno = 0;
            const dirent *entry = ::readdir(dir);
            if (!entry) {
                if (errno != 0)
                    folder = fail(QCoreApplication::translate("PackageFolder", "Could not read the folder “%1”: %2")
                                      .arg(path, systemError(errno)));
                break;
            }
            const QByteArray rawName(entry->d_name);
            if (rawName == "." || rawName == "..")
                continue;
            if (++m_entries > m_limits.maxEntries) {
                folder = fail(QCoreApplication::translate("PackageFolder", "The package “%1” has too many entries.")
                                  .arg(path));
                break;
            }
            // A name that does not survive the round trip through text could
            // not be opened again by its text, so it is left out.
            const QString name = QFile::decodeName(rawName);
            if (!isSafeEntryName(name) || QFile::encodeName(name) != rawName)
                continue;
            if (!readEntry(::dirfd(dir), rawName, childPath(path, name), depth, *folder, name))
                folder.reset();
        }
        ::closedir(dir);
        return folder;
    }

private:
    bool readEntry(int dirFd, const QByteArray &rawName, const QString &path, int depth, PackageFolder &folder,
                   const QString &name)
    {
        struct stat info;
        if (::fstatat(dirFd, rawName.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            fail(QCoreApplication::translate("PackageFolder", "Could not examine “%1”: %2").arg(path, systemError(errno)));
            return false;
        }
        if (S_ISDIR(info.st_mode)) {
            if (depth + 1 > m_limits.maxDepth) {
                fail(QCoreApplication::translate("PackageFolder", "The folders in “%1” are nested too deeply.").arg(path));
                return false;
            }
            const int fd = ::openat(dirFd, rawName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0) {
                fail(QCoreApplication::translate("PackageFolder", "Could not open the folder “%1”: %2")
                         .arg(path, systemError(errno)));
                return false;
            }
            std::optional<PackageFolder> child = readFolder(fd, path, depth + 1);
            if (!child)
                return false;
            folder.insert(name, std::make_shared<PackageFolder>(std::move(*child)));
        } else if (S_ISREG(info.st_mode)) {
            if (info.st_size > m_limits.maxFileSize) {
                fail(QCoreApplication::translate("PackageFolder", "The file “%1” is too large.").arg(path));
                return false;
            }
            m_totalSize += info.st_size;
            if (m_totalSize > m_limits.maxTotalSize) {
                fail(QCoreApplication::translate("PackageFolder", "The package is too large."));
                return false;
            }
            folder.insert(name, PackageFile::onDisk(path, info.st_size));
        }
        // Symbolic links, pipes, sockets and devices are no part of a package.
        return true;
    }

    std::nullopt_t fail(const QString &message)
    {
        setError(m_error, message);
        return std::nullopt;
    }

    const PackageLimits &m_limits;
    QString *m_error;
    int m_entries = 0;
    qint64 m_totalSize = 0;
};

// The helpers below write one member of a new package; on failure `reason`
// says why without naming where the new package is being written, which is
// a hidden folder the user never sees.

bool copyFile(const QString &source, const QString &target, QString *reason)
{
    Descriptor in;
    struct stat info;
    if (!openRegularFile(source, in, info, reason))
        return false;
    Descriptor out;
    out.fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (out.fd < 0) {
        setError(reason, systemError(errno));
        return false;
    }
    QByteArray buffer(kChunkSize, Qt::Uninitialized);
    for (;;) {
        const ssize_t count = ::read(in.fd, buffer.data(), size_t(buffer.size()));
        if (count < 0 && errno == EINTR)
            continue;
        if (count == 0)
            return true;
        if (count < 0 || !writeAll(out.fd, buffer.constData(), count)) {
            setError(reason, systemError(errno));
            return false;
        }
    }
}

bool writeBytes(const QString &target, const QByteArray &bytes, QString *reason)
{
    Descriptor out;
    out.fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (out.fd < 0 || !writeAll(out.fd, bytes.constData(), bytes.size())) {
        setError(reason, systemError(errno));
        return false;
    }
    return true;
}

// A file still on disk joins the new package as a second link to the same
// data; where links are not possible (another file system) it is copied.
bool linkFile(const PackageFile &file, const QString &target, QString *reason)
{
    const QByteArray source = QFile::encodeName(file.sourcePath());
    struct stat info;
    if (::lstat(source.constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        setError(reason, QCoreApplication::translate("PackageFolder", "“%1” is no longer a regular file.")
                             .arg(file.sourcePath()));
        return false;
    }
    if (::link(source.constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    return copyFile(file.sourcePath(), target, reason);
}

// Writes the tree into the folder at `path`, which is `relative` within the
// package (empty at its top). Errors name the member by its place in the
// package: "Contents.plist: No space left on device".
bool writeTree(const PackageFolder &folder, const QString &path, const QString &relative, int depth, QString *error)
{
    if (depth > PackageLimits().maxDepth) {
        setError(error, QCoreApplication::translate("PackageFolder", "The folders of the package are nested too deeply."));
        return false;
    }
    for (const auto &[name, entry] : folder.entries()) {
        const QString target = childPath(path, name);
        const QString member = relative.isEmpty() ? name : childPath(relative, name);
        QString reason;
        bool written = false;
        if (const auto *child = std::get_if<std::shared_ptr<PackageFolder>>(&entry)) {
            written = ::mkdir(QFile::encodeName(target).constData(), 0777) == 0;
            if (!written)
                reason = systemError(errno);
            else if (!writeTree(**child, target, member, depth + 1, error))
                return false;
        } else {
            const PackageFile &file = std::get<PackageFile>(entry);
            if (file.isOnDisk()) {
                written = linkFile(file, target, &reason);
            } else {
                const std::optional<QByteArray> bytes = file.read(&reason);
                written = bytes && writeBytes(target, *bytes, &reason);
            }
        }
        if (!written) {
            setError(error, member + QLatin1String(": ") + reason);
            return false;
        }
    }
    return true;
}

// After a save, every file refers to its copy in the saved package.
void referToSaved(PackageFolder &folder, const QString &path, int depth)
{
    if (depth > PackageLimits().maxDepth)
        return;
    for (const auto &[name, entry] : folder.entries()) {
        const QString target = childPath(path, name);
        if (const auto *child = std::get_if<std::shared_ptr<PackageFolder>>(&entry))
            referToSaved(**child, target, depth + 1);
        else
            folder.insert(name, PackageFile::onDisk(target, std::get<PackageFile>(entry).size()));
    }
}

} // namespace

bool isSafeEntryName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

PackageFile PackageFile::onDisk(const QString &path, qint64 size)
{
    PackageFile file;
    file.m_sourcePath = path;
    file.m_size = size;
    return file;
}

std::optional<QByteArray> PackageFile::read(QString *error) const
{
    if (!isOnDisk())
        return m_bytes;
    Descriptor in;
    struct stat info;
    if (!openRegularFile(m_sourcePath, in, info, error))
        return std::nullopt;
    if (info.st_size > PackageLimits().maxFileSize) {
        setError(error, QCoreApplication::translate("PackageFolder", "The file “%1” is too large.").arg(m_sourcePath));
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(info.st_size));
    QByteArray buffer(kChunkSize, Qt::Uninitialized);
    for (;;) {
        const ssize_t count = ::read(in.fd, buffer.data(), size_t(buffer.size()));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            setError(error, QCoreApplication::translate("PackageFolder", "Could not read “%1”: %2")
                                .arg(m_sourcePath, systemError(errno)));
            return std::nullopt;
        }
        if (count == 0)
            return bytes;
        if (bytes.size() + count > PackageLimits().maxFileSize) {
            setError(error, QCoreApplication::translate("PackageFolder", "The file “%1” is too large.").arg(m_sourcePath));
            return std::nullopt;
        }
        bytes.append(buffer.constData(), count);
    }
}

std::optional<PackageFolder> PackageFolder::read(const QString &path, QString *error, const PackageLimits &limits)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, errno == ENOTDIR
                            ? QCoreApplication::translate("PackageFolder", "“%1” is not a package folder.").arg(path)
                            : QCoreApplication::translate("PackageFolder", "Could not open “%1”: %2")
                                  .arg(path, systemError(errno)));
        return std::nullopt;
    }
    return TreeReader(limits, error).readFolder(fd, QFileInfo(path).absoluteFilePath(), 0);
}

bool PackageFolder::write(const QString &path, QString *error, SafeSave::FolderSave *terms)
{
    const bool saved = SafeSave::writeFolder(
        path, [this](const QString &folder, QString *writeError) { return writeTree(*this, folder, QString(), 0, writeError); },
        error, terms);
    if (saved)
        referToSaved(*this, QFileInfo(path).absoluteFilePath(), 0);
    return saved;
}

const PackageFolder::Entry *PackageFolder::find(const QString &name) const
{
    const auto found = m_entries.find(name);
    return found == m_entries.end() ? nullptr : &found->second;
}

const PackageFile *PackageFolder::file(const QString &name) const
{
    const Entry *entry = find(name);
    return entry ? std::get_if<PackageFile>(entry) : nullptr;
}

std::shared_ptr<PackageFolder> PackageFolder::folder(const QString &name) const
{
    const Entry *entry = find(name);
    const auto *child = entry ? std::get_if<std::shared_ptr<PackageFolder>>(entry) : nullptr;
    return child ? *child : nullptr;
}

bool PackageFolder::insert(const QString &name, Entry entry, QString *error)
{
    if (!isSafeEntryName(name)) {
        setError(error, QCoreApplication::translate("PackageFolder", "“%1” cannot be the name of a file in a package.")
                            .arg(name));
        return false;
    }
    if (const auto *child = std::get_if<std::shared_ptr<PackageFolder>>(&entry); child && !*child) {
        setError(error, QCoreApplication::translate("PackageFolder", "A package folder entry needs a folder."));
        return false;
    }
    m_entries.insert_or_assign(name, std::move(entry));
    return true;
}

std::optional<QString> PackageFolder::add(const QString &preferredName, Entry entry)
{
    QString name = preferredName;
    for (int number = 2; m_entries.count(name) != 0; ++number)
        name = preferredName + QLatin1Char(' ') + QString::number(number);
    if (!insert(name, std::move(entry)))
        return std::nullopt;
    return name;
}

bool PackageFolder::remove(const QString &name)
{
    return m_entries.erase(name) != 0;
}

} // namespace corvantis
