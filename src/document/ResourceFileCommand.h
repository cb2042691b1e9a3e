#pragma once

#include <QByteArray>
#include <QString>
#include <QUndoCommand>

#include <memory>

namespace corvantis {

class PackageFolder;

// The undo step of one image file added to or removed from a document's
// resources. Undo reverses the change; redo makes it again, under the same
// name and with the same bytes. Recorded after the change was made, so the
// first redo, which recording runs, does nothing.
class ResourceFileCommand : public QUndoCommand
{
public:
    enum class Change { added, removed };

    ResourceFileCommand(std::shared_ptr<PackageFolder> folder, Change change, QString name, QByteArray data);

    void undo() override;
    void redo() override;

private:
    void setPresent(bool present);

    std::shared_ptr<PackageFolder> m_folder;
    Change m_change;
    QString m_name;
    QByteArray m_data;
    bool m_recorded = false;
};

} // namespace corvantis
