#pragma once

#include "document/Document.h"
#include "document/DocumentModel.h"
#include "platform/SafeSave.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace corvantis {

// One open document: its model, the package it is kept in (none for an
// untitled document), whether it has unsaved changes (the undo stack is away
// from its clean state), and the automatic save of a document that has a
// package, a few quiet seconds after each change. An untitled document is
// never saved automatically: it is written only where the user chooses. A
// package that another program changed on disk since this session last
// read or wrote it is never replaced by a save into it, only by a save as.
class DocumentSession : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultAutosaveDelay = 3000;

    // An untitled document when `filePath` is empty. `seenOnDisk` is the
    // package as the document was read from it.
    DocumentSession(Document document, const QString &filePath,
                    std::optional<SafeSave::FolderStamp> seenOnDisk = std::nullopt, QObject *parent = nullptr);
    ~DocumentSession() override;

    DocumentModel *model() { return &m_model; }
    const DocumentModel *model() const { return &m_model; }

    const QString &filePath() const { return m_filePath; }
    bool isUntitled() const { return m_filePath.isEmpty(); }
    bool isModified() const;

    // The package's name without the extension, or the untitled name.
    QString displayName() const;
    void setUntitledName(const QString &name) { m_untitledName = name; }

    // Writes the document into its package. Fails for an untitled document,
    // and leaves a package that another program changed since as it is
    // (`terms->changedElsewhere` tells); no automatic save follows then
    // until a save goes through. `terms` say how to meet another program's
    // save of the package.
    bool save(QString *error = nullptr, SafeSave::FolderSave *terms = nullptr);
    // Writes the document into the package at `path`, replacing whatever
    // package is there, which then becomes the document's package.
    bool saveAs(const QString &path, QString *error = nullptr, SafeSave::FolderSave *terms = nullptr);

    // Milliseconds of quiet after a change before the automatic save.
    void setAutosaveDelay(int milliseconds) { m_autosave.setInterval(milliseconds); }
    bool isAutosavePending() const { return m_autosave.isActive(); }

signals:
    void modifiedChanged(bool modified);
    void filePathChanged(const QString &filePath);
    // A save went through without the named resources (each with the
    // reason): their files are gone or cannot be read. Told once for as long
    // as the same ones are missing.
    void savedWithout(const QStringList &leftOut);
    // An automatic save failed; nothing was written. (One that finds
    // another program saving the package never waits for it: it tries again
    // after the next quiet pause.)
    void autosaveFailed(const QString &reason);
    // An automatic save found the package changed by another program and
    // replaced nothing; no automatic save follows until a save goes through.
    void autosaveStopped();

private:
    bool write(const QString &path, QString *error, SafeSave::FolderSave &terms);
    void changed();
    void autosave();

    DocumentModel m_model;
    QUndoStack *const m_undoStack;
    QString m_filePath;
    QString m_untitledName;
    // The package as this session last read or wrote it.
    std::optional<SafeSave::FolderStamp> m_seenOnDisk;
    QStringList m_toldLeftOut;
    QTimer m_autosave;
    bool m_autosaveStopped = false;
};

} // namespace corvantis
