#include "window/ImageImport.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemQueries.h"
#include "document/DocumentModel.h"
#include "document/ResourceManager.h"
#include "platform/plist/Plist.h"
#include "canvas/state/WindowContext.h"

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

int countTopicsNaming(const QList<Topic> &topics, const QString &imageName, int depth)
{
    if (depth >= plist::kMaxDepth)
        return 0;
    int count = 0;
    for (const Topic &topic : topics) {
        if (topic.imageName == imageName)
            ++count;
        if (topic.children)
            count += countTopicsNaming(*topic.children, imageName, depth + 1);
    }
    return count;
}

int countTopicsNaming(const Document &document, const QString &imageName)
{
    if (!document.contents || !document.contents->topics)
        return 0;
    return countTopicsNaming(*document.contents->topics, imageName, 0);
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
    undo->beginMacro(QCoreApplication::translate("DocumentView", "Insert Image"));
    const std::optional<QString> name = resources->addResource(*bytes, undo);
    if (name) {
        const QList<CanvasItem> selected = selectedItems(canvas->selection(), canvas->items());
        for (const CanvasItem &item : selected) {
            std::optional<Topic> topic = item.topic.get();
            if (!topic)
                continue;
            // Read anew for every topic: the topics handled before no longer
            // name their old file, which may now be free to remove.
            if (topic->hasImageName() && countTopicsNaming(model->document(), *topic->imageName) <= 1)
                resources->removeResource(topic->imageName, undo);
            topic->imageName = name;
            item.topic.set(*topic);
        }
    }
    undo->endMacro();
    return name.has_value();
}

} // namespace corvantis
