#pragma once

#include "canvas/interaction/KeyboardSelectionMoves.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QGraphicsView;
class QKeyEvent;

namespace corvantis {

class Canvas;
class WindowContext;

// The canvas's own keys, pressed without modifiers while the view has the
// keyboard focus: the arrows walk the selection through the topic tree, Tab
// adds a child to the selected topic and opens its label, Backspace (or
// Delete) removes the selected topics with their subtrees. Return is taken
// and does nothing, unless a menu entry binds it. The menus may bind Tab and
// Backspace too; the canvas keeps those, so one press runs one command.
//
// The keys go to the label editor instead while a label is edited: they are
// left alone from the moment editing starts until one turn of the event loop
// after it ends, and whenever an item of the canvas holds the keyboard focus.
// Attaches to the view from outside and lives as long as it.
class CanvasKeyboardNavigation : public QObject
{
    Q_OBJECT
public:
    CanvasKeyboardNavigation(QGraphicsView *view, WindowContext *context);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Command { up, down, left, right, addChild, deleteTopics, none };

    static std::optional<Command> commandFor(const QKeyEvent &event);
    bool takesKeys() const;
    void editingChanged(bool editing);
    void perform(Command command);
    void moveSelection(SelectionMove move);

    QPointer<QGraphicsView> m_view;
    QPointer<WindowContext> m_context;
    QPointer<Canvas> m_canvas;
    bool m_installed = false;
};

} // namespace corvantis
