/*
 * Enables image deletion from the selected canvas items, not just their identifiers, because the
 * test needs what each proxy shows.
 */
#include "actions/DeleteTopicImageButton.h"

#include "actions/TopicImageCommands.h"

#include <QCoreApplication>

#include <algorithm>

namespace corvantis {

DeleteTopicImageButton::DeleteTopicImageButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QString(),
                   //: Menu/Toolbar: Help.
                   QCoreApplication::translate("DeleteTopicImageButton",
                                               "Delete the image from the select topics of this mindmap."),
                   parent)
{
    followSettledSelectedItems([](const QList<CanvasItem> &selected) {
        // True disables the command. The empty case needs its own test because any_of over no
        // items is false and would enable it. With three topics of which one has no image, any_of
        // is true and the command is disabled.
        return selected.isEmpty() || std::any_of(selected.cbegin(), selected.cend(), [](const CanvasItem &item) {
                   return item.proxy->hasImageName == false;
               });
    });
}

QString DeleteTopicImageButton::title()
{
    //: Menu/Toolbar: Action to delete selected topic's image.
    return QCoreApplication::translate("DeleteTopicImageButton", "Delete Image");
}

void DeleteTopicImageButton::perform(WindowContext &context)
{
    deleteTopicImage(context);
}

} // namespace corvantis
