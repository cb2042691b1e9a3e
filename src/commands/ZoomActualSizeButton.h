#pragma once

#include "commands/ZoomButton.h"

namespace corvantis {

// Back to the natural size of the canvas.
class ZoomActualSizeButton : public ZoomButton
{
    Q_OBJECT
public:
    explicit ZoomActualSizeButton(DocumentModel *model, QObject *parent = nullptr);
};

} // namespace corvantis
