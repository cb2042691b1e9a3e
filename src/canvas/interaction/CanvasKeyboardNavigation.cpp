#include "canvas/interaction/CanvasKeyboardNavigation.h"

#include "canvas/state/Canvas.h"
#include "canvas/interaction/KeyboardSelectionMoves.h"
#include "canvas/state/TopicAdding.h"
#include "canvas/state/TopicDeletion.h"
#include "themes/ThemeController.h"
#include "canvas/state/WindowContext.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QTimer>

namespace corvantis {

CanvasKeyboardNavigation::CanvasKeyboardNavigation(QGraphicsView *view, WindowContext *context)
    : QObject(view), m_view(view), m_context(context), m_canvas(context ? context->canvas() : nullptr)
{
    if (!m_canvas)
        return;
    // Read now: a view attached while a label is edited waits for the edit
    // to end.
    m_installed = !m_canvas->isEditing();
    connect(m_canvas, &Canvas::isEditingChanged, this, &CanvasKeyboardNavigation::editingChanged);
    view->installEventFilter(this);
}

bool CanvasKeyboardNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const std::optional<Command> command = commandFor(*key);
    if (!command || !takesKeys())
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Claiming the key keeps a menu shortcut on it from running as well.
        // Return has no command here, so a menu entry on it may have it.
        if (*command == Command::none)
            return false;
        event->accept();
        return true;
    }
    perform(*command);
    // Taken even when nothing changed, so that the view neither scrolls nor
    // moves the focus on.
    return true;
}

std::optional<CanvasKeyboardNavigation::Command> CanvasKeyboardNavigation::commandFor(const QKeyEvent &event)
{
    // Arrows and Enter of the number pad count as the plain keys.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Up:
        return Command::up;
    case Qt::Key_Down:
        return Command::down;
    case Qt::Key_Left:
        return Command::left;
    case Qt::Key_Right:
        return Command::right;
    case Qt::Key_Tab:
        return Command::addChild;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return Command::deleteTopics;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Command::none;
    default:
        return std::nullopt;
    }
}

bool CanvasKeyboardNavigation::takesKeys() const
{
    if (!m_installed || !m_context || !m_canvas || !m_view)
        return false;
    // An open label editor holds the scene's focus.
    const QGraphicsScene *scene = m_view->scene();
    return !scene || !scene->focusItem();
}

void CanvasKeyboardNavigation::editingChanged(bool editing)
{
    if (editing) {
        m_installed = false;
        return;
    }
    // The key that ended the edit is still being handled; it must not reach
    // the canvas as well.
    QTimer::singleShot(0, this, [this] {
        if (m_canvas && !m_canvas->isEditing())
            m_installed = true;
    });
}

void CanvasKeyboardNavigation::moveSelection(SelectionMove move)
{
    if (const std::optional<QString> next = identifierAfterMove(move, m_canvas->selection(), m_canvas->items()))
        m_canvas->setSelection({*next});
}

void CanvasKeyboardNavigation::perform(Command command)
{
    switch (command) {
    case Command::up:
        moveSelection(SelectionMove::up);
        break;
    case Command::down:
        moveSelection(SelectionMove::down);
        break;
    case Command::left:
        moveSelection(SelectionMove::left);
        break;
    case Command::right:
        moveSelection(SelectionMove::right);
        break;
    case Command::addChild:
        addChildTopic(*m_context, ThemeController::shared());
        break;
    case Command::deleteTopics:
        deleteSelectedItems(*m_context);
        break;
    case Command::none:
        break;
    }
}

} // namespace corvantis
