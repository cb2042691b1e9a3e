/*
 * Ties the folding of the selected topics to a button that stays enabled as long as one of them
 * can still be folded.
 */
#include "canvas/state/FoldTopicButton.h"

#include "canvas/state/TopicFolding.h"

#include <QCoreApplication>

#include <algorithm>

namespace corvantis {

FoldTopicButton::FoldTopicButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QStringLiteral("ellipsis.rectangle"),
                   //: Menu/Toolbar: Help.
                   QCoreApplication::translate("FoldTopicButton", "Fold the selected topic of this mindmap."), parent)
{
    followSettledSelectedItems([](const QList<CanvasItem> &selected) {
        // none_of over no items is true, so an empty selection disables the button as well. An
        // absent isFold counts as unfolded and an absent hasChildren as having children.
        return std::none_of(selected.cbegin(), selected.cend(), [](const CanvasItem &item) {
            return item.proxy->isFold != true && item.proxy->hasChildren != false;
        });
    });
}

QString FoldTopicButton::title()
{
    //: Menu/Toolbar: Action to fold the selected topic.
    return QCoreApplication::translate("FoldTopicButton", "Fold Topic");
}

void FoldTopicButton::perform(WindowContext &context)
{
    foldSelectedTopics(context);
}

} // namespace corvantis
