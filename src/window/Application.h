#pragma once

#include "window/DocumentScene.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace corvantis {

class WindowContext;

// The running program: names itself, starts the crash and usage reporting
// client once, then holds the document scene, which decides which windows
// exist.
class Application : public QObject
{
    Q_OBJECT
public:
    // Call with the QApplication made.
    explicit Application(QObject *parent = nullptr);
    ~Application() override;

    DocumentScene &scene() { return *m_scene; }

    // Opens each package named, each in its own window, or one new document
    // when none is named. False when no window could be opened.
    bool openInitialDocuments(const QStringList &paths);

    // The context of the document window that is active (or whose sheet or
    // dialog is), or null when none is.
    static WindowContext *activeWindowContext();

private:
    std::unique_ptr<DocumentScene> m_scene;
};

} // namespace corvantis
