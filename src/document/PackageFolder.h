#pragma once

#include "platform/SafeSave.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <variant>

namespace corvantis {

// Bounds on what reading a package takes in, so that a hostile or damaged
// package gets an error instead of exhausting memory, disk or the stack.
struct PackageLimits
{
    qint64 maxFileSize = qint64(512) * 1024 * 1024;
    qint64 maxTotalSize = qint64(4) * 1024 * 1024 * 1024;
    int maxEntries = 100000;
    int maxDepth = 16;
};

// Whether a name may be an entry's: not empty, not "." or "..", and free of
// "/", "\" and NUL, so that it always names one entry inside its folder.
bool isSafeEntryName(const QString &name);

// A regular file of a package: bytes held in memory, or a file on disk that
// is read only when asked for (images stay on disk until needed). A file on
// disk is held open where it can be, so that it stays readable when its
// package is moved or renamed, or another program removes its name; else
// it is known by its path only.
class PackageFile
{
public:
    PackageFile() = default;
    explicit PackageFile(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    static PackageFile onDisk(const QString &path, qint64 size);
    // The file open as `descriptor` (which it takes over), found at `path`.
    static PackageFile opened(int descriptor, const QString &path, qint64 size);

    bool isOnDisk() const { return !m_sourcePath.isEmpty(); }
    // The open file, or -1 for one known by its path or held in memory.
    int descriptor() const;
    const QString &sourcePath() const { return m_sourcePath; }
    qint64 size() const { return isOnDisk() ? m_size : m_bytes.size(); }

    // The held bytes, or those of the file on disk as it is now. Fails when
    // that file is gone, is no longer a regular file or has grown too large.
    std::optional<QByteArray> read(QString *error = nullptr) const;

private:
    struct OpenFile;

    QByteArray m_bytes;
    QString m_sourcePath;
    qint64 m_size = 0;
    // Shared by the copies of the entry, closed with the last one.
    std::shared_ptr<const OpenFile> m_open;
};

// A folder of a package as a tree of named entries. Child folders are shared
// objects: copies of a folder share them, so a change made through one copy
// (an image added to "Resources") is seen through every other.
class PackageFolder
{
public:
    using Entry = std::variant<PackageFile, std::shared_ptr<PackageFolder>>;

    // Reads the folder at `path`. Files stay on disk until read. Symbolic
    // links and other special files inside are left out, never followed or
    // opened, and so are entries whose names are not safe. Fails with an
    // error when `path` is no folder or the package exceeds `limits`.
    static std::optional<PackageFolder> read(const QString &path, QString *error = nullptr,
                                             const PackageLimits &limits = {});

    // Saves the tree as the folder at `path`, replacing what is there only
    // once the whole new package is on disk. Files still on disk are linked
    // (or copied) into the new package instead of being read. A file whose
    // data is gone or cannot be read is left out and the rest saved: each
    // one left out is named in `leftOut` with the reason, its entry kept as
    // it was. On success every file written, here and in shared child
    // folders, refers to (and holds open) its file in the saved package, so
    // later saves need no earlier package.
    bool write(const QString &path, QString *error = nullptr, SafeSave::FolderSave *terms = nullptr,
               QStringList *leftOut = nullptr);

    const std::map<QString, Entry> &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }
    const Entry *find(const QString &name) const;
    // The named regular file, or null when absent or a folder.
    const PackageFile *file(const QString &name) const;
    // The named folder, or null when absent or a file.
    std::shared_ptr<PackageFolder> folder(const QString &name) const;

    // Sets the entry under `name`, replacing any. Refuses an unsafe name or
    // a null folder.
    bool insert(const QString &name, Entry entry, QString *error = nullptr);
    // Adds the entry under `preferredName`, or under "<preferredName> 2",
    // "<preferredName> 3", ... when that is taken; gives the name used, or
    // nothing when the name is unsafe.
    std::optional<QString> add(const QString &preferredName, Entry entry);
    bool remove(const QString &name);

private:
    std::map<QString, Entry> m_entries;
};

} // namespace corvantis
