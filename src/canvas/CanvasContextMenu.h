#pragma once

#include <QMenu>

namespace corvantis {

class WindowContext;

// The context menu of the canvas: one fixed list of commands, whatever is
// selected and wherever it was opened. Each showing is a new menu with
// fresh commands that work on the window's document and selection.
class CanvasContextMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CanvasContextMenu(WindowContext &context, QWidget *parent = nullptr);
};

} // namespace corvantis
