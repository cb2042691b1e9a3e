/*
 * Keeps the badges on the canvas in step with its topics and opens their popovers. Changes of the
 * items, the visible area, the selection or the label editing flag lead to update(), which creates
 * or moves the badges that should show and then removes the rest. A click on a badge's symbol
 * comes back through the event loop to toggle(), which opens or closes that symbol's popover. Both
 * work on m_badges, keyed by topic identifier, whose guarded pointers turn null when an item or
 * popover is destroyed elsewhere.
 */
#include "canvas/interaction/TopicAccessoryLayer.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemLookup.h"
#include "canvas/view/TopicShape.h"
#include "canvas/view/CanvasViewGeometry.h"
#include "canvas/interaction/LinkEditor.h"
#include "canvas/interaction/NoteEditor.h"
#include "platform/widgets/Popover.h"
#include "canvas/state/WindowContext.h"

#include <QGraphicsScene>
#include <QGraphicsView>

namespace corvantis {

namespace {
// Above the topics, below their toolbars.
constexpr double kBadgeZ = 900;
} // namespace

TopicAccessoryLayer::TopicAccessoryLayer(QGraphicsView *view, WindowContext *context, QObject *parent)
    : QObject(parent), m_view(view), m_context(context)
{
    Canvas *canvas = context ? context->canvas() : nullptr;
    if (!canvas)
        return;
    // The candidates are positions in the item list, so they must be dropped before the update
    // that follows a change of the list. The other triggers reuse them.
    connect(canvas, &Canvas::itemsChanged, this, [this] {
        m_candidates.reset();
        update();
    });
    // Badges are made only for the topics in view.
    if (view)
        followVisibleArea(*view, this, [this] { update(); });
    connect(canvas, &Canvas::selectionChanged, this, &TopicAccessoryLayer::update);
    connect(context, &WindowContext::flagChanged, this, [this](WindowContext::Flag flag) {
        if (flag == WindowContext::Flag::EditTopicLabel)
            update();
    });
    // Nothing has signalled yet for the topics already on the canvas, so the first pass is made
    // here.
    update();
}

TopicAccessoryLayer::~TopicAccessoryLayer()
{
    // The badge items belong to the scene, which may outlive this layer, so they are deleted here.
    // If the scene went first, the pointers are null and the delete does nothing.
    for (Badge &badge : m_badges) {
        closePopovers(badge, true, true);
        delete badge.item.data();
    }
}

TopicAccessoryItem *TopicAccessoryLayer::badge(const QString &identifier) const
{
    return m_badges.value(identifier).item.data();
}

Popover *TopicAccessoryLayer::popover(const QString &identifier, TopicAccessoryItem::Symbol symbol) const
{
    // An unknown identifier yields an empty Badge, and so a null popover.
    const Badge badge = m_badges.value(identifier);
    return (symbol == TopicAccessoryItem::Symbol::note ? badge.notePopover : badge.linkPopover).data();
}

// The border width is in the map's units and the frame already in scene units, hence the zoom: a
// frame ending at x = 200 with a border of 2 at zoom 1.5 puts the badge at 197.
QPointF TopicAccessoryLayer::badgePosition(const QRectF &frame, double borderWidth, double zoom)
{
    // The content lies half the border inside the frame, and the badge half
    // the border inside the content: it ends where the border's inner half
    // begins.
    return QPointF(frame.right() - borderWidth * zoom, frame.center().y());
}

void TopicAccessoryLayer::closePopovers(Badge &badge, bool note, bool link)
{
    if (note && badge.notePopover)
        badge.notePopover->close();
    if (link && badge.linkPopover)
        badge.linkPopover->close();
}

void TopicAccessoryLayer::update()
{
    const Canvas *canvas = m_context ? m_context->canvas() : nullptr;
    QGraphicsScene *scene = m_view ? m_view->scene() : nullptr;
    if (!canvas || !scene)
        return;
    const bool editTopicLabel = m_context->flag(WindowContext::Flag::EditTopicLabel);
    const double zoom = canvasZoom(m_context->documentModel());
    const QRectF visible = visibleSceneRect(*m_view);
    if (!m_candidates) {
        // A scroll looks only at the topics with a note or a link.
        m_candidates.emplace();
        for (qsizetype i = 0; i < canvas->items().size(); ++i) {
            const CanvasItem &item = canvas->items().at(i);
            // Badges are keyed by identifier, so a topic without one gets none.
            if (item.proxy->identifier() && hasAccessories(item.proxy->topic))
                m_candidates->append(i);
        }
    }
    QSet<QString> shown;
    for (qsizetype index : std::as_const(*m_candidates)) {
        const CanvasItem &item = canvas->items().at(index);
        const Topic &topic = item.proxy->topic;
        // If two items share an identifier, the first one in view gets the badge.
        if (shown.contains(*item.proxy->identifier()) || !visible.intersects(item.frame.toQRectF().normalized()))
            continue;
        const QString &identifier = *item.proxy->identifier();
        // Left out of the shown set, the topic loses its badge in the loop at the end, and with it
        // any popover still open.
        if (editTopicLabel && canvas->selection().contains(identifier))
            continue;
        shown.insert(identifier);
        Badge &badge = m_badges[identifier];
        if (!badge.item) {
            badge.item = new TopicAccessoryItem;
            badge.item->setZValue(kBadgeZ);
            scene->addItem(badge.item);
            // Queued: opening a popover takes the mouse from the item that
            // reported the click.
            connect(badge.item, &TopicAccessoryItem::symbolClicked, this,
                    [this, identifier](TopicAccessoryItem::Symbol symbol) { toggle(identifier, symbol); },
                    Qt::QueuedConnection);
        }
        // Done on every pass, also for a badge that already exists, since the topic, its frame or
        // the zoom may have changed since the last one.
        badge.item->setTopic(topic);
        badge.item->setScale(zoom);
        badge.item->setPos(badgePosition(item.frame.toQRectF().normalized(), TopicShape::of(topic).borderWidth, zoom));
        closePopovers(badge, !topic.hasNote(), !topic.hasLinkBookmarkData());
    }
    // What this pass did not confirm goes: topics scrolled out of view, removed, stripped of both
    // fields or now being edited. Popovers are closed before their badge is deleted, and erase()
    // gives the next entry to go on with.
    for (auto it = m_badges.begin(); it != m_badges.end();) {
        if (shown.contains(it.key()) && it->item) {
            ++it;
            continue;
        }
        closePopovers(*it, true, true);
        delete it->item.data();
        it = m_badges.erase(it);
    }
}

void TopicAccessoryLayer::toggle(const QString &identifier, TopicAccessoryItem::Symbol symbol)
{
    // The call is queued, so the badge or its topic may have gone since the click; everything is
    // looked up afresh by identifier.
    auto found = m_badges.find(identifier);
    const Canvas *canvas = m_context ? m_context->canvas() : nullptr;
    if (found == m_badges.end() || !found->item || !canvas || !m_view)
        return;
    const bool isNote = symbol == TopicAccessoryItem::Symbol::note;
    // A reference into the badge's entry, so that the popover created below is remembered there
    // and the next click finds it.
    QPointer<Popover> &popover = isNote ? found->notePopover : found->linkPopover;
    if (popover) {
        popover->close();
        return;
    }
    const CanvasItem *item = findCanvasItem(canvas->items(), identifier);
    // The topic may also have lost just this field in the meantime, while the badge stays for the
    // other one.
    if (!item || !found->item->hasSymbol(symbol))
        return;
    QWidget *editor = isNote ? static_cast<QWidget *>(new NoteEditor(item->topic))
                             : static_cast<QWidget *>(new LinkEditor(item->topic));
    popover = new Popover(editor, m_view);
    // The symbol's rectangle goes from badge to scene to screen coordinates, which takes in the
    // badge's scale and the scroll position.
    popover->showBelow(screenRect(*m_view, found->item->mapRectToScene(found->item->symbolRect(symbol))));
}

} // namespace corvantis
