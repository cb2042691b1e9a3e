#include "canvas/state/AddRelationshipButton.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/WindowContext.h"

#include <QCoreApplication>

namespace corvantis {

AddRelationshipButton::AddRelationshipButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QStringLiteral("AddRelationshipTemplate"),
                   //: Menu/Toolbar: Help.
                   QCoreApplication::translate(
                       "AddRelationshipButton",
                       "Add a relationship from the selected topic to a destination topic of this mindmap."),
                   parent)
{
    refresh();
}

QString AddRelationshipButton::title()
{
    //: Menu/Toolbar: Action to add a relationship from the selected topic to a destination topic of this mindmap.
    return QCoreApplication::translate("AddRelationshipButton", "Relationship");
}

void AddRelationshipButton::refresh()
{
    Canvas *canvas = context() ? context()->canvas() : nullptr;
    setDisabled(!canvas || canvas->selection().size() < 2);
}

// Choosing the entry changes nothing.
void AddRelationshipButton::perform(WindowContext &) { }

} // namespace corvantis
