/*
 * Combines a document check made at construction with the settled selection to enable the command,
 * and hands the work to addParentTopic with the shared theme controller.
 */
#include "canvas/state/AddParentTopicButton.h"

#include "canvas/state/TopicAdding.h"
#include "canvas/state/WindowContext.h"
#include "themes/ThemeController.h"

#include <QCoreApplication>

namespace corvantis {

AddParentTopicButton::AddParentTopicButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QStringLiteral("AddParentTopicTemplate"),
                   //: Menu/Toolbar: Help.
                   QCoreApplication::translate("AddParentTopicButton",
                                               "Add a parent topic to the selected topic of this mindmap."),
                   parent)
{
    const bool hasDocument = context.documentModel() != nullptr;
    // The document check is captured by value, so later judgements reuse it. With a document, one
    // selected topic gives false and enables the action; none or two give true.
    followSettledSelection(
        [hasDocument](const QSet<QString> &selection) { return !hasDocument || selection.size() != 1; });
}

QString AddParentTopicButton::title()
{
    //: Menu/Toolbar: Action to add a parent topic to the selected topic of this mindmap.
    return QCoreApplication::translate("AddParentTopicButton", "Parent Topic");
}

void AddParentTopicButton::perform(WindowContext &context)
{
    addParentTopic(context, ThemeController::shared());
}

} // namespace corvantis
