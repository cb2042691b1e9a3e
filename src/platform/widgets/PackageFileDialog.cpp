#include "platform/widgets/PackageFileDialog.h"

#include "platform/BundleInfo.h"
#include "platform/widgets/PackageNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>

namespace corvantis {

namespace {

// Packages look like the documents they are, not like folders.
class PackageIconProvider : public QFileIconProvider
{
public:
    QIcon icon(const QFileInfo &info) const override
    {
        if (info.isDir() && hasPackageExtension(info.fileName()))
            return QFileIconProvider::icon(QAbstractFileIconProvider::File);
        return QFileIconProvider::icon(info);
    }
    using QFileIconProvider::icon;
};

// Where the next dialog starts: the folder of the package last chosen.
QString &lastFolder()
{
    static QString folder = QDir::homePath();
    return folder;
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
    setDirectory(lastFolder());
    if (purpose == Purpose::open) {
        //: Title of the dialog that picks a mind map to open.
        setWindowTitle(QCoreApplication::translate("DocumentScene", "Open Mind Map"));
        setAcceptMode(QFileDialog::AcceptOpen);
        setFileMode(QFileDialog::Directory);
        setOption(QFileDialog::ShowDirsOnly);
        //: The button that opens the chosen mind map.
        setLabelText(QFileDialog::Accept, QCoreApplication::translate("DocumentScene", "Open"));
    } else {
        //: Title of the dialog that picks where a mind map is saved.
        setWindowTitle(QCoreApplication::translate("DocumentScene", "Save Mind Map"));
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setOption(QFileDialog::DontConfirmOverwrite);
        //: File type of mind maps in the save dialog; %1 is the name pattern.
        setNameFilter(QCoreApplication::translate("DocumentScene", "Mind Maps (%1)")
                          .arg(QStringLiteral("*.") + QLatin1String(kDocumentExtension)));
        selectFile(suggestedName);
    }
    connect(this, &QFileDialog::directoryEntered, this, &PackageFileDialog::directoryWasEntered);
}

void PackageFileDialog::directoryWasEntered(const QString &path)
{
    if (!hasPackageExtension(path))
        return;
    const QFileInfo package(path);
    if (m_purpose == Purpose::open) {
        choose(package.absoluteFilePath());
        return;
    }
    // Saving into a package would nest one document in another: step back out
    // and offer the package's own name instead.
    setDirectory(package.absolutePath());
    selectFile(package.fileName());
}

void PackageFileDialog::accept()
{
    const QString selected = selectedFiles().value(0);
    if (selected.isEmpty())
        return;
    const QFileInfo info(selected);

    if (m_purpose == Purpose::open) {
        if (hasPackageExtension(selected) && info.isDir())
            choose(info.absoluteFilePath());
        else if (info.isDir())
            setDirectory(info.absoluteFilePath());
        return;
    }

    if (info.isDir() && !hasPackageExtension(selected)) {
        setDirectory(info.absoluteFilePath());
        return;
    }
    const QString path = withPackageExtension(info.absoluteFilePath());
    const QFileInfo target(path);
    if (target.exists()) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, windowTitle(),
            //: Asked before saving over an existing mind map; %1 is its file name.
            QCoreApplication::translate("DocumentScene", "“%1” already exists. Do you want to replace it?")
                .arg(target.fileName()),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes)
            return;
    }
    choose(path);
}

void PackageFileDialog::choose(const QString &path)
{
    m_chosenPath = path;
    lastFolder() = QFileInfo(path).absolutePath();
    QDialog::accept();
}

} // namespace corvantis
