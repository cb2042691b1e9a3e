#include "commands/MenuCommands.h"

#include "canvas/state/WindowActions.h"
#include "commands/InspectorButton.h"
#include "commands/InspectorTabButton.h"
#include "commands/OutlineButton.h"
#include "commands/SearchButton.h"
#include "commands/SettingsButton.h"
#include "commands/ZoomToFrameButton.h"

namespace corvantis {

void addMenuCommands(WindowActions &actions, WindowContext &context, CanvasView *view)
{
    // Each string must match the name used in the menu rows exactly.
    actions.addButton<InspectorButton>(QStringLiteral("InspectorButton"), context);
    actions.addButton<SearchButton>(QStringLiteral("SearchButton"), context);
    actions.addButton<OutlineButton>(QStringLiteral("OutlineButton"), context);
    actions.addButton<StyleInspectorButton>(QStringLiteral("StyleInspectorButton"), context);
    actions.addButton<DocumentInspectorButton>(QStringLiteral("DocumentInspectorButton"), context);
    actions.addButton<SettingsButton>(QStringLiteral("SettingsButton"), context);
    // The two zoom-to-fit commands also need the canvas view, so they are constructed here and
    // just their action is filed.
    actions.add(QStringLiteral("ZoomToSelectionButton"), (new ZoomToSelectionButton(context, view, &actions))->action());
    actions.add(QStringLiteral("ZoomToFitContentButton"),
                (new ZoomToFitContentButton(context, view, &actions))->action());
}

} // namespace corvantis
