/*
 * Wires the copy command to copyTopic.
 */
#include "actions/CopyButton.h"

#include "actions/TopicClipboardCommands.h"

#include <QCoreApplication>

namespace corvantis {

CopyButton::CopyButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QStringLiteral("doc.on.doc"), QString(), parent)
{
    // The predicate tells whether to disable: an empty selection gives true, while one topic or
    // several give false, although only the first is then copied.
    followSettledSelection([](const QSet<QString> &selection) { return selection.isEmpty(); });
}

QString CopyButton::title()
{
    //: Menu/Toolbar: Action to copy the selected text or topics.'
    return QCoreApplication::translate("CopyButton", "Copy");
}

void CopyButton::perform(WindowContext &context)
{
    copyTopic(context);
}

} // namespace corvantis
