/*
 * Judges the enabled state from the settled selected items and hands the work to addSiblingTopic
 * with the shared theme controller.
 */
#include "canvas/state/AddSiblingTopicButton.h"

#include "canvas/state/TopicAdding.h"
#include "themes/ThemeController.h"

#include <QCoreApplication>

namespace corvantis {

AddSiblingTopicButton::AddSiblingTopicButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QStringLiteral("AddSiblingTopicTemplate"),
                   //: Menu/Toolbar: Help.
                   QCoreApplication::translate("AddSiblingTopicButton",
                                               "Add a sibling topic to the selected topic of this mindmap."),
                   parent)
{
    // Follows items, not identifiers, because the rule reads isFloating; it is judged again when
    // the item list settles.
    followSettledSelectedItems([](const QList<CanvasItem> &selected) {
        // The size test comes first, so first() is never called on an empty list.
        return selected.size() != 1 || selected.first().proxy->isFloating == true;
    });
}

QString AddSiblingTopicButton::title()
{
    //: Menu/Toolbar: Action to add a new sibling topic to the selected topic.
    return QCoreApplication::translate("AddSiblingTopicButton", "Sibling Topic");
}

void AddSiblingTopicButton::perform(WindowContext &context)
{
    addSiblingTopic(context, ThemeController::shared());
}

} // namespace corvantis
