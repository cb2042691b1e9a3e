#include "window/CanvasFocusReturn.h"

#include "platform/widgets/FloatingPanel.h"

#include <QApplication>
#include <QDockWidget>
#include <QTimer>
#include <QWidget>

namespace corvantis {

namespace {

bool closesAPanel(WindowContext::Flag flag)
{
    using Flag = WindowContext::Flag;
    switch (flag) {
    case Flag::IsSearchPresented:
    case Flag::IsInspectorPresented:
    case Flag::IsOutlinePresented:
    case Flag::IsNoteEditorPresented:
    case Flag::IsLinkEditorPresented:
    case Flag::IsStickerPickerPresented:
        return true;
    default:
        return false;
    }
}

// Whether the widget stands in a panel that is still shown.
bool isInOpenPanel(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const auto *panel = qobject_cast<const FloatingPanel *>(widget))
            return panel->isPresented();
        if (qobject_cast<const QDockWidget *>(widget))
            return widget->isVisible();
    }
    return false;
}

} // namespace

CanvasFocusReturn::CanvasFocusReturn(WindowContext &context, QWidget *window, QWidget *canvas)
    : QObject(window), m_window(window), m_canvas(canvas)
{
    connect(&context, &WindowContext::flagChanged, this, &CanvasFocusReturn::flagChanged);
}

void CanvasFocusReturn::flagChanged(WindowContext::Flag flag, bool value)
{
    if (value || !closesAPanel(flag))
        return;
    // A turn later: a popover hands the focus back to the window as it
    // closes, and a panel's field keeps it until the panel has gone.
    QTimer::singleShot(0, this, &CanvasFocusReturn::returnFocus);
}

void CanvasFocusReturn::returnFocus()
{
    if (!m_window || !m_canvas || !m_canvas->isVisible())
        return;
    const QWidget *focus = QApplication::focusWidget();
    if (focus == m_canvas)
        return;
    // Left alone: another window (a dialog, another document), or an open panel.
    if (focus && (focus->window() != m_window || isInOpenPanel(focus)))
        return;
    m_canvas->setFocus(Qt::OtherFocusReason);
}

} // namespace corvantis
