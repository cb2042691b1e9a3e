#include "exchange/ImageExportButton.h"

#include <QCoreApplication>

namespace corvantis {

ImageExportButton::ImageExportButton(WindowContext &context, QObject *parent)
    : InertButton(context,
                  //: Menu/Toolbar: Action to export the selected topics as image.
                  QCoreApplication::translate("ImageExportButton", "Image..."), true, parent)
{
}

} // namespace corvantis
