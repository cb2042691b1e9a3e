/*
 * Ties the detaching of the selected topics to a button that one unsuitable item in the selection
 * is enough to disable.
 */
#include "canvas/state/DetachTopicButton.h"

#include "canvas/state/TopicDetaching.h"

#include <QCoreApplication>

#include <algorithm>

namespace corvantis {

DetachTopicButton::DetachTopicButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QStringLiteral("DetachTopicTemplate"),
                   //: Menu/Toolbar: Help.
                   QCoreApplication::translate("DetachTopicButton",
                                               "Detach the selected topic from his parent topic of this mindmap."),
                   parent)
{
    followSettledSelectedItems([](const QList<CanvasItem> &selected) {
        // True disables the button. The empty case needs its own test because any_of over no items
        // gives false, which would enable it. An item whose isFloating is absent does not block.
        return selected.isEmpty() || std::any_of(selected.cbegin(), selected.cend(), [](const CanvasItem &item) {
                   return item.proxy->isFloating == true;
               });
    });
}

QString DetachTopicButton::title()
{
    //: Menu/Toolbar: Action to detach the selected topic from his parent topic.
    return QCoreApplication::translate("DetachTopicButton", "Detach Topic");
}

void DetachTopicButton::perform(WindowContext &context)
{
    detachSelectedTopics(context);
}

} // namespace corvantis
