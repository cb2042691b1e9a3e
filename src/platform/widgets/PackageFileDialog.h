#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

namespace corvantis {

// The program's one file dialog, aware that a document package, a folder
// whose name ends in the document extension, is one document. Packages show
// as single items with a file's icon, next to the plain folders; no way into
// the dialog leads inside a package: the dialog steps back out to the
// package's folder and picks the package instead. A symbolic link counts as
// a package only when its final target is a package folder.
//
// - open: "Mind Maps (*.corvantis)"; one package or several are chosen with
//   Open or a double-click, plain folders are browsed. Starts in the folder
//   of the package last chosen.
// - save: where to save a package; a typed name gets the extension, an
//   existing package is replaced only after asking, and anything else of
//   that name is refused. Starts in the map's folder.
// - saveFile: a plain file (an export, a picture); the caller adds the title,
//   the name filter and the suffix. Starts in the map's folder, or the home
//   folder for a map never saved.
class PackageFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    enum class Purpose { open, save, saveFile };

    PackageFileDialog(Purpose purpose, QWidget *parent = nullptr, const QString &suggestedName = QString());

    // The packages chosen once the dialog was accepted (save: the one path);
    // empty otherwise.
    const QStringList &chosenPaths() const { return m_chosenPaths; }
    QString chosenPath() const { return m_chosenPaths.value(0); }

    void accept() override;

    // The folder of the map that the window of `widget` shows, or an empty
    // text when it was never saved. A window names its map by its file path.
    static QString mapFolder(const QWidget *widget);

private:
    void acceptOpen();
    void acceptSave();
    void showPackagesInNameField();
    void stepOutOfPackage(const QString &folder);
    void choose(const QStringList &paths);

    const Purpose m_purpose;
    QStringList m_chosenPaths;
};

} // namespace corvantis
