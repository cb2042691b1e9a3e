#include "exchange/CopyImageButton.h"

#include "canvas/state/WindowContext.h"
#include "document/DocumentModel.h"
#include "exchange/MapPicture.h"
#include "exchange/SelectedTopics.h"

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
    // As the text does: each topmost selected topic with its shown subtree,
    // drawn where the map has it and without the topics around it.
    DocumentModel *model = context.documentModel();
    QList<Topic> subtrees = topmostSelectedTopics(selection, model->document());
    const MapPicture map(model);
    for (Topic &topic : subtrees) {
        const QRectF box = map.boxesRect({topic.identifier.value_or(QString())});
        topic.position = Point::fromQPointF(box.center());
    }
    const MapPicture picture(model, subtrees);
    const QRectF rect = picture.boxesRect();
    if (rect.isEmpty())
        return nullptr;
    auto *data = new QMimeData;
    data->setImageData(picture.renderImage(rect));
    return data;
}

} // namespace corvantis
