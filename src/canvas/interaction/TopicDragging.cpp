#include "canvas/interaction/TopicDragging.h"

#include "canvas/state/Canvas.h"
#include "canvas/interaction/CanvasHitTest.h"
#include "canvas/state/CanvasSides.h"
#include "canvas/view/CanvasView.h"
#include "canvas/interaction/ResizeHandlesItem.h"
#include "canvas/view/TopicItem.h"
#include "document/DocumentModel.h"
#include "canvas/state/WindowContext.h"

#include <QMouseEvent>
#include <QTimer>
#include <QUndoStack>

namespace corvantis {

namespace {

// A topic being moved draws over its siblings.
constexpr double kRaise = 1;

} // namespace

TopicDragging::TopicDragging(CanvasView *view, WindowContext *context) : QObject(view), m_view(view), m_context(context)
{
    view->viewport()->installEventFilter(this);
    Canvas *canvas = context ? context->canvas() : nullptr;
    if (!canvas)
        return;
    connect(canvas, &Canvas::selectionChanged, this, &TopicDragging::followSelection);
    // A topic selected before this view came up can be moved at once.
    m_selected = canvas->selection();
}

TopicDragging::~TopicDragging()
{
    if (m_isDragging)
        commit();
}

void TopicDragging::followSelection(const QSet<QString> &selection)
{
    QTimer::singleShot(0, this, [this, selection] { m_selected = selection; });
}

bool TopicDragging::eventFilter(QObject *, QEvent *event)
{
    if (!m_view || !m_context)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        return press(mouse->position().toPoint(), event->type() == QEvent::MouseButtonDblClick);
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!(mouse->buttons() & Qt::LeftButton)) {
            // The release went elsewhere: the gesture ends here.
            if (m_isDragging)
                commit();
            m_topic.clear();
            return false;
        }
        return move(mouse->position().toPoint());
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (!m_isDragging) {
            m_topic.clear();
            return false;
        }
        // Moves are merged while the pointer is fast: the release can lie
        // beyond the last move, and the topic goes where it was let go.
        move(mouse->position().toPoint());
        commit();
        m_topic.clear();
        m_justDragged = true;
        return true;
    }
    default:
        return false;
    }
}

bool TopicDragging::press(const QPoint &position, bool doubleClick)
{
    if (m_isDragging)
        commit();
    // The second press of a double click that began with a drag.
    const bool swallow = doubleClick && m_justDragged;
    m_justDragged = false;
    m_topic.clear();
    const TopicHit hit = topicHitAt(*m_view, position);

    if (!hit.topic || qgraphicsitem_cast<ResizeHandlesItem *>(hit.part))
        return swallow;
    const std::optional<QString> &identifier = hit.topic->topic().identifier;
    Canvas *canvas = m_context->canvas();
    if (!identifier || !m_selected.contains(*identifier) || !canvas || canvas->isResizing())
        return swallow;
    // No move while this topic's label is being edited.
    if (hit.topic->isEditingLabel())
        return swallow;
    m_topic = hit.topic;
    m_identifier = *identifier;
    m_pressPosition = position;
    return swallow;
}

bool TopicDragging::move(const QPoint &position)
{
    if (!m_topic)
        return false;
    if (!m_isDragging) {
        if ((position - m_pressPosition).manhattanLength() < kStartDistance)
            return false;
        m_isDragging = true;
        m_startPosition = m_topic->pos();
        m_dragPosition = m_startPosition;
        m_restoreZ = m_topic->zValue();
        m_topic->setZValue(m_restoreZ + kRaise);
    }
    Canvas *canvas = m_context->canvas();
    canvas->setDragging(true);
    if (!m_side)
        m_side = currentSide();
    mirrorWhenCrossed();
    // Measured on the screen, so that a scroll of the view during the move
    // changes nothing; the zoom is taken out, as positions are in the map's
    // own units.
    const double zoom = m_view->zoom() > 0 ? m_view->zoom() : 1;
    const QPointF travel = QPointF(position - m_pressPosition) / zoom;
    m_dragPosition = m_startPosition + travel;
    m_topic->setPos(m_dragPosition);
    m_view->scheduleFrameReport();
    return true;
}

// The side of its parent the topic is on now: its own frame as drawn, its
// parent's as the canvas holds it. None while the topic has no item yet.
std::optional<CanvasItemLayout> TopicDragging::currentSide() const
{
    const Canvas *canvas = m_context->canvas();
    const qsizetype index = canvas->itemIndex().indexOf(m_identifier);
    if (index < 0)
        return std::nullopt;
    CanvasItem moved = canvas->items().at(index);
    moved.frame = m_topic->frame();
    return sideOfParent(moved, canvas->items(), canvas->itemIndex());
}

void TopicDragging::mirrorWhenCrossed()
{
    if (!m_side || *m_side == CanvasItemLayout::main || !m_topic->topic().isMirrorChildren())
        return;
    const std::optional<CanvasItemLayout> side = currentSide();
    if (!side || *side == *m_side)
        return;
    if (m_topic->topic().hasChildren()) {
        const TopicBinding &binding = m_topic->binding();
        if (std::optional<Topic> topic = binding.get()) {
            if (!m_macroModel && binding.model()) {
                // The mirroring and the drop are undone together.
                m_macroModel = binding.model();
                m_macroModel->undoStack()->beginMacro(QString());
            }
            topic->mirrorChildPositions();
            binding.set(*topic);
        }
    }
    m_side = side;
}

void TopicDragging::commit()
{
    m_isDragging = false;
    m_side.reset();
    if (m_topic) {
        m_topic->setZValue(m_restoreZ);
        const TopicBinding binding = m_topic->binding();
        if (std::optional<Topic> topic = binding.get()) {
            topic->position = Point{m_dragPosition.x(), m_dragPosition.y()};
            binding.set(*topic);
        }
    }
    if (DocumentModel *model = m_macroModel.data()) {
        m_macroModel.clear();
        model->undoStack()->endMacro();
    }
    if (m_context && m_context->canvas())
        m_context->canvas()->setDragging(false);
}

} // namespace corvantis
