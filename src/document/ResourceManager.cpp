/*
 * Keeps image files as entries of a shared package folder, with optional undo. Adding and removing
 * change the folder first and push a step only afterwards, since pushing runs the step's first
 * redo, which does nothing. Later undo and redo come back through restoreResource and
 * removeResource without a stack, so replaying a step records no further one.
 */
#include "document/ResourceManager.h"

#include "document/PackageFolder.h"
#include "document/ResourceFileCommand.h"
#include "model/Uuid.h"

#include <QUndoStack>

namespace corvantis {

ResourceManager::ResourceManager(std::shared_ptr<PackageFolder> folder) : m_folder(std::move(folder)) {}

std::optional<QString> ResourceManager::addResource(const QByteArray &data, QUndoStack *undo)
{
    if (!m_folder)
        return std::nullopt;
    const std::optional<QString> name = m_folder->add(makeUuidText(), PackageFile(data));
    // Nothing stored, nothing to undo: an empty step would only confuse.
    if (name && undo)
        undo->push(new ResourceFileCommand(m_folder, ResourceFileCommand::Change::added, *name, data));
    return name;
}

void ResourceManager::removeResource(const std::optional<QString> &name, QUndoStack *undo)
{
    if (!name || !m_folder || !isSafeEntryName(*name))
        return;
    const PackageFile *file = m_folder->file(*name);
    if (!file)
        return;
    // A file that can no longer be read stays: removing it could not be undone.
    const std::optional<QByteArray> data = file->read();
    if (!data)
        return;
    // Removing the entry ends the life of what `file` points to, so the bytes the undo step needs
    // are read before this.
    m_folder->remove(*name);
    if (undo)
        undo->push(new ResourceFileCommand(m_folder, ResourceFileCommand::Change::removed, *name, *data));
}

std::optional<QByteArray> ResourceManager::resourceData(const QString &name) const
{
    if (!m_folder || !isSafeEntryName(name))
        return std::nullopt;
    const PackageFile *file = m_folder->file(name);
    if (!file)
        return std::nullopt;
    return file->read();
}

void ResourceManager::restoreResource(const QString &name, const QByteArray &data)
{
    // A folder under this name blocks the restore just as a file does.
    if (!m_folder || m_folder->find(name))
        return;
    m_folder->insert(name, PackageFile(data));
}

} // namespace corvantis
