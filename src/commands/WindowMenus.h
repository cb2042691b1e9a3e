#pragma once

class QWidget;

namespace corvantis {

class WindowActions;
class WindowContext;

// Makes the window's sub-menus once each and files them in its registry,
// so that every place that shows one shows the same menu: "AddButton" (the
// toolbar's Add menu), "ExportMenu", "CopyAsMenu",
// "InspectorMenu", "ZoomMenu", "ZoomPicker" and "ActionsButton" (the
// toolbar's Actions menu), each placing "AlignMenu" where the arrangement
// commands filed it. The menus belong to `window`.
void addWindowMenus(WindowActions &actions, WindowContext &context, QWidget *window);

} // namespace corvantis
