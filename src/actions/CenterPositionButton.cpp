/*
 * Offers centring for a lone floating topic and leaves the move itself to centerPosition.
 */
#include "actions/CenterPositionButton.h"

#include "actions/TopicArrangement.h"
#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemQueries.h"

#include <QCoreApplication>

namespace corvantis {

CenterPositionButton::CenterPositionButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QStringLiteral("dot.viewfinder"),
                   //: Menu/Toolbar: Help.
                   QCoreApplication::translate("CenterPositionButton",
                                               "Center the selected floating topic to this mindmap."),
                   parent)
{
    // The answer is whether to disable, so each check that fails returns true: no canvas, or a
    // selection of none or several.
    followSettledSelection([this](const QSet<QString> &selection) {
        Canvas *canvas = this->context() ? this->context()->canvas() : nullptr;
        if (selection.size() != 1 || !canvas)
            return true;
        // The selection holds only identifiers, so the item has to be looked up on the canvas. It
        // may not be found there, and the empty optional must be tested before the proxy is read.
        const std::optional<CanvasItem> item = firstSelectedItem(selection, canvas->items());
        return !item || item->proxy->isFloating != true;
    });
}

QString CenterPositionButton::title()
{
    //: Menu/Toolbar: Action to center the selected floating topic to the mindmap.
    return QCoreApplication::translate("CenterPositionButton", "Center Position");
}

void CenterPositionButton::perform(WindowContext &context)
{
    centerPosition(context);
}

} // namespace corvantis
