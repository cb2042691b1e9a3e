#include "actions/TopicStyleCommands.h"

#include "actions/PasteTopicStyleButton.h"
#include "actions/ResetTopicStyleButton.h"
#include "actions/TopicClipboard.h"
#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemQueries.h"
#include "canvas/state/DocumentEdit.h"
#include "canvas/state/WindowContext.h"

namespace corvantis {

namespace {

QList<CanvasItem> liveSelectedItems(WindowContext &context)
{
    Canvas *canvas = context.canvas();
    return canvas ? selectedItems(canvas->selection(), canvas->items()) : QList<CanvasItem>();
}

} // namespace

void copyTopicStyle(WindowContext &context)
{
    const QList<CanvasItem> selected = liveSelectedItems(context);
    if (selected.isEmpty())
        return;
    const CanvasItem &first = selected.first();
    Topic topic = first.topic.get().value_or(first.proxy.topic);
    if (topic.style)
        topic.style->maxLayoutWidth.reset();
    TopicClipboard::writeTopicStyle(topic);
}

void pasteTopicStyle(WindowContext &context)
{
    const std::optional<Topic> source = TopicClipboard::readTopicStyle();
    if (!source)
        return;
    const TopicStyle style = source->style.value_or(TopicStyle{});
    const std::optional<BranchStyle> branchStyle =
        source->branch ? std::optional<BranchStyle>(source->branch->style.value_or(BranchStyle{})) : std::nullopt;
    DocumentEdit edit(context.documentModel());
    for (const CanvasItem &item : liveSelectedItems(context)) {
        std::optional<Topic> topic = edit.topic(item.topic);
        if (!topic)
            continue;
        topic->applyStyle(style, branchStyle, false);
        edit.setTopic(item.topic, *topic);
    }
    edit.commit(PasteTopicStyleButton::title());
}

void resetTopicStyle(WindowContext &context)
{
    DocumentEdit edit(context.documentModel());
    if (!edit.hasDocument() || !edit.document().theme)
        return;
    const Theme theme = *edit.document().theme;
    for (const CanvasItem &item : liveSelectedItems(context)) {
        std::optional<Topic> topic = edit.topic(item.topic);
        if (!topic)
            continue;
        topic->style = item.proxy.isFloating == true ? theme.floatingTopic : theme.topic;
        edit.setTopic(item.topic, *topic);
    }
    edit.commit(ResetTopicStyleButton::title());
}

} // namespace corvantis
