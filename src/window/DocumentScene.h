#pragma once

#include "platform/widgets/DocumentDialogs.h"

#include <QList>
#include <QObject>
#include <QString>

class QWidget;

namespace corvantis {

class DocumentSession;
class DocumentWindow;
class Preferences;

// The program's document windows: makes new documents, opens packages (one
// window per package: opening one that is open already brings its window to
// the front), saves them where the user chooses, and closes them without
// losing changes. A document that has a package is saved automatically a
// few seconds after each change and when its window closes; an untitled
// document with changes asks whether to save it. Every failure to open or
// save is shown to the user.
class DocumentScene : public QObject
{
    Q_OBJECT
public:
    explicit DocumentScene(Preferences &preferences, DocumentDialogs dialogs = DocumentDialogs::standard(),
                           QObject *parent = nullptr);
    ~DocumentScene() override;

    // A window with a new, untitled document.
    DocumentWindow *newDocument();
    // The window of the package at `path`, opened now or found open. A
    // package that cannot be read is reported and opens nothing.
    DocumentWindow *openDocument(const QString &path, QWidget *dialogParent = nullptr);
    // Asks for a package and opens it.
    DocumentWindow *chooseAndOpenDocument(QWidget *dialogParent = nullptr);

    // Saves into the window's package; an untitled document asks where. A
    // package that another program changed since the window last read or
    // saved it is replaced, saved as another or left alone as the user says.
    bool save(DocumentWindow &window);
    // Asks where to save, then saves there.
    bool saveAs(DocumentWindow &window);
    // Closes every window, as the user would one by one; false when one
    // stayed open (the user cancelled).
    bool closeAll();
    // Saves every document that has a package and unsaved changes, without
    // asking anything (the program is ending): a package another program
    // changed is not replaced.
    void saveAllWithPackages();

    QList<DocumentWindow *> windows() const;
    DocumentWindow *windowForPath(const QString &path) const;

    // The quiet time before documents opened from now on save themselves.
    void setAutosaveDelay(int milliseconds) { m_autosaveDelay = milliseconds; }

private:
    DocumentWindow *addWindow(DocumentSession *session);
    void installCommands(DocumentWindow &window);
    // Writes the window's document to `path`, replacing what is there.
    bool saveAt(DocumentWindow &window, const QString &path);
    // Asks what to do with the window's package changed by another program.
    bool settleChangedPackage(DocumentWindow &window);
    bool mayClose(DocumentWindow &window);
    QString nextUntitledName() const;

    Preferences &m_preferences;
    const DocumentDialogs m_dialogs;
    // The windows open, in the order they were opened; a window leaves the
    // list as soon as it accepts to close.
    QList<DocumentWindow *> m_windows;
    int m_autosaveDelay;
};

} // namespace corvantis
