/*
 * Reads a package folder from disk into a tree of entries and writes such a tree out as a new
 * package. TreeReader walks the open folders within the given limits and keeps files as open
 * descriptors or, failing that, as paths, so contents are loaded only when PackageFile::read() is
 * called. PackageFolder::write() hands writeTree() to SafeSave, which supplies the folder to fill;
 * files from disk are linked or copied and in-memory ones written out. Only after a successful
 * save are the tree's entries switched to the new files.
 */
#include "document/PackageFolder.h"

#include "platform/SafeSave.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvantis {

namespace {

// Size of the read buffers and the most that one write() call is given: 1 MiB.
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

// Reads the whole open file from its start, within the file size limit.
std::optional<QByteArray> readOpenFile(int fd, const QString &shownPath, QString *error)
{
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        setError(error, QCoreApplication::translate("PackageFolder", "“%1” is no longer a regular file.").arg(shownPath));
        return std::nullopt;
    }
    // The default limit applies here, whatever limits the folder itself was read with.
    const qint64 limit = PackageLimits().maxFileSize;
    if (info.st_size > limit) {
        setError(error, QCoreApplication::translate("PackageFolder", "The file “%1” is too large.").arg(shownPath));
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(info.st_size));
    QByteArray buffer(kChunkSize, Qt::Uninitialized);
    for (;;) {
        // pread() takes its offset from the bytes gathered so far and leaves the descriptor's own
        // position alone, so copies of a PackageFile that share one descriptor can each read from
        // the start.
        const ssize_t count = ::pread(fd, buffer.data(), size_t(buffer.size()), off_t(bytes.size()));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            setError(error, QCoreApplication::translate("PackageFolder", "Could not read “%1”: %2")
                                .arg(shownPath, systemError(errno)));
            return std::nullopt;
        }
        if (count == 0)
            return bytes;
        // The file may have grown since fstat(), so the limit is checked again before each chunk
        // is added.
        if (bytes.size() + count > limit) {
            setError(error, QCoreApplication::translate("PackageFolder", "The file “%1” is too large.").arg(shownPath));
            return std::nullopt;
        }
        bytes.append(buffer.constData(), count);
    }
}

// Opens a regular file for reading without following a symbolic link.
bool openRegularFile(const QString &path, Descriptor &file, struct stat &info, QString *error)
{
    // O_NONBLOCK keeps the open from waiting for a writer if the name has become a pipe. The type
    // is then checked on the descriptor, which a later change of the name cannot affect.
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

// A write may take fewer bytes than offered, so the loop moves on by what was written. A result of
// 0 counts as failure, since retrying it could loop forever.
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

// Reads one package; the entry count and total size are shared by the whole recursion, so those
// limits hold for the tree and not for each folder. Use a new reader for each package.
class TreeReader
{
public:
    TreeReader(const PackageLimits &limits, QString *error) : m_limits(limits), m_error(error) {}

    // Takes over the descriptor: fdopendir() makes it part of the stream, and closedir() below
    // closes both. An empty result means the whole read fails, since a parent folder passes it on.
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
            // readdir() returns null both at the end and on an error; only an errno cleared
            // beforehand tells the two apart.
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
            // Counted before the name and type are looked at, so entries that are later skipped,
            // such as symbolic links, use up the limit too.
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
            // The entry is looked up relative to the open folder and by its raw bytes, so renaming
            // a parent folder meanwhile does not lead elsewhere. The path serves for messages and
            // as the stored source path.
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
        // Without AT_SYMLINK_NOFOLLOW a link would be reported as its target and could bring files
        // from outside into the package.
        if (::fstatat(dirFd, rawName.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            fail(QCoreApplication::translate("PackageFolder", "Could not examine “%1”: %2").arg(path, systemError(errno)));
            return false;
        }
        if (S_ISDIR(info.st_mode)) {
            // The top folder has depth 0, so with a maxDepth of 2 a folder inside a subfolder is
            // still read and one level further fails.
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
            // Adds the sizes reported by the file system before anything is loaded, so an
            // oversized package is refused without reading its contents.
            m_totalSize += info.st_size;
            if (m_totalSize > m_limits.maxTotalSize) {
                fail(QCoreApplication::translate("PackageFolder", "The package is too large."));
                return false;
            }
            // Held open, the file stays readable wherever the package is
            // moved and whatever another program does to its names; one
            // that cannot be opened is still known by its path.
            const int fd = ::openat(dirFd, rawName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            struct stat opened;
            // Device and inode must match what was examined above; otherwise the name was given to
            // another file in between, and that descriptor is not kept.
            if (fd >= 0 && ::fstat(fd, &opened) == 0 && opened.st_dev == info.st_dev && opened.st_ino == info.st_ino) {
                folder.insert(name, PackageFile::opened(fd, path, info.st_size));
            } else {
                if (fd >= 0)
                    ::close(fd);
                folder.insert(name, PackageFile::onDisk(path, info.st_size));
            }
        }
        // Symbolic links, pipes, sockets and devices are no part of a package.
        return true;
    }

    // Returns nullopt so that a caller can record the message and return or assign the empty
    // folder in one statement.
    std::nullopt_t fail(const QString &message)
    {
        setError(m_error, message);
        return std::nullopt;
    }

    // Held by reference, so the limits must outlive the reader; PackageFolder::read() uses up the
    // reader within one expression.
    const PackageLimits &m_limits;
    QString *m_error;
    int m_entries = 0;
    qint64 m_totalSize = 0;
};

// The helpers below write one member of a new package; on failure `reason`
// says why without naming where the new package is being written, which is
// a hidden folder the user never sees.

// How writing one member went: a member whose own file is gone or cannot be
// read is left out, while a failure to write the new package fails the save.
enum class Written { yes, sourceUnavailable, failed };

// Tells a source that cannot be read from a target that cannot be written, because writeTree()
// goes on after the first and stops at the second. O_EXCL requires that the target does not exist
// yet.
Written copyOpenFile(int in, const QString &target, QString *reason)
{
    Descriptor out;
    out.fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (out.fd < 0) {
        setError(reason, systemError(errno));
        return Written::failed;
    }
    QByteArray buffer(kChunkSize, Qt::Uninitialized);
    // The offset is kept here and not in the descriptor, which other copies of the file may share.
    // For 2.5 MiB read in full chunks, the reads start at 0, 1, 2 and 2.5 MiB, and the last
    // returns 0 and ends the copy.
    for (off_t offset = 0;;) {
        const ssize_t count = ::pread(in, buffer.data(), size_t(buffer.size()), offset);
        if (count < 0 && errno == EINTR)
            continue;
        if (count == 0)
            return Written::yes;
        if (count < 0) {
            setError(reason, systemError(errno));
            return Written::sourceUnavailable;
        }
        if (!writeAll(out.fd, buffer.constData(), count)) {
            setError(reason, systemError(errno));
            return Written::failed;
        }
        offset += count;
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
// data; where links are not possible (another file system, a file no longer
// named anywhere) it is copied. A file held open is linked and copied
// through its descriptor, so that it is found wherever it went.
Written linkFile(const PackageFile &file, const QString &target, QString *reason)
{
    const QByteArray to = QFile::encodeName(target);
    if (const int fd = file.descriptor(); fd >= 0) {
        // The entry under /proc/self/fd is itself a symbolic link, so AT_SYMLINK_FOLLOW is needed
        // to link the open file behind it.
        const QByteArray opened = "/proc/self/fd/" + QByteArray::number(fd);
        if (::linkat(AT_FDCWD, opened.constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW) == 0)
            return Written::yes;
        // Every link failure leads to a copy without looking at the cause; if the target itself is
        // the trouble, creating it there fails again and gives the reason.
        return copyOpenFile(fd, target, reason);
    }
    const QByteArray source = QFile::encodeName(file.sourcePath());
    struct stat info;
    // lstat() examines the name itself, so a symbolic link put in the file's place is refused and
    // not followed.
    if (::lstat(source.constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        setError(reason, QCoreApplication::translate("PackageFolder", "“%1” is no longer a regular file.")
                             .arg(file.sourcePath()));
        return Written::sourceUnavailable;
    }
    // After a link both names share the same data, so a package file must be replaced and not
    // changed in place, or the older package would change with it.
    if (::link(source.constData(), to.constData()) == 0)
        return Written::yes;
    Descriptor in;
    if (!openRegularFile(file.sourcePath(), in, info, reason))
        return Written::sourceUnavailable;
    return copyOpenFile(in.fd, target, reason);
}

// A file of the saved package, to be referred to once the save is done.
struct SavedFile
{
    // Points into the tree being saved, so it is valid only while that tree keeps its folders;
    // PackageFolder::write() uses it before it returns.
    PackageFolder *folder;
    QString name;
    PackageFile file;
};

// How the files of a tree being saved are gathered: the written ones to
// refer to afterwards, the ones left out by name and reason.
struct SaveRecord
{
    // Absolute path the package will have once saved, which differs from the folder the files are
    // first written into.
    QString savedRoot;
    std::vector<SavedFile> saved;
    QStringList leftOut;
};

// The file just written at `target`, held open, known by its place in the
// package once saved.
PackageFile heldOpen(const QString &target, const QString &savedPath, qint64 size)
{
    // Opened under the temporary name but recorded under the final one: the descriptor stays with
    // the file when its folder is renamed. If the open fails, the final path alone must do.
    const int fd = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    return fd >= 0 ? PackageFile::opened(fd, savedPath, size) : PackageFile::onDisk(savedPath, size);
}

// Writes the tree into the folder at `path`, which is `relative` within the
// package (empty at its top). Errors name the member by its place in the
// package: "Contents.plist: No space left on device".
bool writeTree(PackageFolder &folder, const QString &path, const QString &relative, int depth, SaveRecord &record,
               QString *error)
{
    // Matches the limit used for reading, with the top folder at depth 0. It also ends the
    // recursion if a folder was inserted somewhere below itself.
    if (depth > PackageLimits().maxDepth) {
        setError(error, QCoreApplication::translate("PackageFolder", "The folders of the package are nested too deeply."));
        return false;
    }
    for (const auto &[name, entry] : folder.entries()) {
        const QString target = childPath(path, name);
        // At the top "Contents.plist" stays as it is; within "Resources" a file "a.png" becomes
        // "Resources/a.png".
        const QString member = relative.isEmpty() ? name : childPath(relative, name);
        QString reason;
        Written written = Written::failed;
        if (const auto *child = std::get_if<std::shared_ptr<PackageFolder>>(&entry)) {
            // A failed mkdir() leaves `written` at failed and is reported below with this member's
            // name. A failure deeper down has already set the error with its fuller name, so it
            // returns at once.
            if (::mkdir(QFile::encodeName(target).constData(), 0777) != 0)
                reason = systemError(errno);
            else if (!writeTree(**child, target, member, depth + 1, record, error))
                return false;
            else
                written = Written::yes;
        } else {
            const PackageFile &file = std::get<PackageFile>(entry);
            if (file.isOnDisk()) {
                written = linkFile(file, target, &reason);
            } else {
                const std::optional<QByteArray> bytes = file.read(&reason);
                written = bytes && writeBytes(target, *bytes, &reason) ? Written::yes : Written::failed;
            }
            // Only noted here: inserting now would change the entries while the loop runs over
            // them, and the save may still fail.
            if (written == Written::yes)
                record.saved.push_back({&folder, name, heldOpen(target, childPath(record.savedRoot, member), file.size())});
        }
        // The tree keeps its entry for a left-out member, so a later save tries it again.
        if (written == Written::sourceUnavailable) {
            record.leftOut.append(member + QLatin1String(": ") + reason);
            continue;
        }
        if (written == Written::failed) {
            setError(error, member + QLatin1String(": ") + reason);
            return false;
        }
    }
    return true;
}

} // namespace

// A name must stand for one entry directly inside its folder: "a/b" would reach into another
// folder, ".." would leave it, and a null character would cut the name short in system calls.
bool isSafeEntryName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

// Owns one descriptor. Copying is ruled out so that it is closed once, and copies of a PackageFile
// share it through the shared pointer until the last of them goes.
struct PackageFile::OpenFile
{
    explicit OpenFile(int descriptor) : fd(descriptor) {}
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    ~OpenFile() { ::close(fd); }

    const int fd;
};

// Takes over the descriptor, so the caller must not close it afterwards.
PackageFile PackageFile::opened(int descriptor, const QString &path, qint64 size)
{
    PackageFile file = onDisk(path, size);
    file.m_open = std::make_shared<const OpenFile>(descriptor);
    return file;
}

// Gives -1 for a file in memory or known by path alone. The descriptor stays owned by the
// PackageFile, so it may be used only while a copy of that exists.
int PackageFile::descriptor() const
{
    return m_open ? m_open->fd : -1;
}

// Nothing is opened or checked here: the size is the caller's word, and a missing file shows only
// when it is read or saved.
PackageFile PackageFile::onDisk(const QString &path, qint64 size)
{
    PackageFile file;
    file.m_sourcePath = path;
    file.m_size = size;
    return file;
}

// Bytes in memory come back at once; otherwise an open descriptor is preferred to the path,
// because the path may by now name another file or none.
std::optional<QByteArray> PackageFile::read(QString *error) const
{
    if (!isOnDisk())
        return m_bytes;
    if (m_open)
        return readOpenFile(m_open->fd, m_sourcePath, error);
    Descriptor in;
    struct stat info;
    if (!openRegularFile(m_sourcePath, in, info, error))
        return std::nullopt;
    return readOpenFile(in.fd, m_sourcePath, error);
}

std::optional<PackageFolder> PackageFolder::read(const QString &path, QString *error, const PackageLimits &limits)
{
    // O_NOFOLLOW is not set here, so the package path itself may be a symbolic link to a folder,
    // unlike the entries inside it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, errno == ENOTDIR
                            ? QCoreApplication::translate("PackageFolder", "“%1” is not a package folder.").arg(path)
                            : QCoreApplication::translate("PackageFolder", "Could not open “%1”: %2")
                                  .arg(path, systemError(errno)));
        return std::nullopt;
    }
    // The absolute path keeps the source paths of the files valid if the working directory changes
    // later.
    return TreeReader(limits, error).readFolder(fd, QFileInfo(path).absoluteFilePath(), 0);
}

bool PackageFolder::write(const QString &path, QString *error, SafeSave::FolderSave *terms, QStringList *leftOut)
{
    SaveRecord record{QFileInfo(path).absoluteFilePath(), {}, {}};
    const bool saved = SafeSave::writeFolder(
        path,
        [&](const QString &folder, QString *writeError) {
            // Clearing first means that, should the callback run more than once, only the results
            // of its last run are kept.
            record.saved.clear();
            record.leftOut.clear();
            return writeTree(*this, folder, QString(), 0, record, writeError);
        },
        error, terms);
    if (!saved)
        return false;
    // Switches the written files to their saved copies, so bytes held in memory are released from
    // the tree and the next save can link them. After a failed save this is not reached, and the
    // tree still refers to its old sources.
    for (SavedFile &file : record.saved)
        file.folder->insert(file.name, std::move(file.file));
    if (leftOut)
        *leftOut = record.leftOut;
    return true;
}

// The pointer leads into this folder's entries, so do not keep it past a removal of the entry.
const PackageFolder::Entry *PackageFolder::find(const QString &name) const
{
    const auto found = m_entries.find(name);
    return found == m_entries.end() ? nullptr : &found->second;
}

// Gives null both for a missing name and for one that belongs to a folder.
const PackageFile *PackageFolder::file(const QString &name) const
{
    const Entry *entry = find(name);
    return entry ? std::get_if<PackageFile>(entry) : nullptr;
}

// The result is the same child object that this folder holds, so changes made through it show up
// here and in the next save.
std::shared_ptr<PackageFolder> PackageFolder::folder(const QString &name) const
{
    const Entry *entry = find(name);
    const auto *child = entry ? std::get_if<std::shared_ptr<PackageFolder>>(entry) : nullptr;
    return child ? *child : nullptr;
}

// Replaces an entry that already has this name. A null folder is refused because writeTree()
// dereferences child folders unchecked.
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

// If "Image" is taken, tries "Image 2", then "Image 3", and returns the name used. The number goes
// after the whole name, extension included: "a.png" becomes "a.png 2". An entry that insert()
// refuses gives an empty result.
std::optional<QString> PackageFolder::add(const QString &preferredName, Entry entry)
{
    QString name = preferredName;
    for (int number = 2; m_entries.count(name) != 0; ++number)
        name = preferredName + QLatin1Char(' ') + QString::number(number);
    if (!insert(name, std::move(entry)))
        return std::nullopt;
    return name;
}

// Changes only the tree in memory and returns false if the name was not there.
bool PackageFolder::remove(const QString &name)
{
    return m_entries.erase(name) != 0;
}

} // namespace corvantis
