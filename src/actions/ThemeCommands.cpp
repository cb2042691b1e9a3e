/*
 * Registers the window's three theme commands.
 */
#include "actions/ThemeCommands.h"

#include "actions/ThemePickerButton.h"
#include "canvas/state/WindowActions.h"
#include "themes/picker/ImportThemeButton.h"
#include "themes/picker/SaveThemeButton.h"

namespace corvantis {

void addThemeCommands(WindowActions &actions, WindowContext &context, QWidget *window)
{
    actions.addButton<ThemePickerButton>(QStringLiteral("ThemePickerButton"), context);
    // Save and import also need the window, so they are built here. Only their actions are filed,
    // while the button objects are parented to the registry, which deletes them.
    actions.add(QStringLiteral("SaveThemeButton"), (new SaveThemeButton(context, window, &actions))->action());
    actions.add(QStringLiteral("ImportThemeButton"), (new ImportThemeButton(context, window, &actions))->action());
}

} // namespace corvantis
