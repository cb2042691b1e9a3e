/*
 * Turns left presses on topics into selection changes and keeps the topics' tint in step with the
 * canvas selection. The event filter finds the topic under the pointer and calls press or toggle,
 * which write to the canvas. The canvas's change signal leads back to followSelection, which
 * updates m_shown and the tint on a later turn of the event loop. A plain press is judged against
 * m_shown, so it goes by what the topics show and not by a newer canvas selection.
 */
#include "canvas/interaction/CanvasItemSelection.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/LabelEditing.h"
#include "canvas/interaction/CanvasHitTest.h"
#include "canvas/view/CanvasView.h"
#include "canvas/view/TopicItem.h"
#include "canvas/state/WindowContext.h"

#include <QMouseEvent>
#include <QTimer>


namespace corvantis {

CanvasItemSelection::CanvasItemSelection(CanvasView *view, WindowContext *context)
    : QObject(view), m_view(view), m_context(context)
{
    view->viewport()->installEventFilter(this);
    Canvas *canvas = context ? context->canvas() : nullptr;
    if (!canvas)
        return;
    connect(canvas, &Canvas::selectionChanged, this, &CanvasItemSelection::followSelection);
    // Topic items come and go with the document; new ones take the tint
    // once their frames are in.
    connect(canvas, &Canvas::itemsChanged, this, &CanvasItemSelection::applyTint);
    // A selection made before the connection above sent no signal here, so it is taken up now.
    followSelection(canvas->selection());
}

bool CanvasItemSelection::eventFilter(QObject *, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton || !m_view)
        return false;
    if (TopicItem *item = topicHitAt(*m_view, mouse->position().toPoint()).topic) {
        // A double click arrives as a press followed by a double-click event; toggling on both
        // would undo the first change.
        if (type == QEvent::MouseButtonPress && (mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
            toggle(item->topic().id());
        else
            press(item->topic().id());
    }
    // The press goes on to the topic, which may go on to drag it.
    return false;
}

void CanvasItemSelection::press(const QString &identifier)
{
    if (!m_context || m_shown.contains(identifier))
        return;
    Canvas *canvas = m_context->canvas();
    if (!canvas)
        return;
    canvas->setSelection({identifier});
    if (m_context->flag(WindowContext::Flag::EditTopicLabel)) {
        canvas->setEditing(false);
        m_context->setFlag(WindowContext::Flag::EditTopicLabel, false);
    }
}

void CanvasItemSelection::toggle(const QString &identifier)
{
    Canvas *canvas = m_context ? m_context->canvas() : nullptr;
    if (!canvas)
        return;
    endLabelEditing(*m_context);
    QSet<QString> selection = canvas->selection();
    // remove tells whether the topic was in the set: with {A, B}, toggling B leaves {A}, and
    // toggling C gives {A, B, C}.
    if (!selection.remove(identifier))
        selection.insert(identifier);
    canvas->setSelection(selection);
}

void CanvasItemSelection::followSelection(const QSet<QString> &selection)
{
    // The selection is captured by value, so each queued call works on the set it was given. With
    // this object as context, a call still waiting is dropped when the object is destroyed.
    QTimer::singleShot(0, this, [this, selection] {
        if (selection == m_shown)
            return;
        // m_shown changes first, so the loop can tell which topics have left: going from {A, B} to
        // {B, C}, A loses its tint here, and applyTint then tints B and C.
        const QSet<QString> previous = std::exchange(m_shown, selection);
        for (const QString &identifier : previous) {
            if (!m_shown.contains(identifier))
                tint(identifier, false);
        }
        applyTint();
    });
}

// Only the selected topics are visited: new items start untinted.
void CanvasItemSelection::applyTint()
{
    for (const QString &identifier : std::as_const(m_shown))
        tint(identifier, true);
}

void CanvasItemSelection::tint(const QString &identifier, bool tinted)
{
    if (!m_view)
        return;
    m_view->forEachTopicItem(identifier, [tinted](TopicItem *item) { item->setSelectionTinted(tinted); });
}

} // namespace corvantis
