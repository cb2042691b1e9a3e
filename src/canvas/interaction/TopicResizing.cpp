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

// Above the topics, their branches and their children, below the badges.
constexpr double kHandlesZ = 800;
constexpr double kHeldOpacity = 0.7;

} // namespace

double resizedWidth(double start, double travel, ResizeHandle::Edge edge)
{
    const double width = std::abs(edge == ResizeHandle::Edge::trailing ? start + 2 * travel : start - 2 * travel);
    return width > topic_metrics::minWidth ? width : topic_metrics::minWidth;
}

TopicResizing::TopicResizing(CanvasView *view, WindowContext *context)
    : QObject(view), m_view(view), m_context(context), m_handles(new ResizeHandlesItem)
{
    m_handles->setZValue(kHandlesZ);
    view->scene()->addItem(m_handles);
    connect(m_handles, &ResizeHandlesItem::pressed, this, &TopicResizing::begin);
    connect(m_handles, &ResizeHandlesItem::moved, this, &TopicResizing::follow);
    connect(m_handles, &ResizeHandlesItem::released, this, &TopicResizing::commit);
    Canvas *canvas = context ? context->canvas() : nullptr;
    if (!canvas)
        return;
    connect(canvas, &Canvas::selectionChanged, this, &TopicResizing::followSelection);
    // Frames change with every relayout and every new set of topic items.
    connect(canvas, &Canvas::itemsChanged, this, &TopicResizing::refresh);
    connect(canvas, &Canvas::isDraggingChanged, this, &TopicResizing::refresh);
    connect(context, &WindowContext::flagChanged, this, [this](WindowContext::Flag flag) {
        if (flag == WindowContext::Flag::EditTopicLabel)
            refresh();
    });
    // Handles are drawn only on the topics in view.
    followVisibleArea(*view, this, [this] { refresh(); });
    m_selected = canvas->selection();
    refresh();
}

TopicResizing::~TopicResizing()
{
    // Gone already when the scene went first.
    delete m_handles.data();
}

std::optional<ResizeHandle> TopicResizing::handle(const QString &identifier, ResizeHandle::Edge edge) const
{
    if (!m_handles)
        return std::nullopt;
    for (const ResizeHandle &handle : m_handles->decorations()) {
        if (handle.edge == edge && handle.topic && handle.topic->topic().identifier == identifier)
            return handle;
    }
    return std::nullopt;
}

void TopicResizing::followSelection(const QSet<QString> &selection)
{
    QTimer::singleShot(0, this, [this, selection] {
        m_selected = selection;
        refresh();
    });
}

bool TopicResizing::wantsHandles(const TopicItem &topic) const
{
    const Canvas *canvas = m_context ? m_context->canvas() : nullptr;
    return canvas && !canvas->isDragging() && !topic.isEditingLabel()
           && ResizeHandlesItem::fitsOnScreen(topic.frame().size.height);
}

double TopicResizing::band() const
{
    return topic_metrics::selectionPadding * (m_view && m_view->zoom() > 0 ? m_view->zoom() : 1);
}

void TopicResizing::appendHandles(QList<ResizeHandle> &handles, TopicItem *topic) const
{
    const QRectF box = topic->frame().toQRectF();
    const bool isHeld = topic == m_topic && m_held;
    for (const auto edge : {ResizeHandle::Edge::leading, ResizeHandle::Edge::trailing}) {
        // Centred on the left or right edge of the selection band.
        const double x = edge == ResizeHandle::Edge::leading ? box.left() - band() : box.right() + band();
        // While one handle is held the other gives way.
        const double opacity = !isHeld ? 1 : edge == *m_held ? kHeldOpacity : 0;
        handles.append({topic, edge, QPointF(x, box.center().y()), opacity});
    }
}

void TopicResizing::refresh()
{
    if (!m_view || !m_handles)
        return;
    const QRectF visible = visibleSceneRect(*m_view);
    const double reach = band() + ResizeHandlesItem::kSide / 2;
    QList<ResizeHandle> handles;
    // The held topic keeps its handles, in view or not; the others must be
    // selected: they are looked up, not searched for.
    if (m_topic && m_held)
        appendHandles(handles, m_topic);
    for (const QString &identifier : std::as_const(m_selected)) {
        m_view->forEachTopicItem(identifier, [&](TopicItem *topic) {
            if (topic != m_topic && visible.intersects(topic->frame().toQRectF().adjusted(-reach, 0, reach, 0))
                && wantsHandles(*topic))
                appendHandles(handles, topic);
        });
    }
    m_handles->setDecorations(std::move(handles));
}

void TopicResizing::begin(TopicItem *topic, ResizeHandle::Edge edge, const QPointF &screenPosition)
{
    const Canvas *canvas = m_context ? m_context->canvas() : nullptr;
    if (!topic || !canvas || canvas->isDragging() || topic->isEditingLabel())
        return;
    m_topic = topic;
    m_held = edge;
    // The width as laid out now, handle margins included, so that the
    // topic does not jump at the first touch.
    m_startWidth = topic->topicLayout().outer.width();
    m_pressX = screenPosition.x();
    m_width = resizedWidth(m_startWidth, 0, edge);
    m_changed = false;
    refresh();
}

void TopicResizing::follow(const QPointF &screenPosition)
{
    if (!m_topic || !m_held || !m_view || !m_handles)
        return;
    m_context->canvas()->setResizing(true);
    // Measured on the screen, so that a scroll of the view changes nothing;
    // the zoom is taken out, as widths are in the map's own units.
    const double zoom = m_view->zoom() > 0 ? m_view->zoom() : 1;
    m_width = resizedWidth(m_startWidth, (screenPosition.x() - m_pressX) / zoom, *m_held);
    m_changed = true;
    m_topic->setResizeWidth(m_width);
    // Only the held topic's handles move.
    QList<ResizeHandle> handles = m_handles->decorations();
    handles.removeIf([this](const ResizeHandle &handle) { return handle.topic == m_topic; });
    appendHandles(handles, m_topic);
    m_handles->setDecorations(std::move(handles));
}

void TopicResizing::commit()
{
    const bool changed = std::exchange(m_changed, false);
    TopicItem *topic = m_topic.data();
    m_topic.clear();
    m_held.reset();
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
