/*
 * Sets or clears the image of the selected topics. Both commands supply only the change to one
 * topic; the shared helper releases the old image first and runs over the selection through
 * changeSelectedTopics.
 */
#include "actions/TopicImageCommands.h"

#include "actions/AddStickerButton.h"
#include "actions/DeleteTopicImageButton.h"
#include "canvas/state/DocumentEdit.h"
#include "canvas/state/SelectedTopicsEdit.h"

#include <functional>

namespace corvantis {

namespace {

// Changes the image of every selected topic and releases the file each
// showed before.
void changeSelectedImages(WindowContext &context, const QString &undoText,
                          const std::function<void(Topic &)> &change)
{
    changeSelectedTopics(context, undoText, [&change](const CanvasItem &, Topic &topic, DocumentEdit &edit) {
        // Has to come before the change, which overwrites the name this call needs.
        edit.releaseImage(topic.imageName);
        change(topic);
        // Reports a change even for a topic that had no image.
        return true;
    });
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
