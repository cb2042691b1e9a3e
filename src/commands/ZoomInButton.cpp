#include "commands/ZoomInButton.h"

#include "canvas/state/ZoomFactors.h"

#include <QCoreApplication>

namespace corvantis {

ZoomInButton::ZoomInButton(DocumentModel *model, QObject *parent)
    : ZoomButton(model,
                 //: Menu/Toolbar: Action to zoom in the mindmap.
                 QCoreApplication::translate("ZoomInButton", "Zoom In"),
                 //: Menu/Toolbar: Help.
                 QCoreApplication::translate("ZoomInButton", "Zoom In"), &nextLargerZoomFactor, parent)
{
}

} // namespace corvantis
