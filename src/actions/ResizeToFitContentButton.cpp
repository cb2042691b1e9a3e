/*
 * Wires the resize command to resizeToFitContent.
 */
#include "actions/ResizeToFitContentButton.h"

#include "actions/TopicArrangement.h"

#include <QCoreApplication>

namespace corvantis {

ResizeToFitContentButton::ResizeToFitContentButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QStringLiteral("rectangle.and.arrow.up.right.and.arrow.down.left"), QString(),
                   parent)
{
    // True disables the command, which happens for an empty selection. Topics whose width already
    // follows their content are not told apart here, so the command stays enabled for them as
    // well.
    followSettledSelection([](const QSet<QString> &selection) { return selection.isEmpty(); });
}

QString ResizeToFitContentButton::title()
{
    //: Menu/Toolbar: Action to resize the topic to fit the text width.'
    return QCoreApplication::translate("ResizeToFitContentButton", "Resize to Fit Content");
}

void ResizeToFitContentButton::perform(WindowContext &context) { resizeToFitContent(context); }

} // namespace corvantis
