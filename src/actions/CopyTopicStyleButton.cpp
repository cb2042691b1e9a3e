/*
 * Wires the style copy to copyTopicStyle.
 */
#include "actions/CopyTopicStyleButton.h"

#include "actions/TopicStyleCommands.h"

#include <QCoreApplication>

namespace corvantis {

CopyTopicStyleButton::CopyTopicStyleButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QString(), QString(), parent)
{
    // True disables the command. A style is taken from one topic, so a selection of two is refused
    // just like an empty one, rather than picking a source among them.
    followSettledSelection([](const QSet<QString> &selection) { return selection.size() != 1; });
}

QString CopyTopicStyleButton::title()
{
    //: Menu/Toolbar: Action to copy the style of the selected topic.
    return QCoreApplication::translate("CopyTopicStyleButton", "Copy Style");
}

void CopyTopicStyleButton::perform(WindowContext &context)
{
    copyTopicStyle(context);
}

} // namespace corvantis
