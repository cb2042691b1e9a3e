#include "actions/TopicImageCommands.h"

#include "actions/AddStickerButton.h"
#include "actions/DeleteTopicImageButton.h"
#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemQueries.h"
#include "canvas/state/DocumentEdit.h"
#include "canvas/state/WindowContext.h"

#include <functional>

namespace corvantis {

namespace {

// Changes the image of every selected topic and releases the file each
// showed before.
void changeSelectedImages(WindowContext &context, const QString &undoText,
                          const std::function<void(Topic &)> &change)
{
    Canvas *canvas = context.canvas();
    if (!canvas)
        return;
    DocumentEdit edit(context.documentModel());
    for (const CanvasItem &item : selectedItems(canvas->selection(), canvas->items())) {
        std::optional<Topic> topic = edit.topic(item.topic);
        if (!topic)
            continue;
        edit.releaseImage(topic->imageName);
        change(*topic);
        edit.setTopic(item.topic, *topic);
    }
    edit.commit(undoText);
}

} // namespace

void applySticker(WindowContext &context, const QString &assetName, const QColor &tint)
{
    changeSelectedImages(context, AddStickerButton::title(), [&](Topic &topic) {
        topic.imageName = assetName;
        if (topic.style)
            topic.style->imageTintColor = tint;
    });
}

void deleteTopicImage(WindowContext &context)
{
    changeSelectedImages(context, DeleteTopicImageButton::title(), [](Topic &topic) { topic.imageName.reset(); });
}

} // namespace corvantis
