#pragma once

#include <QMenu>

namespace corvantis {

class WindowActions;
class WindowContext;

// The context menu of the canvas: one fixed list of commands, whatever is
// selected and wherever it was opened. Each showing is a new menu with a
// fresh Floating Topic entry; the zoom rows are the window's own zoom
// commands, so that their shortcuts stay unique in the window.
class CanvasContextMenu : public QMenu
{
    Q_OBJECT
public:
    CanvasContextMenu(WindowContext &context, const WindowActions &actions, QWidget *parent = nullptr);
};

} // namespace corvantis
