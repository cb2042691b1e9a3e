/*
 * Keeps the canvas's editing state and the window's label-editing flag in step, whether editing
 * starts late, toggles or ends.
 */
#include "canvas/state/LabelEditing.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/WindowContext.h"

#include <QTimer>

namespace corvantis {

namespace {

constexpr int kLabelEditingDelayMs = 200;

} // namespace

void beginLabelEditingAfterDelay(WindowContext &context)
{
    QTimer::singleShot(kLabelEditingDelayMs, &context, [context = &context] {
        // The canvas is looked up when the timer fires, not when it is started, so one replaced
        // meanwhile is not touched.
        if (Canvas *canvas = context->canvas())
            canvas->setEditing(true);
        context->setFlag(WindowContext::Flag::EditTopicLabel, true);
    });
}

void toggleTopicLabelEditing(WindowContext &context)
{
    Canvas *canvas = context.canvas();
    if (!canvas)
        return;
    canvas->setEditing(!canvas->isEditing());
    context.setFlag(WindowContext::Flag::EditTopicLabel, canvas->isEditing());
}

bool endLabelEditing(WindowContext &context)
{
    // The window's flag decides, not the canvas, so a second call in a row returns false.
    if (!context.flag(WindowContext::Flag::EditTopicLabel))
        return false;
    if (Canvas *canvas = context.canvas())
        canvas->setEditing(false);
    context.setFlag(WindowContext::Flag::EditTopicLabel, false);
    return true;
}

} // namespace corvantis
