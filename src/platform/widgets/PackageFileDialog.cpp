#include "platform/widgets/PackageFileDialog.h"

#include "platform/BundleInfo.h"
#include "platform/widgets/PackageNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>

namespace corvantis {

namespace {

// Packages look like the documents they are, not like folders.
class PackageIconProvider : public QFileIconProvider
{
public:
    QIcon icon(const QFileInfo &info) const override
    {
        if (isPackageFolder(info.filePath()))
            return QFileIconProvider::icon(QAbstractFileIconProvider::File);
        return QFileIconProvider::icon(info);
    }
    using QFileIconProvider::icon;

    QString type(const QFileInfo &info) const override
    {
        if (isPackageFolder(info.filePath()))
            //: File dialogs: the kind of a mind map package in the list of files.
            return QCoreApplication::translate("DocumentScene", "Mind Map");
        return QFileIconProvider::type(info);
    }
};

// Opening lists folders only: packages and the plain folders around them.
// A plain file that only bears the extension is no mind map.
class FoldersOnly : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        return !files || files->isDir(files->index(row, 0, parent));
    }
};

// Where the next open starts: the folder of the package last chosen.
QString &lastFolder()
{
    static QString folder = QDir::homePath();
    return folder;
}

QString mindMapFilter()
{
    //: File type of mind maps in the file dialogs; %1 is the name pattern.
    return QCoreApplication::translate("DocumentScene", "Mind Maps (%1)")
        .arg(QStringLiteral("*.") + QLatin1String(kDocumentExtension));
}

} // namespace

PackageFileDialog::PackageFileDialog(Purpose purpose, QWidget *parent, const QString &suggestedName)
    : QFileDialog(parent), m_purpose(purpose)
{
    // The platform's own dialogs would enter a package instead of picking it.
    setOption(QFileDialog::DontUseNativeDialog);
    // The file system model reads icons on a thread of its own, which may
    // outlive the dialog briefly: one provider serves every dialog.
    static PackageIconProvider packageIcons;
    setIconProvider(&packageIcons);
    if (purpose == Purpose::open)
        setProxyModel(new FoldersOnly(this));
    // Queued: the dialog finishes entering the folder before it steps out.
    if (auto *files = findChild<QFileSystemModel *>())
        connect(files, &QFileSystemModel::rootPathChanged, this, &PackageFileDialog::stepOutOfPackage,
                Qt::QueuedConnection);

    const QString folder = mapFolder(parent);
    switch (purpose) {
    case Purpose::open:
        setDirectory(lastFolder());
        //: Title of the dialog that picks a mind map to open.
        setWindowTitle(QCoreApplication::translate("DocumentScene", "Open Mind Map"));
        setAcceptMode(QFileDialog::AcceptOpen);
        setFileMode(QFileDialog::ExistingFiles);
        setNameFilter(mindMapFilter());
        //: The button that opens the chosen mind map.
        setLabelText(QFileDialog::Accept, QCoreApplication::translate("DocumentScene", "Open"));
        break;
    case Purpose::save:
        setDirectory(folder.isEmpty() ? lastFolder() : folder);
        //: Title of the dialog that picks where a mind map is saved.
        setWindowTitle(QCoreApplication::translate("DocumentScene", "Save Mind Map"));
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setOption(QFileDialog::DontConfirmOverwrite);
        setNameFilter(mindMapFilter());
        selectFile(suggestedName);
        break;
    case Purpose::saveFile:
        setDirectory(folder.isEmpty() ? QDir::homePath() : folder);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        selectFile(suggestedName);
        break;
    }
    if (purpose != Purpose::saveFile) {
        if (auto *list = findChild<QListView *>(QStringLiteral("listView")))
            connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                    &PackageFileDialog::showPackagesInNameField);
    }
}

QString PackageFileDialog::mapFolder(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (!widget->windowFilePath().isEmpty())
            return QFileInfo(widget->windowFilePath()).absolutePath();
    }
    return QString();
}

// The dialog leaves folders out of its name field; a package is a document,
// so its name goes there, which also lets Open or Save take it.
void PackageFileDialog::showPackagesInNameField()
{
    auto *field = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!field)
        return;
    QStringList names;
    for (const QString &selected : selectedFiles()) {
        if (isPackageFolder(selected))
            names.append(QFileInfo(selected).fileName());
    }
    const QString text = names.size() == 1 ? names.first()
                                           : QLatin1Char('"') + names.join(QStringLiteral("\" \"")) + QLatin1Char('"');
    // Quietly: the dialog would select what the field names again, and it
    // mixes up the rows of the filtered list while doing so.
    const QSignalBlocker quiet(field);
    if (!names.isEmpty())
        field->setText(text);
}

void PackageFileDialog::stepOutOfPackage(const QString &folder)
{
    if (result() == QDialog::Accepted)
        return;
    const std::optional<QString> package = enclosingPackage(folder);
    if (!package)
        return;
    // Entering a package to open it is choosing it.
    if (m_purpose == Purpose::open && QFileInfo(folder).canonicalFilePath() == *package) {
        choose({QFileInfo(folder).absoluteFilePath()});
        return;
    }
    const QFileInfo info(*package);
    setDirectory(info.absolutePath());
    // A save offers the package's own name; an export keeps its name.
    if (m_purpose != Purpose::saveFile)
        selectFile(info.fileName());
}

void PackageFileDialog::accept()
{
    if (m_purpose == Purpose::open)
        acceptOpen();
    else if (m_purpose == Purpose::save)
        acceptSave();
    else
        QFileDialog::accept();
}

void PackageFileDialog::acceptOpen()
{
    QStringList packages;
    QString folder;
    for (const QString &selected : selectedFiles()) {
        const QFileInfo info(selected);
        if (isPackageFolder(selected))
            packages.append(info.absoluteFilePath());
        else if (info.isDir())
            folder = info.absoluteFilePath();
    }
    if (!packages.isEmpty())
        choose(packages);
    else if (!folder.isEmpty())
        setDirectory(folder);
}

void PackageFileDialog::acceptSave()
{
    const QString selected = selectedFiles().value(0);
    if (selected.isEmpty())
        return;
    const QFileInfo info(selected);
    if (info.isDir() && !isPackageFolder(selected) && !hasPackageExtension(selected)) {
        setDirectory(info.absoluteFilePath());
        return;
    }
    const QString path = withPackageExtension(info.absoluteFilePath());
    const QFileInfo target(path);
    if (target.exists() || target.isSymLink()) {
        if (!isPackageFolder(path)) {
            QMessageBox::warning(
                this, windowTitle(),
                //: Refused in the save dialog: a file, a plain folder or a link to one has the chosen name; %1 is it.
                QCoreApplication::translate("DocumentScene", "“%1” is not a mind map and cannot be replaced. "
                                                             "Choose another name.")
                    .arg(target.fileName()));
            return;
        }
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, windowTitle(),
            //: Asked before saving over an existing mind map; %1 is its file name.
            QCoreApplication::translate("DocumentScene", "“%1” already exists. Do you want to replace it?")
                .arg(target.fileName()),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes)
            return;
    }
    choose({path});
}

void PackageFileDialog::choose(const QStringList &paths)
{
    m_chosenPaths = paths;
    lastFolder() = QFileInfo(paths.first()).absolutePath();
    QDialog::accept();
}

} // namespace corvantis
