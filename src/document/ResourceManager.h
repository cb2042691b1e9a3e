#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QUndoStack;

namespace corvantis {

class PackageFolder;

// The image files of one document: one regular file per image directly in
// the package's "Resources" folder, holding the bytes exactly as added, named
// by a fresh UUID text (or the name the folder picks when that is taken).
// Topics name their image by the stored name. The folder is shared by every
// copy of the document, so changes here are seen by all of them at once and
// are part of the next save.
//
// Names coming from a document are looked up only among the folder's own
// entries; a name that could reach outside it (empty, ".", "..", a path
// separator or NUL) is never opened.
class ResourceManager
{
public:
    // Over the given folder; without one, nothing is ever stored or read.
    explicit ResourceManager(std::shared_ptr<PackageFolder> folder = nullptr);

    const std::shared_ptr<PackageFolder> &folder() const { return m_folder; }

    // Stores the bytes as a new file and gives its name, or nothing when
    // nothing was stored. Given an undo stack, records a step whose undo
    // removes the file and whose redo puts it back under the same name.
    std::optional<QString> addResource(const QByteArray &data, QUndoStack *undo = nullptr);

    // Removes the named file. Given an undo stack, records a step whose undo
    // puts the file back with its bytes. A name that is not there (or no
    // name) changes nothing and records nothing.
    void removeResource(const std::optional<QString> &name, QUndoStack *undo = nullptr);

    // The bytes of the named file, or nothing.
    std::optional<QByteArray> resourceData(const QString &name) const;

    // Puts a removed file back under exactly its old name, so the topics that
    // name it find it again. A file that has taken that name meanwhile is
    // left as it is. Records no undo step.
    void restoreResource(const QString &name, const QByteArray &data);

private:
    std::shared_ptr<PackageFolder> m_folder;
};

} // namespace corvantis
