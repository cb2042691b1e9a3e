#include "commands/ZoomActualSizeButton.h"

#include "canvas/state/ZoomFactors.h"

#include <QCoreApplication>

namespace corvantis {

ZoomActualSizeButton::ZoomActualSizeButton(DocumentModel *model, QObject *parent)
    : ZoomButton(
        model,
        //: Menu/Toolbar: Action to zoom at actual size the mindmap.
        QCoreApplication::translate("ZoomActualSizeButton", "Actual Size"),
        //: Menu/Toolbar: Help.
        QCoreApplication::translate("ZoomActualSizeButton", "Actual Size"),
        [](double zoom) { return zoom == defaultZoomFactor; },
        [](double) { return std::optional<double>(defaultZoomFactor); }, parent)
{
}

} // namespace corvantis
