#include "canvas/state/AddRelationshipButton.h"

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
    // ActionButton starts disabled and nothing enables it.
}

QString AddRelationshipButton::title()
{
    //: Menu/Toolbar: Action to add a relationship from the selected topic to a destination topic of this mindmap.
    return QCoreApplication::translate("AddRelationshipButton", "Relationship");
}

// Never enabled; changes nothing.
void AddRelationshipButton::perform(WindowContext &) { }

} // namespace corvantis
