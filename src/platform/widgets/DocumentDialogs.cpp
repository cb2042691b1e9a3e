#include "platform/widgets/DocumentDialogs.h"

#include "platform/widgets/PackageFileDialog.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace corvantis {

namespace {

QStringList choosePaths(PackageFileDialog::Purpose purpose, QWidget *parent, const QString &suggestedName)
{
    PackageFileDialog dialog(purpose, parent, suggestedName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.chosenPaths();
}

UnsavedChangesChoice askAboutUnsavedChangesDialog(QWidget *parent, const QString &documentName)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    //: Asked when a mind map that was never saved is closed with changes; %1 is its name.
    box.setText(QCoreApplication::translate("DocumentScene", "Do you want to save the changes made to “%1”?")
                    .arg(documentName));
    //: Below the question whether to save a mind map that was never saved.
    box.setInformativeText(QCoreApplication::translate("DocumentScene", "Your changes will be lost if you don’t save them."));
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedChangesChoice::save;
    case QMessageBox::Discard:
        return UnsavedChangesChoice::discard;
    default:
        return UnsavedChangesChoice::cancel;
    }
}

bool confirmCloseAfterFailedSaveDialog(QWidget *parent, const QString &documentName, const QString &reason)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Critical);
    //: Shown when a mind map could not be saved as its window closes; %1 is its name.
    box.setText(QCoreApplication::translate("DocumentScene", "“%1” could not be saved. Close it anyway and lose the changes?")
                    .arg(documentName));
    box.setInformativeText(reason);
    box.setStandardButtons(QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Discard;
}

ChangedPackageChoice askAboutChangedPackageDialog(QWidget *parent, const QString &fileName)
{
    QMessageBox box(parent);
    // Only the window saving waits for the answer.
    box.setWindowModality(Qt::WindowModal);
    box.setIcon(QMessageBox::Warning);
    //: Asked when saving a mind map whose file another program changed since; %1 is its file name.
    box.setText(QCoreApplication::translate("DocumentScene", "“%1” was changed by another program.").arg(fileName));
    //: Below the question about a mind map that another program changed.
    box.setInformativeText(QCoreApplication::translate("DocumentScene", "Replace it with this window’s version, losing "
                                                                        "the other program’s changes, or save this "
                                                                        "version as a new file?"));
    //: Button: saves over a mind map that another program changed.
    QPushButton *replace = box.addButton(QCoreApplication::translate("DocumentScene", "Replace"), QMessageBox::DestructiveRole);
    //: Button: saves a mind map that another program changed under another name instead.
    QPushButton *saveAs = box.addButton(QCoreApplication::translate("DocumentScene", "Save As…"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(saveAs);
    box.exec();
    if (box.clickedButton() == replace)
        return ChangedPackageChoice::replace;
    if (box.clickedButton() == saveAs)
        return ChangedPackageChoice::saveAs;
    return ChangedPackageChoice::cancel;
}

void showErrorDialog(QWidget *parent, const QString &message, const QString &reason)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Critical);
    box.setText(message);
    box.setInformativeText(reason);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

} // namespace

DocumentDialogs DocumentDialogs::standard()
{
    DocumentDialogs dialogs;
    dialogs.chooseOpenPaths = [](QWidget *parent) {
        return choosePaths(PackageFileDialog::Purpose::open, parent, QString());
    };
    dialogs.chooseSavePath = [](QWidget *parent, const QString &suggestedName) -> std::optional<QString> {
        const QStringList chosen = choosePaths(PackageFileDialog::Purpose::save, parent, suggestedName);
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen.first();
    };
    dialogs.askAboutUnsavedChanges = askAboutUnsavedChangesDialog;
    dialogs.confirmCloseAfterFailedSave = confirmCloseAfterFailedSaveDialog;
    dialogs.askAboutChangedPackage = askAboutChangedPackageDialog;
    dialogs.showError = showErrorDialog;
    return dialogs;
}

} // namespace corvantis
