/*
 * Fills a topic's context menu on construction with commands for adding, deleting, label editing,
 * detaching and folding, set apart by separators. The order of the calls is the order of the
 * entries.
 */
#include "canvas/CanvasItemContextMenu.h"

#include "canvas/AddChildTopicButton.h"
#include "canvas/AddSiblingTopicButton.h"
#include "canvas/ContextMenuEntries.h"
#include "canvas/DeleteButton.h"
#include "canvas/DetachTopicButton.h"
#include "canvas/EditTopicLabelButton.h"
#include "canvas/FoldTopicButton.h"
#include "canvas/UnfoldTopicButton.h"
#include "window/WindowContext.h"

namespace corvantis {

CanvasItemContextMenu::CanvasItemContextMenu(WindowContext &context, QWidget *parent) : QMenu(parent)
{
    addContextMenuEntry<AddChildTopicButton>(*this, context);
    addContextMenuEntry<AddSiblingTopicButton>(*this, context);
    addSeparator();
    addContextMenuEntry<DeleteButton>(*this, context);
    addSeparator();
    addContextMenuEntry<EditTopicLabelButton>(*this, context);
    addSeparator();
    addContextMenuEntry<DetachTopicButton>(*this, context);
    addSeparator();
    // Both entries are added here without a look at whether the selected topic is folded.
    addContextMenuEntry<FoldTopicButton>(*this, context);
    addContextMenuEntry<UnfoldTopicButton>(*this, context);
}

} // namespace corvantis
