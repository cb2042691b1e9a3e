#include "canvas/interaction/CanvasContextMenu.h"

#include "canvas/interaction/ContextMenuEntries.h"
#include "canvas/state/AddFloatingTopicButton.h"
#include "canvas/state/WindowActions.h"
#include "canvas/state/WindowContext.h"

namespace corvantis {

CanvasContextMenu::CanvasContextMenu(WindowContext &context, const WindowActions &actions, QWidget *parent)
    : QMenu(parent)
{
    addContextMenuEntry<AddFloatingTopicButton>(*this, context);
    addSeparator();
    for (const char *name : {"ZoomInButton", "ZoomOutButton", "ZoomActualSizeButton"}) {
        if (QAction *zoom = actions.action(QString::fromLatin1(name)))
            addAction(zoom);
    }
}

} // namespace corvantis
