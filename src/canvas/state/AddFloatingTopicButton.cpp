/*
 * Offers a command that needs only a document, so it follows no canvas value and its state is
 * judged in refresh alone.
 */
#include "canvas/state/AddFloatingTopicButton.h"

#include "canvas/state/TopicAdding.h"
#include "canvas/state/WindowContext.h"

#include <QCoreApplication>

namespace corvantis {

AddFloatingTopicButton::AddFloatingTopicButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QStringLiteral("plus.circle"),
                   //: Menu/Toolbar: Help.
                   QCoreApplication::translate("AddFloatingTopicButton", "Add a floating topic to this mindmap."),
                   parent)
{
    // Without this call the action would keep the disabled state it starts with.
    refresh();
}

QString AddFloatingTopicButton::title()
{
    //: Menu/Toolbar: Action to add a new floating topic to the mindmap.
    return QCoreApplication::translate("AddFloatingTopicButton", "Floating Topic");
}

void AddFloatingTopicButton::refresh()
{
    // Once the context is destroyed this is null, and the last state stays.
    if (WindowContext *windowContext = context())
        setDisabled(!windowContext->documentModel());
}

void AddFloatingTopicButton::perform(WindowContext &context)
{
    addFloatingTopic(context);
}

} // namespace corvantis
