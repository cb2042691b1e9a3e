#include "canvas/interaction/CanvasItemContextMenu.h"

#include "canvas/state/AddChildTopicButton.h"
#include "canvas/state/AddSiblingTopicButton.h"
#include "canvas/interaction/ContextMenuEntries.h"
#include "canvas/state/DeleteButton.h"
#include "canvas/state/DetachTopicButton.h"
#include "canvas/state/EditTopicLabelButton.h"
#include "canvas/state/FoldTopicButton.h"
#include "canvas/state/UnfoldTopicButton.h"
#include "canvas/state/WindowContext.h"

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
    addContextMenuEntry<FoldTopicButton>(*this, context);
    addContextMenuEntry<UnfoldTopicButton>(*this, context);
}

} // namespace corvantis
