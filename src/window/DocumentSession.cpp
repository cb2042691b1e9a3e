/*
 * Ties a document model to its package on disk. The undo stack's clean state tells whether there
 * are unsaved changes, and each move of its index restarts or stops a single-shot timer that saves
 * after a quiet time. Both save() and saveAs() end in write(), which on success marks the stack
 * clean and adopts the path. A write that finds the package changed elsewhere holds autosaving
 * back until a later write succeeds.
 */
#include "window/DocumentSession.h"

#include "platform/widgets/PackageNames.h"
#include "window/DocumentStorage.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace corvantis {

DocumentSession::DocumentSession(Document document, const QString &filePath,
                                 std::optional<SafeSave::FolderStamp> seenOnDisk, QObject *parent)
    : QObject(parent),
      m_model(std::move(document)),
      m_undoStack(m_model.undoStack()),
      m_filePath(filePath),
      m_seenOnDisk(std::move(seenOnDisk))
{
    m_autosave.setSingleShot(true);
    m_autosave.setInterval(kDefaultAutosaveDelay);
    connect(&m_autosave, &QTimer::timeout, this, &DocumentSession::autosave);
    connect(m_undoStack, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
    connect(m_undoStack, &QUndoStack::indexChanged, this, &DocumentSession::changed);
}

DocumentSession::~DocumentSession()
{
    // The undo stack announces its clearing as it goes, after the timer is gone.
    disconnect(m_undoStack, nullptr, this, nullptr);
}

bool DocumentSession::isModified() const
{
    return !m_undoStack->isClean();
}

QString DocumentSession::displayName() const
{
    if (isUntitled())
        return m_untitledName;
    const QString name = QFileInfo(m_filePath).fileName();
    // completeBaseName() cuts at the last dot only, so earlier dots in the name stay.
    return hasPackageExtension(name) ? QFileInfo(name).completeBaseName() : name;
}

bool DocumentSession::save(QString *error, SafeSave::FolderSave *terms)
{
    if (isUntitled()) {
        if (error)
            //: Saving a mind map that has no file yet without choosing one.
            *error = QCoreApplication::translate("DocumentScene", "The mind map has no file yet.");
        return false;
    }
    SafeSave::FolderSave defaultTerms;
    SafeSave::FolderSave &checked = terms ? *terms : defaultTerms;
    // Passes on the stamp last read or written, against which a change by another program shows.
    checked.expected = m_seenOnDisk;
    return write(m_filePath, error, checked);
}

bool DocumentSession::saveAs(const QString &path, QString *error, SafeSave::FolderSave *terms)
{
    SafeSave::FolderSave defaultTerms;
    SafeSave::FolderSave &replacing = terms ? *terms : defaultTerms;
    // Cleared even if the caller's terms carry a stamp, since this save is meant to replace what
    // is there.
    replacing.expected.reset();
    return write(path, error, replacing);
}

bool DocumentSession::write(const QString &path, QString *error, SafeSave::FolderSave &terms)
{
    QStringList leftOut;
    const bool saved = writeDocumentPackage(m_model.document(), path, error, &terms, &leftOut);
    // A failure that came after the swap still leaves this session's own
    // package in place.
    if (terms.written && (saved || path == m_filePath))
        m_seenOnDisk = terms.written;
    if (!saved) {
        // What to do with it is for the user to say.
        if (terms.changedElsewhere) {
            // Stopping the timer alone would not do: the next edit would start it again through
            // changed().
            m_autosaveStopped = true;
            m_autosave.stop();
        }
        return false;
    }
    // The same list is not announced again at each autosave. A save that leaves nothing out
    // empties the remembered list, so a later loss is told anew.
    if (leftOut != m_toldLeftOut) {
        m_toldLeftOut = leftOut;
        if (!leftOut.isEmpty())
            emit savedWithout(leftOut);
    }
    m_autosaveStopped = false;
    m_autosave.stop();
    // Comes before the path changes, so a directly connected listener to modifiedChanged still
    // sees the old path.
    m_undoStack->setClean();
    if (path != m_filePath) {
        m_filePath = path;
        emit filePathChanged(m_filePath);
    }
    return true;
}

void DocumentSession::changed()
{
    // Untitled documents wait for the user to choose a place.
    if (!isUntitled() && isModified() && !m_autosaveStopped)
        m_autosave.start();
    else
        m_autosave.stop();
}

void DocumentSession::autosave()
{
    if (isUntitled() || !isModified())
        return;
    SafeSave::FolderSave terms{.waiting = SafeSave::LockWaiting::None};
    QString reason;
    if (save(&reason, &terms))
        return;
    // A busy lock is retried after another full delay without telling the user. After any other
    // failure the timer stays idle, and unless the package changed elsewhere, the next edit starts
    // it again.
    if (terms.lockWasBusy) {
        m_autosave.start();
    } else if (terms.changedElsewhere) {
        emit autosaveStopped();
    } else {
        emit autosaveFailed(reason);
    }
}

} // namespace corvantis
