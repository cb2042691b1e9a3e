/*
 * Builds the menu entirely in its constructor, by passing command names to the row builder it
 * shares with the topic menu.
 */
#include "canvas/interaction/CanvasContextMenu.h"

#include "canvas/interaction/ContextMenuEntries.h"

namespace corvantis {

CanvasContextMenu::CanvasContextMenu(WindowActions &actions, QWidget *parent) : QMenu(parent)
{
    addContextMenuRows(*this, actions,
                       {"AddFloatingTopicButton", "", "CutButton", "CopyButton", "PasteButton", "", "ZoomInButton",
                        "ZoomOutButton", "ZoomActualSizeButton", "", "AlignMenu", "", "ResizeToFitContentButton"});
}

} // namespace corvantis
