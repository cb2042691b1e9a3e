#include "platform/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvantis::SafeSave {

namespace {

std::atomic<int> failingStep{-1};

bool stepFails(SwapStep step)
{
    if (failingStep.load() != int(step))
        return false;
    errno = EIO;
    return true;
}

void setError(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

bool exists(const QString &path)
{
    struct stat info;
    return ::lstat(encoded(path).constData(), &info) == 0;
}

// Flushes a folder's list of names. Some file systems cannot flush a folder
// and say so with EINVAL; that is no failure of ours.
bool syncFolder(const QString &path, QString *error)
{
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, QCoreApplication::translate("SafeSave", "Could not open the folder “%1”: %2")
                            .arg(path, systemError(errno)));
        return false;
    }
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int code = errno;
    ::close(fd);
    if (!synced)
        setError(error, QCoreApplication::translate("SafeSave", "Could not flush the folder “%1” to disk: %2")
                            .arg(path, systemError(code)));
    return synced;
}

// The entries of a new package that must reach the disk, folders after what
// they hold.
struct TreeEntries
{
    QStringList writtenFiles;
    // Files with other links: linked in from the previous package, not
    // written by this save.
    QStringList linkedFiles;
    QStringList folders;
};

// Lists every file and folder below `path`, then `path` itself. Symbolic
// links are flushed with the folder that holds them, never followed.
bool listTree(const QString &path, TreeEntries &entries, QString *error)
{
    DIR *dir = ::opendir(encoded(path).constData());
    if (!dir) {
        setError(error, QCoreApplication::translate("SafeSave", "Could not open the folder “%1”: %2")
                            .arg(path, systemError(errno)));
        return false;
    }
    bool ok = true;
    while (ok) {
        const dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QString child = path + QLatin1Char('/') + QFile::decodeName(name);
        struct stat info;
        if (::fstatat(::dirfd(dir), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            setError(error, QCoreApplication::translate("SafeSave", "Could not examine “%1”: %2")
                                .arg(child, systemError(errno)));
            ok = false;
        } else if (S_ISDIR(info.st_mode)) {
            ok = listTree(child, entries, error);
        } else if (S_ISREG(info.st_mode)) {
            (info.st_nlink > 1 ? entries.linkedFiles : entries.writtenFiles).append(child);
        }
    }
    ::closedir(dir);
    if (ok)
        entries.folders.append(path);
    return ok;
}

// Runs `flush` on the file opened for reading; false with a message when
// the file cannot be opened or `flush` fails.
template <typename Flush>
bool flushFile(const QString &path, Flush flush, QString *error)
{
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    const bool flushed = fd >= 0 && flush(fd);
    const int code = errno;
    if (fd >= 0)
        ::close(fd);
    if (!flushed)
        setError(error, QCoreApplication::translate("SafeSave", "Could not flush “%1” to disk: %2")
                            .arg(path, systemError(code)));
    return flushed;
}

// Makes a new package durable. Every file flush waits for the disk, so only
// the files this save wrote get one, and writing them out is started for all
// of them first so that the disk works on them together rather than one
// after another. A linked file's data was already on disk under the previous
// package: whatever of it is still only in memory is written out before the
// flushes, and the folder flushes make its new name durable.
bool syncTree(const QString &path, QString *error)
{
    TreeEntries entries;
    if (!listTree(path, entries, error))
        return false;
    // Only a head start: the flushes below report any failure.
    for (const QString &file : std::as_const(entries.writtenFiles)) {
        flushFile(file, [](int fd) { return ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE) == 0; }, nullptr);
    }
    const auto writeOut = [](int fd) {
        const unsigned flags = SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
        if (::sync_file_range(fd, 0, 0, flags) == 0)
            return true;
        // Where writing out a range is not supported, a full flush does it.
        // A failed write-out is reported: a flush after it would not see it.
        return (errno == EINVAL || errno == ENOSYS) && ::fsync(fd) == 0;
    };
    for (const QString &file : std::as_const(entries.linkedFiles)) {
        if (!flushFile(file, writeOut, error))
            return false;
    }
    for (const QString &file : std::as_const(entries.writtenFiles)) {
        if (!flushFile(file, [](int fd) { return ::fsync(fd) == 0; }, error))
            return false;
    }
    for (const QString &folder : std::as_const(entries.folders)) {
        if (!syncFolder(folder, error))
            return false;
    }
    return true;
}

// Deep enough for any package; a deeper tree is left in place.
constexpr int kMaxRemovalDepth = 256;

// Removes everything in the open folder by its names on disk, whatever their
// encoding (a name that is no valid text must not keep a backup alive).
// Symbolic links are removed, never followed. Keeps going past an entry it
// cannot remove; false when anything is left.
bool removeContents(int folderFd, int depth)
{
    DIR *dir = ::fdopendir(folderFd);
    if (!dir) {
        ::close(folderFd);
        return false;
    }
    bool ok = true;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        if (::unlinkat(::dirfd(dir), name, 0) == 0)
            continue;
        if ((errno != EISDIR && errno != EPERM) || depth >= kMaxRemovalDepth) {
            ok = false;
            continue;
        }
        const int child = ::openat(::dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const bool emptied = child >= 0 && removeContents(child, depth + 1);
        ok = emptied && ::unlinkat(::dirfd(dir), name, AT_REMOVEDIR) == 0 && ok;
    }
    ::closedir(dir);
    return ok;
}

bool removeTree(const QString &path)
{
    const QByteArray name = encoded(path);
    struct stat info;
    if (::lstat(name.constData(), &info) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(info.st_mode))
        return ::unlink(name.constData()) == 0;
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    return fd >= 0 && removeContents(fd, 0) && ::rmdir(name.constData()) == 0;
}

constexpr int kSuffixLength = 6;

QString randomSuffix()
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < kSuffixLength; ++i)
        suffix += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet) - 1)]);
    return suffix;
}

QString leftoverPrefix(const QString &name, const char *kind)
{
    return QLatin1Char('.') + name + QLatin1Char('.') + QLatin1String(kind) + QLatin1Char('-');
}

bool isLeftoverOf(const QString &fileName, const QString &name, const char *kind)
{
    const QString prefix = leftoverPrefix(name, kind);
    if (!fileName.startsWith(prefix) || fileName.size() != prefix.size() + kSuffixLength)
        return false;
    for (QChar c : QStringView(fileName).sliced(prefix.size()))
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            return false;
    return true;
}

// A sibling name for a leftover that nothing uses yet.
QString freshSibling(const QString &folder, const QString &name, const char *kind)
{
    for (;;) {
        const QString path = folder + QLatin1Char('/') + leftoverPrefix(name, kind) + randomSuffix();
        if (!exists(path))
            return path;
    }
}

// The package a path names: the target of a symbolic link, else the path.
QString resolvedPackagePath(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

bool makeFolder(const QString &folder, const QString &name, QString *path, QString *error)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        *path = folder + QLatin1Char('/') + leftoverPrefix(name, "saving") + randomSuffix();
        if (::mkdir(encoded(*path).constData(), 0777) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    setError(error, QCoreApplication::translate("SafeSave", "Could not create a folder in “%1”: %2")
                        .arg(folder, systemError(errno)));
    return false;
}

bool moveEntry(const QString &from, const QString &to, std::optional<SwapStep> step, QString *error)
{
    if ((step && stepFails(*step)) || ::rename(encoded(from).constData(), encoded(to).constData()) != 0) {
        setError(error, QCoreApplication::translate("SafeSave", "Could not rename “%1” to “%2”: %3")
                            .arg(from, to, systemError(errno)));
        return false;
    }
    return true;
}

} // namespace

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    const auto fail = [&](const QString &reason) {
        file.cancelWriting();
        setError(error, QCoreApplication::translate("SafeSave", "Could not save “%1”: %2").arg(path, reason));
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(file.errorString());
    if (::fsync(file.handle()) != 0)
        return fail(systemError(errno));
    if (!file.commit()) {
        setError(error, QCoreApplication::translate("SafeSave", "Could not save “%1”: %2").arg(path, file.errorString()));
        return false;
    }
    return syncFolder(QFileInfo(path).absolutePath(), error);
}

bool writeNewFile(const QString &path, const QByteArray &bytes, QString *error)
{
    const QFileInfo target(path);
    const auto fail = [&](const QString &reason) {
        setError(error, QCoreApplication::translate("SafeSave", "Could not save “%1”: %2").arg(path, reason));
        return false;
    };
    QTemporaryFile file(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".saving-XXXXXX"));
    if (!file.open())
        return fail(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(file.errorString());
    if (::fsync(file.handle()) != 0)
        return fail(systemError(errno));
    const QByteArray from = encoded(file.fileName());
    const QByteArray to = encoded(target.absoluteFilePath());
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0) {
        // A file system without the no-replace rename still refuses to link
        // over an existing name.
        if (errno != EINVAL && errno != ENOSYS)
            return fail(systemError(errno));
        if (::link(from.constData(), to.constData()) != 0)
            return fail(systemError(errno));
    } else {
        file.setAutoRemove(false);
    }
    return syncFolder(target.absolutePath(), error);
}

bool writeFolder(const QString &path, const FolderWriter &writer, QString *error)
{
    const QString target = resolvedPackagePath(path);
    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();
    const QString name = targetInfo.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        setError(error, QCoreApplication::translate("SafeSave", "“%1” cannot be saved to.").arg(path));
        return false;
    }

    QString fresh;
    if (!makeFolder(folder, name, &fresh, error))
        return false;
    const auto discard = [&] {
        removeTree(fresh);
        return false;
    };
    QString writeError;
    if (!writer(fresh, &writeError)) {
        setError(error, writeError.isEmpty()
                            ? QCoreApplication::translate("SafeSave", "Could not write “%1”.").arg(path)
                            : writeError);
        return discard();
    }
    if (!syncTree(fresh, error))
        return discard();

    struct stat previous;
    const bool hadTarget = ::lstat(encoded(target).constData(), &previous) == 0;
    if (hadTarget && S_ISDIR(previous.st_mode))
        ::chmod(encoded(fresh).constData(), previous.st_mode & 07777);

    QString backup;
    if (hadTarget) {
        backup = freshSibling(folder, name, "backup");
        if (!moveEntry(target, backup, SwapStep::MoveTargetAside, error))
            return discard();
    }
    if (!moveEntry(fresh, target, SwapStep::MoveNewIntoPlace, error)) {
        if (hadTarget) {
            QString restoreError;
            if (!moveEntry(backup, target, std::nullopt, &restoreError) && error)
                *error += QLatin1Char('\n') + restoreError;
        }
        return discard();
    }
    // Until the folder is flushed the swap may not survive a crash; the backup
    // stays for recovery then.
    if (!syncFolder(folder, error))
        return false;
    if (hadTarget && (stepFails(SwapStep::RemoveBackup) || !removeTree(backup)))
        // The new package is in place; the stale backup is removed by the
        // next recovery of this path.
        qWarning("Could not remove the backup %s", qPrintable(backup));
    return true;
}

bool recoverFolder(const QString &path, QString *error)
{
    const QString target = resolvedPackagePath(path);
    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();
    const QString name = targetInfo.fileName();

    bool ok = true;
    QString newestBackup;
    qint64 newestTime = 0;
    QStringList backups;
    const QStringList siblings =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &sibling : siblings) {
        const QString siblingPath = folder + QLatin1Char('/') + sibling;
        if (isLeftoverOf(sibling, name, "saving")) {
            if (!removeTree(siblingPath)) {
                setError(error, QCoreApplication::translate("SafeSave", "Could not remove “%1”.").arg(siblingPath));
                ok = false;
            }
        } else if (isLeftoverOf(sibling, name, "backup")) {
            backups.append(siblingPath);
            const qint64 time = QFileInfo(siblingPath).lastModified().toMSecsSinceEpoch();
            if (newestBackup.isEmpty() || time > newestTime) {
                newestBackup = siblingPath;
                newestTime = time;
            }
        }
    }

    if (!exists(target) && !newestBackup.isEmpty()) {
        if (!moveEntry(newestBackup, target, std::nullopt, error) || !syncFolder(folder, error))
            return false;
        backups.removeOne(newestBackup);
    }
    for (const QString &backup : std::as_const(backups)) {
        if (!removeTree(backup)) {
            setError(error, QCoreApplication::translate("SafeSave", "Could not remove “%1”.").arg(backup));
            ok = false;
        }
    }
    return ok;
}

bool isLeftoverName(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.(saving|backup)-[A-Za-z0-9]{%1}$").arg(kSuffixLength));
    return pattern.match(fileName).hasMatch();
}

void setFailingStepForTesting(std::optional<SwapStep> step)
{
    failingStep.store(step ? int(*step) : -1);
}

} // namespace corvantis::SafeSave
