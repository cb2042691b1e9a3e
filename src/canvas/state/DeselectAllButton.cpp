/*
 * Empties the canvas selection on request, and goes by the settled selection to decide when the
 * command is available.
 */
#include "canvas/state/DeselectAllButton.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/WindowContext.h"

#include <QCoreApplication>

namespace corvantis {

DeselectAllButton::DeselectAllButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QString(),
                   //: Menu/Toolbar: Help.
                   QCoreApplication::translate("DeselectAllButton", "Deselect All"), parent)
{
    // The predicate tells when to disable the button, so true for an empty selection greys it out.
    followSettledSelection([](const QSet<QString> &selection) { return selection.isEmpty(); });
}

QString DeselectAllButton::title()
{
    //: Menu/Toolbar: Action for deselecting all topics.
    return QCoreApplication::translate("DeselectAllButton", "Deselect All");
}

void DeselectAllButton::perform(WindowContext &context)
{
    // Without a canvas there is no selection to clear and the command does nothing.
    if (Canvas *canvas = context.canvas())
        canvas->setSelection({});
}

} // namespace corvantis
