#include "canvas/state/AddParentTopicButton.h"

#include "canvas/state/WindowContext.h"

#include <QCoreApplication>

namespace corvantis {

AddParentTopicButton::AddParentTopicButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QStringLiteral("AddParentTopicTemplate"),
                   //: Menu/Toolbar: Help.
                   QCoreApplication::translate("AddParentTopicButton",
                                               "Add a parent topic to the selected topic of this mindmap."),
                   parent)
{
    refresh();
}

QString AddParentTopicButton::title()
{
    //: Menu/Toolbar: Action to add a parent topic to the selected topic of this mindmap.
    return QCoreApplication::translate("AddParentTopicButton", "Parent Topic");
}

void AddParentTopicButton::refresh()
{
    if (WindowContext *windowContext = context())
        setDisabled(!windowContext->documentModel());
}

// Choosing the entry changes nothing.
void AddParentTopicButton::perform(WindowContext &) { }

} // namespace corvantis
