#pragma once

#include "exchange/InertButton.h"

namespace corvantis {

// "Image...": meant to export the selected topics as an image (Copy As
// Image and the print layer's Save Image do that today).
class ImageExportButton : public InertButton
{
    Q_OBJECT
public:
    explicit ImageExportButton(WindowContext &context, QObject *parent = nullptr);
};

} // namespace corvantis
