#pragma once

#include <QMenu>

namespace corvantis {

class WindowActions;

// The context menu of a topic: one fixed list of commands, the same for
// every topic. The commands work on the selection, not on the topic the
// menu was opened for. The rows are the window's own commands (or their
// disabled stand-ins).
class CanvasItemContextMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CanvasItemContextMenu(WindowActions &actions, QWidget *parent = nullptr);
};

} // namespace corvantis
