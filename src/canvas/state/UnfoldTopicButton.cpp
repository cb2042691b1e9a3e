/*
 * Builds a command whose state follows the settled selection and whose trigger hands the window's
 * context to the shared unfolding code, so it keeps no selection or folding state itself.
 */
#include "canvas/state/UnfoldTopicButton.h"

#include "canvas/state/TopicFolding.h"

#include <QCoreApplication>

#include <algorithm>

namespace corvantis {

UnfoldTopicButton::UnfoldTopicButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QStringLiteral("ellipsis.rectangle.fill"),
                   //: Menu/Toolbar: Help.
                   QCoreApplication::translate("UnfoldTopicButton", "Unfold the selected topic of this mindmap."),
                   parent)
{
    // The test holds when no selected item is folded, the reverse of the enabled state. none_of is
    // also true for an empty list.
    followSettledSelectedItems([](const QList<CanvasItem> &selected) {
        return std::none_of(selected.cbegin(), selected.cend(),
                            [](const CanvasItem &item) { return item.proxy->isFold != false; });
    });
}

QString UnfoldTopicButton::title()
{
    //: Menu/Toolbar: Action to unfold the selected topic.
    return QCoreApplication::translate("UnfoldTopicButton", "Unfold Topic");
}

void UnfoldTopicButton::perform(WindowContext &context)
{
    unfoldSelectedTopics(context);
}

} // namespace corvantis
