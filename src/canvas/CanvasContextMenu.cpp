/*
 * Fills the menu on construction: adding a floating topic, then, below a separator, the zoom
 * commands.
 */
#include "canvas/CanvasContextMenu.h"

#include "canvas/AddFloatingTopicButton.h"
#include "canvas/ContextMenuEntries.h"
#include "commands/ZoomActualSizeButton.h"
#include "commands/ZoomInButton.h"
#include "commands/ZoomOutButton.h"
#include "window/WindowContext.h"

namespace corvantis {

CanvasContextMenu::CanvasContextMenu(WindowContext &context, QWidget *parent) : QMenu(parent)
{
    addContextMenuEntry<AddFloatingTopicButton>(*this, context);
    addSeparator();
    // The zoom entries take the document model as it is when the menu is built; the entry above
    // takes the window context.
    addContextMenuEntry<ZoomInButton>(*this, context.documentModel());
    addContextMenuEntry<ZoomOutButton>(*this, context.documentModel());
    addContextMenuEntry<ZoomActualSizeButton>(*this, context.documentModel());
}

} // namespace corvantis
