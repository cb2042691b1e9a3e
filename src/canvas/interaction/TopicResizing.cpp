#include "canvas/interaction/TopicResizing.h"

#include "canvas/state/Canvas.h"
#include "canvas/view/CanvasView.h"
#include "canvas/view/CanvasViewGeometry.h"
#include "canvas/view/TopicItem.h"
#include "canvas/view/TopicLayout.h"
#include "canvas/state/WindowContext.h"

#include <QTimer>

#include <cmath>

namespace corvantis {

namespace {

// Over the topic's label and image, under its children's views.
constexpr double kHandleZ = 0.75;

} // namespace

double resizedWidth(double start, double travel, ResizeHandleItem::Edge edge)
{
    const double width = std::abs(edge == ResizeHandleItem::Edge::trailing ? start + 2 * travel : start - 2 * travel);
    return width > topic_metrics::minWidth ? width : topic_metrics::minWidth;
}

TopicResizing::TopicResizing(CanvasView *view, WindowContext *context) : QObject(view), m_view(view), m_context(context)
{
    Canvas *canvas = context ? context->canvas() : nullptr;
    if (!canvas)
        return;
    connect(canvas, &Canvas::selectionChanged, this, &TopicResizing::followSelection);
    // Frames change with every relayout and every new set of topic items.
    connect(canvas, &Canvas::itemsChanged, this, &TopicResizing::refresh);
    connect(canvas, &Canvas::isDraggingChanged, this, &TopicResizing::refresh);
    connect(context, &WindowContext::flagChanged, this, &TopicResizing::refresh);
    // Handles are made only for the topics in view.
    followVisibleArea(*view, this, [this] { refresh(); });
    m_selected = canvas->selection();
    refresh();
}

ResizeHandleItem *TopicResizing::handle(const QString &identifier, ResizeHandleItem::Edge edge) const
{
    if (!m_view)
        return nullptr;
    for (TopicItem *topic : m_view->topicItems(identifier)) {
        const auto found = m_handles.constFind(topic);
        if (found != m_handles.cend() && found->topic)
            return edge == ResizeHandleItem::Edge::leading ? found->leading.data() : found->trailing.data();
    }
    return nullptr;
}

void TopicResizing::followSelection(const QSet<QString> &selection)
{
    QTimer::singleShot(0, this, [this, selection] {
        m_selected = selection;
        refresh();
    });
}

bool TopicResizing::wantsHandles(TopicItem *topic) const
{
    if (topic == m_topic && m_held)
        return true;
    const Canvas *canvas = m_context ? m_context->canvas() : nullptr;
    const std::optional<QString> &identifier = topic->topic().identifier;
    return canvas && !canvas->isDragging() && identifier && m_selected.contains(*identifier) &&
           !topic->isEditingLabel() && ResizeHandleItem::fitsOnScreen(topic->frame().size.height);
}

void TopicResizing::refresh()
{
    if (!m_view)
        return;
    const QRectF visible = visibleSceneRect(*m_view);
    const auto inView = [&](const TopicItem *topic) {
        return (topic == m_topic && m_held) || visible.intersects(topic->mapRectToScene(topic->topicLayout().outer));
    };
    for (auto it = m_handles.begin(); it != m_handles.end();) {
        if (it->topic && wantsHandles(it->topic) && inView(it->topic)) {
            ++it;
            continue;
        }
        // Possibly in the middle of handling an event of their own.
        for (ResizeHandleItem *handle : {it->leading.data(), it->trailing.data()}) {
            if (handle) {
                handle->hide();
                handle->deleteLater();
            }
        }
        it = m_handles.erase(it);
    }
    // Only the selected topics can want handles (the held one is selected
    // or kept above): they are looked up, not searched for.
    for (const QString &identifier : std::as_const(m_selected)) {
        m_view->forEachTopicItem(identifier, [&](TopicItem *topic) {
            if (!m_handles.contains(topic) && wantsHandles(topic) && inView(topic))
                m_handles.insert(topic, makeHandles(topic));
        });
    }
    for (const Handles &handles : std::as_const(m_handles))
        place(handles);
}

TopicResizing::Handles TopicResizing::makeHandles(TopicItem *topic)
{
    Handles handles{topic, new ResizeHandleItem(ResizeHandleItem::Edge::leading, topic),
                    new ResizeHandleItem(ResizeHandleItem::Edge::trailing, topic)};
    for (ResizeHandleItem *handle : {handles.leading.data(), handles.trailing.data()}) {
        handle->setZValue(kHandleZ);
        connect(handle, &ResizeHandleItem::pressed, this,
                [this, topic = QPointer<TopicItem>(topic), handle](const QPointF &position) {
                    if (topic)
                        begin(topic, handle, position);
                });
        connect(handle, &ResizeHandleItem::moved, this, &TopicResizing::follow);
        connect(handle, &ResizeHandleItem::released, this, &TopicResizing::commit);
    }
    return handles;
}

// Each handle is centred on the left or right edge of the selection band.
void TopicResizing::place(const Handles &handles)
{
    if (!handles.topic)
        return;
    const QRectF box = handles.topic->topicLayout().box;
    const double band = topic_metrics::selectionPadding;
    if (handles.leading)
        handles.leading->setPos(box.left() - band, box.center().y());
    if (handles.trailing)
        handles.trailing->setPos(box.right() + band, box.center().y());
    const bool leadingHeld = handles.leading && handles.leading->isHeld();
    const bool trailingHeld = handles.trailing && handles.trailing->isHeld();
    if (handles.leading)
        handles.leading->setOpacity(trailingHeld ? 0 : 1);
    if (handles.trailing)
        handles.trailing->setOpacity(leadingHeld ? 0 : 1);
}

void TopicResizing::begin(TopicItem *topic, ResizeHandleItem *handle, const QPointF &screenPosition)
{
    const Canvas *canvas = m_context ? m_context->canvas() : nullptr;
    if (!canvas || canvas->isDragging() || topic->isEditingLabel())
        return;
    m_topic = topic;
    m_held = handle;
    // The width as laid out now, handle margins included, so that the
    // topic does not jump at the first touch.
    m_startWidth = topic->topicLayout().outer.width();
    m_pressX = screenPosition.x();
    m_width = resizedWidth(m_startWidth, 0, handle->edge());
    m_changed = false;
    refresh();
}

void TopicResizing::follow(const QPointF &screenPosition)
{
    if (!m_topic || !m_held || !m_view)
        return;
    m_context->canvas()->setResizing(true);
    // Measured on the screen, so that a scroll of the view changes nothing;
    // the zoom is taken out, as widths are in the map's own units.
    const double zoom = m_view->zoom() > 0 ? m_view->zoom() : 1;
    m_width = resizedWidth(m_startWidth, (screenPosition.x() - m_pressX) / zoom, m_held->edge());
    m_changed = true;
    m_topic->setResizeWidth(m_width);
    refresh();
}

void TopicResizing::commit()
{
    const bool changed = std::exchange(m_changed, false);
    TopicItem *topic = m_topic.data();
    m_topic.clear();
    m_held.clear();
    if (topic && changed) {
        const TopicBinding binding = topic->binding();
        if (std::optional<Topic> stored = binding.get()) {
            // A topic without a style gets one holding only its width, so
            // that the width is not lost; every other field still comes from
            // the theme.
            if (!stored->style)
                stored->style = TopicStyle{};
            stored->style->maxLayoutWidth = m_width;
            binding.set(*stored);
        }
        // The view keeps showing the new width; the stored width, once it
        // comes back from the document, takes its place.
    }
    if (m_context && m_context->canvas())
        m_context->canvas()->setResizing(false);
    refresh();
}

} // namespace corvantis
