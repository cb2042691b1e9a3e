#include "exchange/CopyImageButton.h"

#include "canvas/state/WindowContext.h"
#include "exchange/MapPicture.h"

#include <QCoreApplication>
#include <QMimeData>

namespace corvantis {

CopyImageButton::CopyImageButton(WindowContext &context, QObject *parent)
    : CopyAsButton(context,
                   //: Menu/Toolbar: Action to copy as image the selected topics.
                   QCoreApplication::translate("CopyImageButton", "Image"), parent)
{
}

QMimeData *CopyImageButton::dataFor(WindowContext &context, const QSet<QString> &selection)
{
    const MapPicture picture(context.documentModel());
    const QRectF rect = picture.boxesRect(selection);
    if (rect.isEmpty())
        return nullptr;
    auto *data = new QMimeData;
    data->setImageData(picture.renderImage(rect));
    return data;
}

} // namespace corvantis
