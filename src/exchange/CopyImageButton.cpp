#include "exchange/CopyImageButton.h"

#include "canvas/state/WindowContext.h"
#include "exchange/MapPicture.h"
#include "exchange/SelectedTopics.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

namespace corvantis {

CopyImageButton::CopyImageButton(WindowContext &context, QObject *parent)
    : ActionButton(context,
                   //: Menu/Toolbar: Action to copy as image the selected topics.
                   QCoreApplication::translate("CopyImageButton", "Image"), QString(), QString(), parent)
{
    followSettledSelection([](const QSet<QString> &selection) { return selection.isEmpty(); });
}

void CopyImageButton::perform(WindowContext &context)
{
    const QSet<QString> selection = selectionAfterEditing(context);
    if (selection.isEmpty() || !context.documentModel())
        return;
    const MapPicture picture(context.documentModel());
    const QRectF rect = picture.boxesRect(selection);
    if (rect.isEmpty())
        return;
    auto *data = new QMimeData;
    data->setImageData(picture.renderImage(rect));
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace corvantis
