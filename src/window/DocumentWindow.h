#pragma once

#include "window/SizeClasses.h"
#include "canvas/state/WindowContext.h"

#include <QMainWindow>

#include <functional>
#include <optional>

namespace corvantis {

class Canvas;
class DocumentSession;
class FloatingPanel;
class Preferences;
class PresentationHost;
class WindowActions;

// The window of one open document: the canvas filling it, with the search
// panel at the top leading corner, the inspector at the top trailing corner
// and the action bar at the bottom floating over it; the hosts of the theme
// picker and settings sheets, the image importer, the exporters and the
// print layer; and the window's commands. It owns its document session, its canvas and its
// context, which hands them to every view inside it.
//
// The panel flags start from the preferences and every change is written
// back to them, so the next window opens as this one was left.
class DocumentWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Takes ownership of the session.
    DocumentWindow(DocumentSession *session, Preferences &preferences, QWidget *parent = nullptr);
    ~DocumentWindow() override;

    DocumentSession *session() const { return m_session; }
    WindowContext *context() const { return m_context; }
    Canvas *canvas() const { return m_canvas; }
    WindowActions &actions() const { return *m_actions; }

    FloatingPanel *searchPanel() const { return m_searchPanel; }
    FloatingPanel *inspectorPanel() const { return m_inspectorPanel; }
    FloatingPanel *actionBarPanel() const { return m_actionBarPanel; }
    PresentationHost *presentationHost(WindowContext::Flag flag) const;

    // Ends label editing, so that what was typed is in the document (done
    // before the document is saved on the user's behalf).
    void finishEditing();

    // The size classes that decide whether the action bar shows: the
    // window's own, unless fixed ones are given (tests).
    SizeClasses sizeClasses() const;
    void setFixedSizeClasses(std::optional<SizeClasses> classes);

    // Asked before the window closes; returning false keeps it open.
    using CloseGuard = std::function<bool(DocumentWindow &window)>;
    void setCloseGuard(CloseGuard guard) { m_closeGuard = std::move(guard); }

signals:
    // The window accepted to close; it is deleted soon after.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void makeCommands();
    void makeContent();
    void makeHosts();
    void updateTitle();
    void updateActionBar();

    DocumentSession *m_session;
    Canvas *m_canvas;
    WindowContext *m_context;
    WindowActions *m_actions;
    FloatingPanel *m_searchPanel = nullptr;
    FloatingPanel *m_inspectorPanel = nullptr;
    FloatingPanel *m_actionBarPanel = nullptr;
    QList<PresentationHost *> m_hosts;
    std::optional<SizeClasses> m_fixedSizeClasses;
    CloseGuard m_closeGuard;
};

} // namespace corvantis
