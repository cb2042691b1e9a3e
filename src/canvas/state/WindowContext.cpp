/*
 * Holds the window's shared view state and announces a flag or tab index only when its value
 * really changes.
 */
#include "canvas/state/WindowContext.h"

#include "canvas/state/Canvas.h"
#include "document/DocumentModel.h"

namespace corvantis {

WindowContext::WindowContext(DocumentModel *model, Canvas *canvas, QObject *parent)
    : QObject(parent), m_model(model), m_canvas(canvas)
{
}

QUndoStack *WindowContext::undoStack() const
{
    // The QPointer turns null once the model is destroyed, so late callers get null, not a
    // dangling pointer.
    return m_model ? m_model->undoStack() : nullptr;
}

void WindowContext::setFlag(Flag flag, bool value)
{
    if (m_flags[int(flag)] == value)
        return;
    // Stored before the signal, so slots reading the flag see the new value.
    m_flags[int(flag)] = value;
    emit flagChanged(flag, value);
}

void WindowContext::setInspectorSelectedTabIndex(int index)
{
    if (m_inspectorSelectedTabIndex == index)
        return;
    m_inspectorSelectedTabIndex = index;
    emit inspectorSelectedTabIndexChanged(index);
}

} // namespace corvantis
