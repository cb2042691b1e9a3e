#pragma once

#include <QFileDialog>
#include <QString>

namespace corvantis {

// A file dialog in which a document package, a folder whose name ends in the
// document extension, is one document: packages show with a file's icon,
// choosing one (or double-clicking it) picks it instead of entering it, and
// plain folders are only browsed. Saving adds the extension to a typed name
// and asks before replacing an existing package.
class PackageFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    enum class Purpose { open, save };

    PackageFileDialog(Purpose purpose, QWidget *parent = nullptr, const QString &suggestedName = QString());

    // The package chosen once the dialog was accepted; empty otherwise.
    QString chosenPath() const { return m_chosenPath; }

    void accept() override;

private:
    void directoryWasEntered(const QString &path);
    void choose(const QString &path);

    const Purpose m_purpose;
    QString m_chosenPath;
};

} // namespace corvantis
