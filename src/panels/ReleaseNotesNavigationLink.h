#pragma once

#include <QObject>
#include <QPointer>

class QAction;
#include <QDialog>
class QWidget;

namespace corvantis {

class Preferences;

// The "What's New" entry of the menus: opens the release notes in a dialog
// of their own over the window; "Continue" or the close control ends it.
class ReleaseNotesNavigationLink : public QObject
{
    Q_OBJECT
public:
    ReleaseNotesNavigationLink(Preferences &preferences, QWidget *window, QObject *parent = nullptr);

    QAction *action() const { return m_action; }
    // The dialog shown now, or null.
    QDialog *dialog() const { return m_dialog; }

private:
    void open();

    Preferences &m_preferences;
    QPointer<QWidget> m_window;
    QAction *m_action;
    QPointer<QDialog> m_dialog;
};

} // namespace corvantis
