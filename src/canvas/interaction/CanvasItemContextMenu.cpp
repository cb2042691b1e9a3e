/*
 * Builds the menu in its constructor from command names alone, through the same row builder as the
 * canvas menu.
 */
#include "canvas/interaction/CanvasItemContextMenu.h"

#include "canvas/interaction/ContextMenuEntries.h"

namespace corvantis {

CanvasItemContextMenu::CanvasItemContextMenu(WindowActions &actions, QWidget *parent) : QMenu(parent)
{
    // Nothing here looks at the selection: fold and unfold, for example, are both listed, whatever
    // state the topics are in.
    addContextMenuRows(*this, actions,
                       {"AddChildTopicButton", "AddSiblingTopicButton", "", "CutButton", "CopyButton", "PasteButton",
                        "", "CopyTopicStyleButton", "PasteTopicStyleButton", "ResetTopicStyleButton", "",
                        "DeleteButton", "DeleteTopicImageButton", "", "EditTopicLabelButton", "",
                        "DetachTopicButton", "", "FoldTopicButton", "UnfoldTopicButton", "", "AlignMenu", "",
                        "ResizeToFitContentButton"});
}

} // namespace corvantis
