#include "actions/ImagePickerButton.h"

#include <QCoreApplication>

namespace corvantis {

ImagePickerButton::ImagePickerButton(WindowContext &context, QObject *parent)
    : PresentationFlagButton(
        context, WindowContext::Flag::IsImagePickerPresented,
        //: Menu/Toolbar: Action to choose an image file to add to the mindmap.
        QCoreApplication::translate("ImagePickerButton", "Choose..."), QStringLiteral("photo.on.rectangle"),
        //: Menu/Toolbar: Help.
        QCoreApplication::translate("ImagePickerButton", "Choose an image file to add to this mindmap."), parent)
{
    followSettledSelection([](const QSet<QString> &selection) { return selection.isEmpty(); });
}

} // namespace corvantis
