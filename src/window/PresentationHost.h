#pragma once

#include "canvas/state/WindowContext.h"

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace corvantis {

// Presents a window-modal dialog (a sheet, a file importer or exporter)
// while one flag of the window is set: the dialog is made when the flag turns
// on and closed when it turns off, and closing the dialog clears the flag.
// Without a dialog maker the host shows nothing.
class PresentationHost : public QObject
{
    Q_OBJECT
public:
    using DialogMaker = std::function<QDialog *(WindowContext &context, QWidget *window)>;

    PresentationHost(WindowContext &context, WindowContext::Flag flag, QWidget *window, DialogMaker makeDialog = {});

    void setDialogMaker(DialogMaker makeDialog);
    // Whether the host has a dialog to show.
    bool canPresent() const { return bool(m_makeDialog); }
    WindowContext::Flag flag() const { return m_flag; }
    // The dialog shown now, or null.
    QDialog *dialog() const { return m_dialog; }

signals:
    void canPresentChanged(bool canPresent);

private:
    void flagChanged(WindowContext::Flag flag, bool value);

    QPointer<WindowContext> m_context;
    const WindowContext::Flag m_flag;
    QPointer<QWidget> m_window;
    DialogMaker m_makeDialog;
    QPointer<QDialog> m_dialog;
};

} // namespace corvantis
