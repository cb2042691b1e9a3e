/*
 * Keeps a toolbar beside each selected or folded topic in view and carries out its button. Signals
 * from the canvas, the window flags and the visible area all lead to update(), which builds the
 * whole list anew and hands it to one drawing item. Two caches keep that cheap: m_candidates holds
 * positions in the item list and must be reset whenever the items or the followed selection
 * change, while m_sides remembers the side of each toolbar shown. A button press comes back
 * through perform(), which changes the selection or the document; the toolbars then follow from
 * the canvas's signals.
 */
#include "canvas/interaction/TopicToolbarLayer.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemLookup.h"
#include "canvas/state/CanvasSides.h"
#include "canvas/state/TopicAdding.h"
#include "canvas/interaction/ResizeHandlesItem.h"
#include "canvas/view/CanvasViewGeometry.h"
#include "platform/widgets/ScaledMetric.h"
#include "themes/ThemeController.h"
#include "canvas/state/WindowContext.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTimer>

namespace corvantis {

namespace {

// On screen, at the default text size.
constexpr double kToolbarWidth = 30;
// Above the topics, their branches and their badges.
constexpr double kToolbarZ = 1000;

} // namespace

// Folding alone is enough, so a folded topic keeps its toolbar when unselected. Label editing,
// dragging and resizing each override both reasons to show it.
bool isTopicToolbarShown(bool isSelected, bool isFolded, bool isEditingLabel, bool isDragging, bool isResizing)
{
    return !isEditingLabel && (isSelected || isFolded) && !isDragging && !isResizing;
}

QRectF topicToolbarSlot(const QRectF &topicRect, CanvasItemLayout side, double width)
{
    // For a topic spanning 100 to 180 across and a width of 30, the slot starts at 70 on the left
    // side and at 180 on the right.
    const double left = side == CanvasItemLayout::beforeParent ? topicRect.left() - width : topicRect.right();
    return QRectF(left, topicRect.top(), width, topicRect.height());
}

TopicToolbarLayer::TopicToolbarLayer(QGraphicsView *view, WindowContext *context, QObject *parent)
    : QObject(parent), m_view(view), m_context(context), m_toolbars(new TopicToolbarsItem)
{
    m_toolbars->setZValue(kToolbarZ);
    // The scene takes ownership of the item. Without a scene it stays with this object, and
    // update() does nothing.
    if (QGraphicsScene *scene = view ? view->scene() : nullptr)
        scene->addItem(m_toolbars);
    // Queued: the press may change the toolbars under the pointer.
    connect(m_toolbars, &TopicToolbarsItem::triggered, this, &TopicToolbarLayer::perform, Qt::QueuedConnection);
    // Toolbars are drawn only for the topics in view.
    if (view)
        followVisibleArea(*view, this, [this] { update(); });
    Canvas *canvas = context ? context->canvas() : nullptr;
    if (!canvas)
        return;
    // The candidates are positions in the old item list, so they must go before update() runs;
    // otherwise they could point at other topics or past the end.
    connect(canvas, &Canvas::itemsChanged, this, [this] {
        m_candidates.reset();
        update();
    });
    // One turn late, with the selection tint and the resize handles: a
    // change of the selection is drawn once.
    connect(canvas, &Canvas::selectionChanged, this, [this](const QSet<QString> &selection) {
        // The selection is captured by copy, and the timer is bound to this object, so nothing
        // runs once the layer is destroyed. Until it fires, updates go on using the previous
        // selection.
        QTimer::singleShot(0, this, [this, selection] {
            m_selected = selection;
            m_candidates.reset();
            update();
        });
    });
    // Read directly, since a selection made before the connection sends no signal here.
    m_selected = canvas->selection();
    connect(canvas, &Canvas::isResizingChanged, this, &TopicToolbarLayer::update);
    connect(canvas, &Canvas::isDraggingChanged, this, [this](bool dragging) {
        // The sides are dropped before update(), so that each is worked out from where the drag
        // left the topics.
        if (!dragging)
            m_sides.clear();
        update();
    });
    connect(context, &WindowContext::flagChanged, this, [this](WindowContext::Flag flag) {
        if (flag == WindowContext::Flag::EditTopicLabel)
            update();
    });
    update();
}

TopicToolbarLayer::~TopicToolbarLayer()
{
    // Gone already when the scene went first.
    delete m_toolbars.data();
}

std::optional<TopicToolbar> TopicToolbarLayer::toolbar(const QString &identifier) const
{
    if (m_toolbars) {
        for (const TopicToolbar &toolbar : m_toolbars->decorations()) {
            if (toolbar.identifier == identifier)
                return toolbar;
        }
    }
    return std::nullopt;
}

// The call is queued, so the topic may be gone by now. Both functions look it up by identifier and
// do nothing when it is missing.
void TopicToolbarLayer::perform(const QString &identifier, TopicToolbar::Button button)
{
    if (!m_context)
        return;
    if (button == TopicToolbar::Button::addChild)
        addChild(*m_context, identifier);
    else
        toggleFold(*m_context, identifier);
}

CanvasItemLayout TopicToolbarLayer::side(const QString &identifier, const CanvasItem &item, const Canvas &canvas)
{
    // A remembered side is returned even if the items have changed since. It lasts until a drag
    // ends or until update() finds the toolbar no longer shown.
    const auto known = m_sides.constFind(identifier);
    if (known != m_sides.cend())
        return *known;
    const CanvasItemLayout side = sideOfParent(item, canvas.items(), canvas.itemIndex());
    m_sides.insert(identifier, side);
    return side;
}

void TopicToolbarLayer::update()
{
    const Canvas *canvas = m_context ? m_context->canvas() : nullptr;
    if (!canvas || !m_toolbars || !m_toolbars->scene())
        return;
    const bool editTopicLabel = m_context->flag(WindowContext::Flag::EditTopicLabel);
    const double zoom = canvasZoom(m_context->documentModel());
    // Without a view this rectangle is empty, and the visibility test below is skipped rather than
    // failed.
    const QRectF visible = m_view ? visibleSceneRect(*m_view) : QRectF();
    if (!m_candidates) {
        // Only selected and folded topics can show a toolbar; a scroll looks
        // at them alone.
        m_candidates.emplace();
        for (qsizetype i = 0; i < canvas->items().size(); ++i) {
            const CanvasItem &item = canvas->items().at(i);
            if (item.proxy->identifier()
                && (item.proxy->isFold.value_or(false) || m_selected.contains(*item.proxy->identifier())))
                m_candidates->append(i);
        }
    }
    QSet<QString> shown;
    QList<TopicToolbar> toolbars;
    for (qsizetype index : std::as_const(*m_candidates)) {
        const CanvasItem &item = canvas->items().at(index);
        if ((m_view && !visible.intersects(topicViewRect(item, zoom)))
            || !ResizeHandlesItem::fitsOnScreen(item.frame.size.height))
            continue;
        // Dereferencing relies on the candidate test above, which admits only items with an
        // identifier.
        const QString &identifier = *item.proxy->identifier();
        const bool isSelected = m_selected.contains(identifier);
        const bool isFolded = item.proxy->isFold.value_or(false);
        // An identifier that occurs more than once gets one toolbar, at its first occurrence that
        // passes the tests. Label editing counts only for selected topics: while a label is
        // edited, a folded topic outside the selection keeps its toolbar.
        if (shown.contains(identifier)
            || !isTopicToolbarShown(isSelected, isFolded, editTopicLabel && isSelected, canvas->isDragging(),
                                    canvas->isResizing()))
            continue;
        shown.insert(identifier);
        // The width follows the text size but not the zoom, which enters only through the topic's
        // rectangle. For a topic both selected and folded, unfolding wins over adding a child.
        toolbars.append({identifier,
                         topicToolbarSlot(topicViewRect(item, zoom), side(identifier, item, *canvas),
                                          scaledSize(kToolbarWidth)),
                         isFolded ? TopicToolbar::Button::unfold : TopicToolbar::Button::addChild});
    }
    // Forgetting the sides of hidden toolbars keeps the cache small and makes a toolbar that
    // reappears work out its side afresh. During a drag nothing is shown, so this empties the
    // cache.
    m_sides.removeIf([&shown](const auto &side) { return !shown.contains(side.key()); });
    m_toolbars->setDecorations(std::move(toolbars));
}

void TopicToolbarLayer::addChild(WindowContext &context, const QString &identifier)
{
    Canvas *canvas = context.canvas();
    // Tested before the selection is touched, so a request for a missing topic leaves the
    // selection as it was.
    if (!canvas || !findCanvasItem(canvas->items(), identifier))
        return;
    // The child command adds under the first selected topic: this one.
    canvas->setSelection({identifier});
    addChildTopic(context, ThemeController::shared());
}

void TopicToolbarLayer::toggleFold(WindowContext &context, const QString &identifier)
{
    const Canvas *canvas = context.canvas();
    const CanvasItem *item = canvas ? findCanvasItem(canvas->items(), identifier) : nullptr;
    if (!item)
        return;
    std::optional<Topic> topic = item->topic.get();
    // The flag is optional: true becomes false and false becomes true, but a topic without one is
    // left unwritten.
    if (!topic || !topic->fold)
        return;
    // The change is made on a copy of the topic, which reaches the document only through set() on
    // the binding.
    topic->fold = !*topic->fold;
    item->topic.set(*topic);
}

} // namespace corvantis
