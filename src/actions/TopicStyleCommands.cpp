/*
 * Copies, pastes and resets topic styles. The clipboard carries a whole topic rather than a bare
 * style, so paste can take both the topic style and the branch style from it. Paste and reset
 * fetch their styles once and then apply them to the selection through changeSelectedTopics.
 */
#include "actions/TopicStyleCommands.h"

#include "actions/PasteTopicStyleButton.h"
#include "actions/ResetTopicStyleButton.h"
#include "actions/TopicClipboard.h"
#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemQueries.h"
#include "canvas/state/DocumentEdit.h"
#include "canvas/state/SelectedTopicsEdit.h"
#include "canvas/state/WindowContext.h"

namespace corvantis {

void copyTopicStyle(WindowContext &context)
{
    Canvas *canvas = context.canvas();
    const std::optional<CanvasItem> first =
        canvas ? firstSelectedItem(canvas->selection(), canvas->items()) : std::nullopt;
    if (!first)
        return;
    Topic topic = first->topic.get().value_or(first->proxy->topic);
    // Changes the local copy only; the topic in the document keeps its width.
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
    // A source without a branch gives no branch style to paste, while a branch that has no style
    // of its own gives a default one.
    const std::optional<BranchStyle> branchStyle =
        source->branch ? std::optional<BranchStyle>(source->branch->style.value_or(BranchStyle{})) : std::nullopt;
    changeSelectedTopics(context, PasteTopicStyleButton::title(),
                         [&](const CanvasItem &, Topic &topic, DocumentEdit &) {
                             topic.applyStyle(style, branchStyle, false);
                             return true;
                         });
}

void resetTopicStyle(WindowContext &context)
{
    DocumentModel *model = context.documentModel();
    if (!model || !model->document().theme)
        return;
    // A copy, so the styles do not depend on the document while it is being edited.
    const Theme theme = *model->document().theme;
    changeSelectedTopics(context, ResetTopicStyleButton::title(),
                         [&](const CanvasItem &item, Topic &topic, DocumentEdit &) {
                             topic.style = item.proxy->isFloating == true ? theme.floatingTopic : theme.topic;
                             return true;
                         });
}

} // namespace corvantis
