/*
 * Wires the style reset to resetTopicStyle.
 */
#include "actions/ResetTopicStyleButton.h"

#include "actions/TopicStyleCommands.h"

#include <QCoreApplication>

namespace corvantis {

ResetTopicStyleButton::ResetTopicStyleButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QString(), QString(), parent)
{
    // True disables the command. Only an empty selection does so; whether the topics have a theme
    // is not looked at here, so the command stays enabled without one.
    followSettledSelection([](const QSet<QString> &selection) { return selection.isEmpty(); });
}

QString ResetTopicStyleButton::title()
{
    //: Menu/Toolbar: Action to reset the style of the selected topics.
    return QCoreApplication::translate("ResetTopicStyleButton", "Reset Style");
}

void ResetTopicStyleButton::perform(WindowContext &context)
{
    resetTopicStyle(context);
}

} // namespace corvantis
