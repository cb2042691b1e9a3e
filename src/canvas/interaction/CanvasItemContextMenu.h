#pragma once

#include <QMenu>

namespace corvantis {

class WindowContext;

// The context menu of a topic: one fixed list of commands, the same for
// every topic. The commands work on the selection, not on the topic the
// menu was opened for. Each showing is a new menu with fresh commands.
class CanvasItemContextMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CanvasItemContextMenu(WindowContext &context, QWidget *parent = nullptr);
};

} // namespace corvantis
