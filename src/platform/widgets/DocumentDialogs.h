#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace corvantis {

// What to do with a document's unsaved changes when its window closes.
enum class UnsavedChangesChoice { save, discard, cancel };

// What to do with a package that another program changed since the window
// last read or saved it, when the window saves into it.
enum class ChangedPackageChoice { replace, saveAs, cancel };

// The questions the document scene asks the user, as replaceable functions so
// that the scene can run without anyone to answer (tests give scripted
// answers). standard() asks with the program's dialogs.
struct DocumentDialogs
{
    // The packages to open, none when the user cancels.
    std::function<QStringList(QWidget *parent)> chooseOpenPaths;
    // Where to save a package, suggested under a name; nothing when cancelled.
    std::function<std::optional<QString>(QWidget *parent, const QString &suggestedName)> chooseSavePath;
    // Asked when a document that was never saved has changes.
    std::function<UnsavedChangesChoice(QWidget *parent, const QString &documentName)> askAboutUnsavedChanges;
    // Asked when a document could not be saved as its window closes: true
    // closes it anyway, losing the changes.
    std::function<bool(QWidget *parent, const QString &documentName, const QString &reason)> confirmCloseAfterFailedSave;
    // Asked when the package a document saves into, named by its file name,
    // was changed by another program.
    std::function<ChangedPackageChoice(QWidget *parent, const QString &fileName)> askAboutChangedPackage;
    // Tells of a failure: a short message and the reason.
    std::function<void(QWidget *parent, const QString &message, const QString &reason)> showError;

    static DocumentDialogs standard();
};

} // namespace corvantis
