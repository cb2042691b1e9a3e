#include "window/DocumentScene.h"

#include "commands/DocumentMenus.h"

#include "platform/widgets/PackageNames.h"
#include "window/DocumentSession.h"
#include "window/DocumentStorage.h"
#include "window/DocumentWindow.h"
#include "canvas/state/WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace corvantis {

namespace {

// The same place on disk, also when reached through a link.
QString comparablePath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// A save or an open the user asked for: another program's save of the
// package is waited for with a busy cursor while the windows go on painting.
struct UserRequest
{
    UserRequest() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~UserRequest() { QGuiApplication::restoreOverrideCursor(); }
    UserRequest(const UserRequest &) = delete;
    UserRequest &operator=(const UserRequest &) = delete;

    SafeSave::FolderSave terms{.waiting = SafeSave::LockWaiting::Responsive};
};

QString couldNotSave(const QString &documentName)
{
    //: A mind map could not be saved; %1 is its name.
    return QCoreApplication::translate("DocumentScene", "“%1” could not be saved.").arg(documentName);
}

// How a save into a document's own package went.
enum class SaveOutcome { saved, changedElsewhere, failed };

SaveOutcome saveIntoPackage(DocumentSession &session, QString *reason)
{
    UserRequest asked;
    if (session.save(reason, &asked.terms))
        return SaveOutcome::saved;
    return asked.terms.changedElsewhere ? SaveOutcome::changedElsewhere : SaveOutcome::failed;
}

// Writes the session's document as a new package beside its own, under
// the first free name, leaving the session's package as it is.
bool keepBeside(const DocumentSession &session, QString *reason)
{
    const QDir folder = QFileInfo(session.filePath()).dir();
    for (int copy = 1; copy < 1000; ++copy) {
        //: The name of a package kept beside one another program changed; %1
        //: is the document's name, %2 a number from the second copy on.
        const QString name = copy == 1
                                 ? QCoreApplication::translate("DocumentScene", "%1 (unsaved changes)")
                                       .arg(session.displayName())
                                 : QCoreApplication::translate("DocumentScene", "%1 (unsaved changes %2)")
                                       .arg(session.displayName())
                                       .arg(copy);
        const QString path = withPackageExtension(folder.filePath(name));
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            continue;
        if (!writeDocumentPackage(session.model()->document(), path, reason))
            return false;
        qWarning("%s", qPrintable(QCoreApplication::translate("DocumentScene",
                                                              "“%1” was changed by another program; this "
                                                              "window’s version was saved as “%2”.")
                                      .arg(QFileInfo(session.filePath()).fileName(), QFileInfo(path).fileName())));
        return true;
    }
    if (reason)
        *reason = QCoreApplication::translate("DocumentScene", "No free name is left beside it.");
    return false;
}

} // namespace

DocumentScene::DocumentScene(Preferences &preferences, DocumentDialogs dialogs, QObject *parent)
    : QObject(parent),
      m_preferences(preferences),
      m_dialogs(std::move(dialogs)),
      m_autosaveDelay(DocumentSession::kDefaultAutosaveDelay)
{
}

DocumentScene::~DocumentScene()
{
    // Deleting a window takes it out of the list.
    while (!m_windows.isEmpty())
        delete m_windows.first();
}

QList<DocumentWindow *> DocumentScene::windows() const
{
    return m_windows;
}

DocumentWindow *DocumentScene::windowForPath(const QString &path) const
{
    const QString wanted = comparablePath(path);
    for (DocumentWindow *window : windows())
        if (!window->session()->isUntitled() && comparablePath(window->session()->filePath()) == wanted)
            return window;
    return nullptr;
}

QString DocumentScene::nextUntitledName() const
{
    //: The name of a new mind map that has not been saved yet.
    const QString base = QCoreApplication::translate("DocumentScene", "Untitled");
    QStringList taken;
    for (DocumentWindow *window : windows())
        if (window->session()->isUntitled())
            taken.append(window->session()->displayName());
    QString name = base;
    for (int number = 2; taken.contains(name); ++number)
        name = base + QLatin1Char(' ') + QString::number(number);
    return name;
}

DocumentWindow *DocumentScene::newDocument()
{
    auto *session = new DocumentSession(Document::makeNew(), QString());
    session->setUntitledName(nextUntitledName());
    return addWindow(session);
}

DocumentWindow *DocumentScene::openDocument(const QString &path, QWidget *dialogParent)
{
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    if (DocumentWindow *open = windowForPath(absolutePath)) {
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    QString reason;
    std::optional<Document> document;
    std::optional<SafeSave::FolderStamp> seen;
    {
        const UserRequest request;
        document = readDocumentPackage(absolutePath, &reason, request.terms.waiting, &seen);
    }
    if (!document) {
        //: A mind map could not be opened; %1 is its file name.
        m_dialogs.showError(dialogParent, QCoreApplication::translate("DocumentScene", "“%1” could not be opened.")
                                              .arg(QFileInfo(absolutePath).fileName()),
                            reason);
        return nullptr;
    }
    return addWindow(new DocumentSession(std::move(*document), absolutePath, std::move(seen)));
}

DocumentWindow *DocumentScene::chooseAndOpenDocument(QWidget *dialogParent)
{
    DocumentWindow *last = nullptr;
    for (const QString &path : m_dialogs.chooseOpenPaths(dialogParent)) {
        if (DocumentWindow *window = openDocument(path, dialogParent))
            last = window;
    }
    return last;
}

DocumentWindow *DocumentScene::addWindow(DocumentSession *session)
{
    session->setAutosaveDelay(m_autosaveDelay);
    auto *window = new DocumentWindow(session, m_preferences);
    window->setCloseGuard([this](DocumentWindow &closing) { return mayClose(closing); });
    connect(session, &DocumentSession::autosaveFailed, window, [this, window](const QString &reason) {
        m_dialogs.showError(window, couldNotSave(window->session()->displayName()), reason);
    });
    connect(session, &DocumentSession::autosaveStopped, window, [this, window] {
        //: Told once when a mind map is no longer saved automatically, as another program changed its file; %1 is its file name.
        m_dialogs.showError(window, QCoreApplication::translate("DocumentScene", "“%1” was changed by another program.")
                                        .arg(QFileInfo(window->session()->filePath()).fileName()),
                            //: Below the news that another program changed a mind map's file.
                            QCoreApplication::translate("DocumentScene", "Your changes are no longer saved automatically. "
                                                                         "Save them to choose whether to replace the "
                                                                         "other program’s version."));
    });
    connect(session, &DocumentSession::savedWithout, window, [this, window](const QStringList &leftOut) {
        //: A mind map was saved, but some of its image files could not be read; %1 is its name.
        m_dialogs.showError(window, QCoreApplication::translate("DocumentScene", "“%1” was saved without some of its files.")
                                        .arg(window->session()->displayName()),
                            leftOut.join(QLatin1Char('\n')));
    });
    installCommands(*window);
    installMenus(*window, window->actions(), *window->context());
    m_windows.append(window);
    connect(window, &DocumentWindow::closed, this, [this, window] { m_windows.removeAll(window); });
    connect(window, &QObject::destroyed, this, [this, window] { m_windows.removeAll(window); });
    window->show();
    window->activateWindow();
    return window;
}

void DocumentScene::installCommands(DocumentWindow &window)
{
    const auto add = [&](const QString &name, const QString &title, const QKeySequence &shortcut, auto perform) {
        auto *action = new QAction(title, &window);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, perform);
        window.actions().add(name, action);
    };
    QPointer<DocumentWindow> target(&window);
    //: Menu: makes a new mind map in a window of its own.
    add(WindowActions::newDocument, QCoreApplication::translate("DocumentScene", "New"), QKeySequence(Qt::CTRL | Qt::Key_N),
        [this] { newDocument(); });
    //: Menu: opens a mind map from disk.
    add(WindowActions::openDocument, QCoreApplication::translate("DocumentScene", "Open…"),
        QKeySequence(Qt::CTRL | Qt::Key_O), [this, target] { chooseAndOpenDocument(target); });
    //: Menu: saves the mind map.
    add(WindowActions::saveDocument, QCoreApplication::translate("DocumentScene", "Save"),
        QKeySequence(Qt::CTRL | Qt::Key_S), [this, target] {
            if (target)
                save(*target);
        });
    //: Menu: saves the mind map under another name or in another place.
    add(WindowActions::saveDocumentAs, QCoreApplication::translate("DocumentScene", "Save As…"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this, target] {
            if (target)
                saveAs(*target);
        });
    //: Menu: closes the window of the mind map.
    add(WindowActions::closeWindow, QCoreApplication::translate("DocumentScene", "Close"),
        QKeySequence(Qt::CTRL | Qt::Key_W), [target] {
            if (target)
                target->close();
        });
    //: Menu: closes every window and ends the program.
    add(WindowActions::quit, QCoreApplication::translate("DocumentScene", "Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
        [this] {
            if (closeAll())
                QCoreApplication::quit();
        });
}

bool DocumentScene::save(DocumentWindow &window)
{
    window.finishEditing();
    DocumentSession *session = window.session();
    if (session->isUntitled())
        return saveAs(window);
    QString reason;
    switch (saveIntoPackage(*session, &reason)) {
    case SaveOutcome::saved:
        return true;
    case SaveOutcome::changedElsewhere:
        return settleChangedPackage(window);
    case SaveOutcome::failed:
        break;
    }
    m_dialogs.showError(&window, couldNotSave(session->displayName()), reason);
    return false;
}

bool DocumentScene::settleChangedPackage(DocumentWindow &window)
{
    const QString path = window.session()->filePath();
    switch (m_dialogs.askAboutChangedPackage(&window, QFileInfo(path).fileName())) {
    case ChangedPackageChoice::replace:
        return saveAt(window, path);
    case ChangedPackageChoice::saveAs:
        return saveAs(window);
    case ChangedPackageChoice::cancel:
        return false;
    }
    return false;
}

bool DocumentScene::saveAs(DocumentWindow &window)
{
    window.finishEditing();
    DocumentSession *session = window.session();
    const QString suggested = session->isUntitled() ? withPackageExtension(session->displayName())
                                                    : QFileInfo(session->filePath()).fileName();
    const std::optional<QString> chosen = m_dialogs.chooseSavePath(&window, suggested);
    if (!chosen)
        return false;
    const QString path = QFileInfo(withPackageExtension(*chosen)).absoluteFilePath();
    if (DocumentWindow *other = windowForPath(path); other && other != &window) {
        m_dialogs.showError(&window, couldNotSave(session->displayName()),
                            //: Saving over a mind map that another window shows; %1 is its file name.
                            QCoreApplication::translate("DocumentScene", "“%1” is open in another window.")
                                .arg(QFileInfo(path).fileName()));
        return false;
    }
    return saveAt(window, path);
}

bool DocumentScene::saveAt(DocumentWindow &window, const QString &path)
{
    DocumentSession *session = window.session();
    QString reason;
    if (UserRequest asked; session->saveAs(path, &reason, &asked.terms))
        return true;
    m_dialogs.showError(&window, couldNotSave(session->displayName()), reason);
    return false;
}

bool DocumentScene::mayClose(DocumentWindow &window)
{
    window.finishEditing();
    DocumentSession *session = window.session();
    if (!session->isModified())
        return true;
    if (!session->isUntitled()) {
        QString reason;
        switch (saveIntoPackage(*session, &reason)) {
        case SaveOutcome::saved:
            return true;
        case SaveOutcome::changedElsewhere:
            return settleChangedPackage(window);
        case SaveOutcome::failed:
            return m_dialogs.confirmCloseAfterFailedSave(&window, session->displayName(), reason);
        }
    }
    switch (m_dialogs.askAboutUnsavedChanges(&window, session->displayName())) {
    case UnsavedChangesChoice::save:
        return saveAs(window);
    case UnsavedChangesChoice::discard:
        return true;
    case UnsavedChangesChoice::cancel:
        return false;
    }
    return false;
}

bool DocumentScene::closeAll()
{
    for (DocumentWindow *window : windows())
        if (!window->close())
            return false;
    return true;
}

void DocumentScene::saveAllWithPackages()
{
    for (DocumentWindow *window : windows()) {
        window->finishEditing();
        DocumentSession *session = window->session();
        if (session->isUntitled() || !session->isModified())
            continue;
        QString reason;
        switch (saveIntoPackage(*session, &reason)) {
        case SaveOutcome::saved:
            break;
        case SaveOutcome::changedElsewhere:
            // Nobody is left to ask which version to keep, so both are.
            if (keepBeside(*session, &reason))
                break;
            [[fallthrough]];
        case SaveOutcome::failed:
            qWarning("%s %s", qPrintable(couldNotSave(session->displayName())), qPrintable(reason));
            break;
        }
    }
}

} // namespace corvantis
