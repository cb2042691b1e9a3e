/*
 * Wires the cut command to cutTopic.
 */
#include "actions/CutButton.h"

#include "actions/TopicClipboardCommands.h"

#include <QCoreApplication>

namespace corvantis {

CutButton::CutButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QStringLiteral("scissors"), QString(), parent)
{
    // The result means disabled, so nothing selected gives true. With three topics selected it
    // gives false, and the cut then takes the first of them.
    followSettledSelection([](const QSet<QString> &selection) { return selection.isEmpty(); });
}

QString CutButton::title()
{
    //: Menu/Toolbar: Action to cut the selected text or topics.'
    return QCoreApplication::translate("CutButton", "Cut");
}

void CutButton::perform(WindowContext &context)
{
    cutTopic(context);
}

} // namespace corvantis
