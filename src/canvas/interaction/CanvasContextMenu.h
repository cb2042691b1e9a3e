#pragma once

#include <QMenu>

namespace corvantis {

class WindowActions;

// The context menu of the canvas: one fixed list of commands, whatever is
// selected and wherever it was opened. The rows are the window's own
// commands (or their disabled stand-ins), so that a shortcut stays unique
// in the window and every placement shows the same state.
class CanvasContextMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CanvasContextMenu(WindowActions &actions, QWidget *parent = nullptr);
};

} // namespace corvantis
