#include "canvas/interaction/CanvasContextMenuPresenter.h"

#include "canvas/interaction/CanvasContextMenu.h"
#include "canvas/interaction/CanvasHitTest.h"
#include "canvas/interaction/CanvasItemContextMenu.h"
#include "canvas/state/Canvas.h"
#include "canvas/state/LabelEditing.h"
#include "canvas/state/WindowActions.h"
#include "canvas/state/WindowContext.h"
#include "canvas/view/CanvasView.h"
#include "canvas/view/TopicItem.h"

#include <QContextMenuEvent>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QKeyEvent>

#include <optional>

namespace corvantis {

namespace {

bool isContextMenuKey(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
        || (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

// The lower leading corner of the first selected topic, in canvas order,
// that the viewport shows; nothing when none shows.
std::optional<QPoint> firstSelectedTopicInView(const CanvasView &view, const Canvas &canvas)
{
    const QRect viewport = view.viewport()->rect();
    const QRectF shown = view.mapToScene(viewport).boundingRect();
    for (const CanvasItem &item : canvas.items()) {
        const std::optional<QString> &identifier = item.proxy->identifier();
        if (!identifier || !canvas.selection().contains(*identifier))
            continue;
        const QRectF frame = item.frame.toQRectF();
        if (!frame.intersects(shown))
            continue;
        const QRect onScreen = view.mapFromScene(frame).boundingRect() & viewport;
        return onScreen.bottomLeft();
    }
    return std::nullopt;
}

} // namespace

CanvasContextMenuPresenter::CanvasContextMenuPresenter(CanvasView *view, WindowContext *context,
                                                       WindowActions *actions)
    : QObject(view), m_view(view), m_context(context), m_actions(actions)
{
    // A right-click reaches the viewport; the keys and a keyboard's own menu
    // request reach the view, which holds the focus.
    view->viewport()->installEventFilter(this);
    view->installEventFilter(this);
}

bool CanvasContextMenuPresenter::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_view || !m_context || !m_actions)
        return false;
    if (event->type() == QEvent::KeyPress && watched == m_view) {
        if (isEditingLabel() || !isContextMenuKey(*static_cast<QKeyEvent *>(event)))
            return false;
        openFromKeyboard();
        return true;
    }
    if (event->type() != QEvent::ContextMenu)
        return false;
    const auto *request = static_cast<QContextMenuEvent *>(event);
    if (request->reason() != QContextMenuEvent::Mouse) {
        if (isEditingLabel())
            return false;
        openFromKeyboard();
        return true;
    }
    if (watched != m_view->viewport())
        return false;
    const TopicHit hit = topicHitAt(*m_view, request->pos());
    // The label editor shows its own menu for its text.
    if (dynamic_cast<QGraphicsTextItem *>(hit.part))
        return false;
    openAtPointer(hit.topic, request->globalPos());
    return true;
}

// The label editor holds the scene's focus while it is open.
bool CanvasContextMenuPresenter::isEditingLabel() const
{
    const QGraphicsScene *scene = m_view->scene();
    return scene && scene->focusItem();
}

void CanvasContextMenuPresenter::openAtPointer(TopicItem *topic, const QPoint &globalPosition)
{
    if (!topic) {
        show(new CanvasContextMenu(*m_actions, m_view), globalPosition);
        return;
    }
    Canvas *canvas = m_context->canvas();
    if (canvas && !canvas->selection().contains(topic->topic().id())) {
        canvas->setSelection({topic->topic().id()});
        endLabelEditing(*m_context);
    }
    show(new CanvasItemContextMenu(*m_actions, m_view), globalPosition);
}

void CanvasContextMenuPresenter::openFromKeyboard()
{
    // The platform may ask for the menu and deliver the key as well.
    if (m_menu && m_menu->isVisible())
        return;
    const Canvas *canvas = m_context->canvas();
    const QPoint middle = m_view->viewport()->rect().center();
    if (!canvas || canvas->selection().isEmpty()) {
        show(new CanvasContextMenu(*m_actions, m_view), m_view->viewport()->mapToGlobal(middle));
        return;
    }
    const QPoint anchor = firstSelectedTopicInView(*m_view, *canvas).value_or(middle);
    show(new CanvasItemContextMenu(*m_actions, m_view), m_view->viewport()->mapToGlobal(anchor));
}

void CanvasContextMenuPresenter::show(QMenu *menu, const QPoint &globalPosition)
{
    if (m_menu)
        m_menu->deleteLater();
    m_menu = menu;
    // The rows stay the window's; only this menu goes.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    menu->popup(globalPosition);
}

} // namespace corvantis
