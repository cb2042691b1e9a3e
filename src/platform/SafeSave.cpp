#include "platform/SafeSave.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvantis::SafeSave {

namespace {

std::atomic<int> failingStep{-1};
std::function<void(SwapStep)> pauseBeforeStep;

// Whether the test hooks make this step fail; first lets a test pause there.
bool stepFails(SwapStep step)
{
    if (pauseBeforeStep)
        pauseBeforeStep(step);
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

// How a path inside a new package is shown: by its place in the package,
// never by the hidden folder it is written in; that folder itself by the
// package's name.
struct ShownNames
{
    QString folder;
    QString packageName;

    QString operator()(const QString &path) const
    {
        if (path == folder)
            return packageName;
        if (path.startsWith(folder + QLatin1Char('/')))
            return path.mid(folder.size() + 1);
        return path;
    }
};

QString failedOn(const QString &shownName, int code)
{
    return shownName + QLatin1String(": ") + systemError(code);
}

bool sameEntry(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool exists(const QString &path)
{
    struct stat info;
    return ::lstat(encoded(path).constData(), &info) == 0;
}

// Flushes the whole file system that holds `entry`: the way to make durable
// what no single flush may reach (a folder or file this user may not read).
bool syncFileSystemOf(const QString &entry)
{
    const int fd = ::open(encoded(entry).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::syncfs(fd) == 0;
    ::close(fd);
    return synced;
}

// Flushes a folder's list of names. Some file systems cannot flush a folder
// and say so with EINVAL; that is no failure of ours. A folder this user may
// write to but not read (mode 333) cannot be opened to be flushed: given an
// entry of it that can be, the file system holding both is flushed instead.
bool syncFolder(const QString &path, QString *error, const QString &readableEntry = QString())
{
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES && !readableEntry.isEmpty() && syncFileSystemOf(readableEntry))
        return true;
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
bool listTree(const QString &path, const ShownNames &shown, TreeEntries &entries, QString *error)
{
    DIR *dir = ::opendir(encoded(path).constData());
    if (!dir) {
        setError(error, failedOn(shown(path), errno));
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
            setError(error, failedOn(shown(child), errno));
            ok = false;
        } else if (S_ISDIR(info.st_mode)) {
            ok = listTree(child, shown, entries, error);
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
bool flushFile(const QString &path, const QString &shownName, Flush flush, QString *error)
{
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    const bool flushed = fd >= 0 && flush(fd);
    const int code = errno;
    if (fd >= 0)
        ::close(fd);
    if (!flushed)
        setError(error, failedOn(shownName, code));
    return flushed;
}

// Makes a new package durable. Every file flush waits for the disk, so only
// the files this save wrote get one, and writing them out is started for all
// of them first so that the disk works on them together rather than one
// after another. A linked file's data was already on disk under the previous
// package: whatever of it is still only in memory is written out before the
// flushes, and the folder flushes make its new name durable.
bool syncTree(const QString &path, const ShownNames &shown, QString *error)
{
    TreeEntries entries;
    if (!listTree(path, shown, entries, error))
        return false;
    // Only a head start: the flushes below report any failure.
    for (const QString &file : std::as_const(entries.writtenFiles)) {
        flushFile(file, QString(), [](int fd) { return ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE) == 0; },
                  nullptr);
    }
    const auto writeOut = [](int fd) {
        const unsigned flags = SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
        if (::sync_file_range(fd, 0, 0, flags) == 0)
            return true;
        // Where writing out a range is not supported, a full flush does it.
        // A failed write-out is reported: a flush after it would not see it.
        return (errno == EINVAL || errno == ENOSYS) && ::fsync(fd) == 0;
    };
    // A linked file this user may not read (an image of mode 000) cannot be
    // written out on its own: flushing its file system does it.
    bool fileSystemFlushed = false;
    for (const QString &file : std::as_const(entries.linkedFiles)) {
        if (flushFile(file, shown(file), writeOut, error))
            continue;
        if (errno != EACCES || !(fileSystemFlushed || (fileSystemFlushed = syncFileSystemOf(path))))
            return false;
    }
    for (const QString &file : std::as_const(entries.writtenFiles)) {
        if (!flushFile(file, shown(file), [](int fd) { return ::fsync(fd) == 0; }, error))
            return false;
    }
    for (const QString &folder : std::as_const(entries.folders)) {
        if (!syncFolder(folder, nullptr)) {
            setError(error, failedOn(shown(folder), errno));
            return false;
        }
    }
    return true;
}

// Deep enough for any package; a deeper tree is left in place.
constexpr int kMaxRemovalDepth = 256;

// Whether the open folder is still the one at `path`: a folder that was
// renamed while it was being emptied (into place as a package, say) must not
// lose another entry.
bool stillAt(int folderFd, const QByteArray &path)
{
    struct stat open;
    struct stat named;
    return ::fstat(folderFd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && sameEntry(open, named);
}

// Removes everything in the open folder at `path` by its names on disk,
// whatever their encoding (a name that is no valid text must not keep a
// backup alive). Symbolic links are removed, never followed. A folder the
// owner may not write to (a package of mode 555 and so its backups) is made
// writable first. Keeps going past an entry it cannot remove, but stops as
// soon as the folder is no longer the one at `path`; false when anything is
// left.
bool removeContents(int folderFd, const QByteArray &path, int depth)
{
    if (struct stat info; ::fstat(folderFd, &info) == 0 && (info.st_mode & S_IRWXU) != S_IRWXU)
        ::fchmod(folderFd, (info.st_mode & 07777) | S_IRWXU);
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
        if (stepFails(SwapStep::RemoveEntry) || !stillAt(::dirfd(dir), path)) {
            ok = false;
            break;
        }
        if (::unlinkat(::dirfd(dir), name, 0) == 0)
            continue;
        if ((errno != EISDIR && errno != EPERM) || depth >= kMaxRemovalDepth) {
            ok = false;
            continue;
        }
        const int child = ::openat(::dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const bool emptied = child >= 0 && removeContents(child, path + '/' + name, depth + 1);
        ok = emptied && stillAt(::dirfd(dir), path) && ::unlinkat(::dirfd(dir), name, AT_REMOVEDIR) == 0 && ok;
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
    return fd >= 0 && removeContents(fd, name, 0) && ::rmdir(name.constData()) == 0;
}

// How long a save waits for another one of the same package to end.
constexpr int kSaveLockPatienceMs = 10000;
constexpr int kLockPollMs = 10;

// An advisory lock on ".<name>.lock" beside a package. A save holds it for
// its whole run, and the recovery of leftovers takes it before touching
// anything, so that no process removes what a save in another one is still
// writing, nor puts a backup back in the middle of a swap. The holder removes
// the file before letting go; whoever locked the removed file meanwhile tries
// again on the file now at the name.
class PackageLock
{
public:
    enum class Outcome { Taken, Busy, Failed };

    PackageLock(const QString &folder, const QString &name)
        : m_path(encoded(folder + QLatin1Char('/') + QLatin1Char('.') + name + QLatin1String(".lock")))
    {
    }
    PackageLock(const PackageLock &) = delete;
    PackageLock &operator=(const PackageLock &) = delete;
    ~PackageLock()
    {
        if (m_fd < 0)
            return;
        ::unlink(m_path.constData());
        ::close(m_fd);
    }

    // Waits for a lock held elsewhere as `waiting` says. On failure errno
    // says why.
    Outcome take(LockWaiting waiting)
    {
        const QDeadlineTimer deadline(waiting == LockWaiting::None ? 0 : kSaveLockPatienceMs);
        for (;;) {
            const int fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd < 0)
                return Outcome::Failed;
            const Outcome outcome = lock(fd, deadline, waiting);
            if (outcome != Outcome::Taken) {
                const int code = errno;
                ::close(fd);
                errno = code;
                return outcome;
            }
            struct stat held;
            struct stat named;
            if (::fstat(fd, &held) == 0 && ::lstat(m_path.constData(), &named) == 0 && sameEntry(held, named)) {
                m_fd = fd;
                return Outcome::Taken;
            }
            ::close(fd);
        }
    }

private:
    static Outcome lock(int fd, const QDeadlineTimer &deadline, LockWaiting waiting)
    {
        for (;;) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
                return Outcome::Taken;
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK)
                return Outcome::Failed;
            if (deadline.hasExpired())
                return Outcome::Busy;
            pause(waiting);
        }
    }

    // Lets a moment pass; a responsive wait goes on painting and running
    // timers meanwhile, holding back only the user's input.
    static void pause(LockWaiting waiting)
    {
        if (waiting != LockWaiting::Responsive || !QCoreApplication::instance()) {
            QThread::msleep(kLockPollMs);
            return;
        }
        QEventLoop loop;
        QTimer::singleShot(kLockPollMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    QByteArray m_path;
    int m_fd = -1;
};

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

// The package a path names: the final target of a symbolic link (or a chain
// of them), else the path; nothing for a link that leads to no folder (a
// dangling link, a loop, a file), which must not be saved through.
std::optional<QString> resolvedPackagePath(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QFileInfo target(info.canonicalFilePath());
    if (target.filePath().isEmpty() || !target.isDir())
        return std::nullopt;
    return target.absoluteFilePath();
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

// Renames; on failure, `error` is `failure` with the system's reason.
bool moveEntry(const QString &from, const QString &to, std::optional<SwapStep> step, const QString &failure,
               QString *error)
{
    if ((step && stepFails(*step)) || ::rename(encoded(from).constData(), encoded(to).constData()) != 0) {
        setError(error, failure.arg(systemError(errno)));
        return false;
    }
    return true;
}

// Cleans what an interrupted save left beside the package at `target`
// (resolved), whose lock is held.
bool recoverHeld(const QString &target, QString *error)
{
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
        //: Opening a mind map whose interrupted save left only its previous version; %1 is the reason.
        const QString failure = QCoreApplication::translate("SafeSave", "Could not put the previous version back: %1");
        if (!moveEntry(newestBackup, target, std::nullopt, failure, error) || !syncFolder(folder, error, target))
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
    return syncFolder(QFileInfo(path).absolutePath(), error, path);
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
    return syncFolder(target.absolutePath(), error, target.absoluteFilePath());
}

bool writeFolder(const QString &path, const FolderWriter &writer, QString *error, FolderSave *terms)
{
    FolderSave defaultTerms;
    FolderSave &save = terms ? *terms : defaultTerms;
    save.lockWasBusy = false;
    save.changedElsewhere = false;
    save.written.reset();
    const std::optional<QString> resolved = resolvedPackagePath(path);
    const QFileInfo targetInfo(resolved.value_or(QString()));
    const QString target = targetInfo.absoluteFilePath();
    const QString folder = targetInfo.absolutePath();
    const QString name = targetInfo.fileName();
    if (!resolved || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        setError(error, QCoreApplication::translate("SafeSave", "“%1” cannot be saved to.").arg(path));
        return false;
    }

    PackageLock lock(folder, name);
    switch (lock.take(save.waiting)) {
    case PackageLock::Outcome::Taken:
        break;
    case PackageLock::Outcome::Busy:
        save.lockWasBusy = true;
        //: Saving a mind map that another program is saving at the same time; %1 is its file name.
        setError(error, QCoreApplication::translate("SafeSave", "“%1” is being saved by another program.").arg(name));
        return false;
    case PackageLock::Outcome::Failed:
        //: Saving a mind map in a folder where no file can be made; %1 is the folder, %2 the reason.
        setError(error, QCoreApplication::translate("SafeSave", "Could not create a file in “%1”: %2")
                            .arg(folder, systemError(errno)));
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
    if (!syncTree(fresh, ShownNames{fresh, name}, error))
        return discard();

    struct stat written;
    if (::lstat(encoded(fresh).constData(), &written) != 0) {
        setError(error, failedOn(name, errno));
        return discard();
    }
    struct stat previous;
    const bool hadTarget = ::lstat(encoded(target).constData(), &previous) == 0;
    if (hadTarget && save.expected && stampFolder(target) != save.expected) {
        save.changedElsewhere = true;
        //: Saving a mind map that another program changed since this window read or saved it; %1 is its file name.
        setError(error, QCoreApplication::translate("SafeSave", "“%1” was changed by another program.").arg(name));
        return discard();
    }
    if (hadTarget && S_ISDIR(previous.st_mode))
        ::chmod(encoded(fresh).constData(), previous.st_mode & 07777);

    QString backup;
    if (hadTarget) {
        backup = freshSibling(folder, name, "backup");
        //: Saving failed while setting the previous version of a mind map aside; %1 is the reason.
        const QString failure = QCoreApplication::translate("SafeSave", "Could not set the previous version aside: %1");
        if (!moveEntry(target, backup, SwapStep::MoveTargetAside, failure, error))
            return discard();
    }
    //: Saving failed while putting the new version of a mind map in place; %1 is the reason.
    const QString failure = QCoreApplication::translate("SafeSave", "Could not put the new version in place: %1");
    if (!moveEntry(fresh, target, SwapStep::MoveNewIntoPlace, failure, error)) {
        if (hadTarget) {
            QString restoreError;
            //: Saving failed and the previous version of a mind map could not be put back either; %1 is the reason.
            const QString restoreFailure =
                QCoreApplication::translate("SafeSave", "Could not put the previous version back: %1");
            if (!moveEntry(backup, target, std::nullopt, restoreFailure, &restoreError) && error)
                *error += QLatin1Char('\n') + restoreError;
        }
        return discard();
    }
    save.written = stampFolder(target);
    // Until the folder is flushed the swap may not survive a crash; the backup
    // stays for recovery then.
    if (!syncFolder(folder, error, target))
        return false;
    if (!hadTarget)
        return true;
    // The backup goes only while the package at the name is the one written
    // here: it may be all that is left of the document otherwise.
    const auto stillOurs = [&] {
        struct stat inPlace;
        return ::lstat(encoded(target).constData(), &inPlace) == 0 && sameEntry(inPlace, written);
    };
    if (stepFails(SwapStep::RemoveBackup) || !stillOurs() || !removeTree(backup))
        // The new package is in place; the stale backup is removed by the
        // next recovery of this path.
        qWarning("Could not remove the backup %s", qPrintable(backup));
    return true;
}

bool recoverFolder(const QString &path, QString *error)
{
    // Nothing is recovered through a link that leads nowhere.
    const std::optional<QString> resolved = resolvedPackagePath(path);
    if (!resolved)
        return true;
    const QFileInfo targetInfo(*resolved);
    const QString folder = targetInfo.absolutePath();

    // Never waits: a save going on elsewhere holds what is beside the package.
    PackageLock lock(folder, targetInfo.fileName());
    switch (lock.take(LockWaiting::None)) {
    case PackageLock::Outcome::Taken:
        break;
    case PackageLock::Outcome::Busy:
        return true;
    case PackageLock::Outcome::Failed:
        setError(error, QCoreApplication::translate("SafeSave", "Could not create a file in “%1”: %2")
                            .arg(folder, systemError(errno)));
        return false;
    }
    return recoverHeld(*resolved, error);
}

std::optional<FolderStamp> readFolder(const QString &path, const std::function<void()> &reader, LockWaiting waiting)
{
    const std::optional<QString> resolved = resolvedPackagePath(path);
    const auto stampAndRead = [&] {
        std::optional<FolderStamp> stamp = stampFolder(resolved.value_or(path));
        reader();
        return stamp;
    };
    if (resolved) {
        const QFileInfo targetInfo(*resolved);
        PackageLock lock(targetInfo.absolutePath(), targetInfo.fileName());
        if (lock.take(waiting) == PackageLock::Outcome::Taken) {
            // Leftovers that cannot be removed do not keep the package from
            // being read.
            if (QString error; !recoverHeld(*resolved, &error))
                qWarning("%s", qPrintable(error));
            return stampAndRead();
        }
    }
    return stampAndRead();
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

void setPauseForTesting(std::function<void(SwapStep)> pause)
{
    pauseBeforeStep = std::move(pause);
}

} // namespace corvantis::SafeSave
