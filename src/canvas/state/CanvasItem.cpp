/*
 * Builds the snapshot that each canvas item carries and decides when two items count as the same.
 * The item constructors all end in a shared proxy, so copying an item shares its proxy instead of
 * duplicating a topic, and edit() detaches a shared proxy before handing it out for writing.
 * Equality and hashing both work from the proxy's topic and the frame, and combineCanvasItems
 * relies on that equality to recognise a repeated report.
 */
#include "canvas/state/CanvasItem.h"

#include <QHashFunctions>

namespace corvantis {

int rawValue(CanvasItemLayout layout) { return static_cast<int>(layout); }

// Spelled out case by case because a plain cast would let through numbers that no enumerator has.
std::optional<CanvasItemLayout> canvasItemLayoutFromRaw(int raw)
{
    switch (raw) {
    case 0:
        return CanvasItemLayout::main;
    case 1:
        return CanvasItemLayout::beforeParent;
    case 2:
        return CanvasItemLayout::afterParent;
    default:
        return std::nullopt;
    }
}

// The facts are taken once from the argument, so a later change to the topic through edit() leaves
// them as they were.
CanvasItemProxy::CanvasItemProxy(const Topic &topic)
    : topic(topic),
      isFloating(topic.isFloating()),
      isFold(topic.isFold()),
      hasImageName(topic.hasImageName()),
      hasChildren(topic.hasChildren()),
      hasLabel(topic.hasLabel())
{
}

SharedCanvasItemProxy::SharedCanvasItemProxy()
{
    // The static keeps its own reference, so a default item's proxy has a count of at least two
    // and edit() copies it before a write could reach the other default items.
    static const std::shared_ptr<CanvasItemProxy> absent = std::make_shared<CanvasItemProxy>();
    m_proxy = absent;
}

SharedCanvasItemProxy::SharedCanvasItemProxy(CanvasItemProxy proxy)
    : m_proxy(std::make_shared<CanvasItemProxy>(std::move(proxy)))
{
}

CanvasItemProxy &SharedCanvasItemProxy::edit()
{
    // A count of one means no other item sees this proxy, so it can be changed in place.
    if (m_proxy.use_count() > 1)
        m_proxy = std::make_shared<CanvasItemProxy>(*m_proxy);
    return *m_proxy;
}

// The proxy reads through the member because the parameter has already been moved from; this needs
// `topic` to stay declared before `proxy`.
CanvasItem::CanvasItem(TopicBinding topic, const Rect &frame)
    : topic(std::move(topic)), frame(frame), proxy(CanvasItemProxy(this->topic.get().value_or(Topic())))
{
}

CanvasItem::CanvasItem(TopicBinding topic, const Rect &frame, const Topic &value)
    : topic(std::move(topic)), frame(frame), proxy(CanvasItemProxy(value))
{
}

CanvasItem::CanvasItem(TopicBinding topic, const Rect &frame, CanvasItemProxy proxy)
    : topic(std::move(topic)), frame(frame), proxy(std::move(proxy))
{
}

CanvasItem::CanvasItem(TopicBinding topic, const Rect &frame, SharedCanvasItemProxy proxy)
    : topic(std::move(topic)), frame(frame), proxy(std::move(proxy))
{
}

bool CanvasItem::operator==(const CanvasItem &other) const
{
    // Copies of one item usually share a proxy, and the address test spares them the comparison of
    // whole topics.
    return frame == other.frame && (&*proxy == &*other.proxy || proxy->topic == other.proxy->topic);
}

std::size_t qHash(const CanvasItem &item, std::size_t seed)
{
    return qHashMulti(seed, item.proxy->topic, item.frame);
}

QList<CanvasItem> combineCanvasItems(const QList<CanvasItem> &collected, const QList<CanvasItem> &reported)
{
    // Only an exact repeat is dropped: [A, B] joined with [A, B] stays [A, B], while [A, B] joined
    // with [B] gives [A, B, B].
    if (collected == reported)
        return collected;
    QList<CanvasItem> combined = collected;
    combined.append(reported);
    return combined;
}

} // namespace corvantis
