/*
 * Offers the command to the focused text editor first and, only when that does not take it,
 * replaces the canvas selection with the identifiers of its items.
 */
#include "canvas/state/SelectAllButton.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/EditResponder.h"
#include "canvas/state/WindowContext.h"

#include <QCoreApplication>

namespace corvantis {

SelectAllButton::SelectAllButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QStringLiteral("square.grid.2x2"),
                   //: Menu/Toolbar: Help.
                   QCoreApplication::translate("SelectAllButton", "Select All"), parent)
{
    setDisabled(false);
}

QString SelectAllButton::title()
{
    //: Menu/Toolbar: Action for selecting all topics.
    return QCoreApplication::translate("SelectAllButton", "Select All");
}

void SelectAllButton::perform(WindowContext &context)
{
    if (EditResponder::trySend(EditResponder::StandardAction::selectAll))
        return;
    Canvas *canvas = context.canvas();
    if (!canvas)
        return;
    // The selection is a set of identifiers: an item without one is left out, items that share one
    // add a single entry, and an empty canvas yields an empty selection.
    QSet<QString> identifiers;
    for (const CanvasItem &item : canvas->items()) {
        if (item.proxy->identifier())
            identifiers.insert(*item.proxy->identifier());
    }
    canvas->setSelection(identifiers);
}

} // namespace corvantis
