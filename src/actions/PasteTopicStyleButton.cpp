#include "actions/PasteTopicStyleButton.h"

#include "actions/TopicStyleCommands.h"

#include <QCoreApplication>

namespace corvantis {

PasteTopicStyleButton::PasteTopicStyleButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QString(), QString(), parent)
{
    followSettledSelection([](const QSet<QString> &selection) { return selection.isEmpty(); });
}

QString PasteTopicStyleButton::title()
{
    //: Menu/Toolbar: Action to paste and override the style of the selected topics.
    return QCoreApplication::translate("PasteTopicStyleButton", "Paste Style");
}

void PasteTopicStyleButton::perform(WindowContext &context)
{
    pasteTopicStyle(context);
}

} // namespace corvantis
