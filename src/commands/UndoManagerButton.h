#pragma once

#include <QToolButton>

class QUndoStack;

namespace corvantis {

class WindowActions;

// The toolbar's Undo item: a tap undoes (the item itself is always
// enabled; with nothing to undo the tap changes nothing), holding it opens
// the window's Undo and Redo, which follow the undo stack.
class UndoManagerButton : public QToolButton
{
    Q_OBJECT
public:
    UndoManagerButton(QUndoStack *undoStack, WindowActions &actions, QWidget *parent = nullptr);
};

} // namespace corvantis
