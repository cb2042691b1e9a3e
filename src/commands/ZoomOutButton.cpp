#include "commands/ZoomOutButton.h"

#include "canvas/state/ZoomFactors.h"

#include <QCoreApplication>

namespace corvantis {

ZoomOutButton::ZoomOutButton(DocumentModel *model, QObject *parent)
    : ZoomButton(model,
                 //: Menu/Toolbar: Action to zoom out the mindmap.
                 QCoreApplication::translate("ZoomOutButton", "Zoom Out"),
                 //: Menu/Toolbar: Help.
                 QCoreApplication::translate("ZoomOutButton", "Zoom Out"), &nextSmallerZoomFactor, parent)
{
}

} // namespace corvantis
