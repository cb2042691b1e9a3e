#pragma once

#include "canvas/state/WindowContext.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace corvantis {

// Gives the keyboard focus back to the canvas when a panel or popover of the
// window closes (the search and inspector panels, the outline, the note,
// link and sticker popovers), so that Escape and the arrows act on the
// topics again. The focus stays where the user has put it in another panel
// or window that is still open.
class CanvasFocusReturn : public QObject
{
    Q_OBJECT
public:
    CanvasFocusReturn(WindowContext &context, QWidget *window, QWidget *canvas);

private:
    void flagChanged(WindowContext::Flag flag, bool value);
    void returnFocus();

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_canvas;
};

} // namespace corvantis
