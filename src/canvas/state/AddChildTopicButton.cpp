/*
 * Ties the enabled state to the settled selection and hands the work to addChildTopic with the
 * shared theme controller.
 */
#include "canvas/state/AddChildTopicButton.h"

#include "canvas/state/TopicAdding.h"
#include "themes/ThemeController.h"

#include <QCoreApplication>

namespace corvantis {

AddChildTopicButton::AddChildTopicButton(WindowContext &context, QObject *parent)
    : ActionButton(
        context, title(), QStringLiteral("AddChildTopicTemplate"),
        //: Menu/Toolbar: Help.
        QCoreApplication::translate("AddChildTopicButton", "Add a child topic to the selected topic of this mindmap."),
        parent)
{
    // True means disabled: no topic or two topics give true, one gives false. The state trails the
    // live selection by the canvas's settling wait.
    followSettledSelection([](const QSet<QString> &selection) { return selection.size() != 1; });
}

QString AddChildTopicButton::title()
{
    //: Menu/Toolbar: Action to add a new child topic to the selected topic.
    return QCoreApplication::translate("AddChildTopicButton", "Child Topic");
}

void AddChildTopicButton::perform(WindowContext &context)
{
    addChildTopic(context, ThemeController::shared());
}

} // namespace corvantis
