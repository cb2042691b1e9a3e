#include "window/ImageImport.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/DocumentEdit.h"
#include "canvas/state/SelectedTopicsEdit.h"
#include "canvas/state/WindowContext.h"
#include "document/DocumentModel.h"
#include "document/ResourceManager.h"

#include <QCoreApplication>
#include <QFile>

#include <optional>

namespace corvantis {

namespace {

// The bytes of an image file the program can show, or nothing.
std::optional<QByteArray> readImageFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The size on disk may be a lie (a device, a growing file): read no more
    // than the limit allows and refuse what goes beyond it.
    QByteArray bytes = file.read(kMaxImportedImageSize + 1);
    if (!isImportableImage(bytes))
        return std::nullopt;
    return bytes;
}

} // namespace

bool importImage(WindowContext &context, const QString &path)
{
    DocumentModel *model = context.documentModel();
    Canvas *canvas = context.canvas();
    if (!model || !canvas)
        return false;
    const std::shared_ptr<ResourceManager> resources = model->document().resourceManager;
    if (!resources || !resources->folder())
        return false;
    const std::optional<QByteArray> bytes = readImageFile(path);
    if (!bytes)
        return false;

    QUndoStack *undo = model->undoStack();
    //: The undo step of giving an image to the selected topics.
    const QString undoText = QCoreApplication::translate("DocumentView", "Insert Image");
    undo->beginMacro(undoText);
    // The new file is recorded before the topics that show it, so that redo
    // brings it back first; the edit removes the replaced files after the
    // topics, so that undo puts them back before the topics name them again.
    const std::optional<QString> name = resources->addResource(*bytes, undo);
    if (name) {
        changeSelectedTopics(context, undoText, [&name](const CanvasItem &, Topic &topic, DocumentEdit &edit) {
            edit.releaseImage(topic.imageName);
            topic.imageName = name;
            return true;
        });
    }
    undo->endMacro();
    return name.has_value();
}

} // namespace corvantis
