#include "document/ResourceFileCommand.h"

#include "document/ResourceManager.h"

namespace corvantis {

ResourceFileCommand::ResourceFileCommand(std::shared_ptr<PackageFolder> folder, Change change, QString name,
                                         QByteArray data)
    : m_folder(std::move(folder)), m_change(change), m_name(std::move(name)), m_data(std::move(data))
{
}

void ResourceFileCommand::undo()
{
    setPresent(m_change == Change::removed);
}

void ResourceFileCommand::redo()
{
    if (!m_recorded) {
        m_recorded = true;
        return;
    }
    setPresent(m_change == Change::added);
}

void ResourceFileCommand::setPresent(bool present)
{
    // A manager is only a view on its folder; the step works on the folder
    // itself so that it never outlives what it changes.
    ResourceManager manager(m_folder);
    if (present)
        manager.restoreResource(m_name, m_data);
    else
        manager.removeResource(m_name);
}

} // namespace corvantis
