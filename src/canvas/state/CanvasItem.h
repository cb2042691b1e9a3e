#pragma once

#include "document/Bindings.h"
#include "model/Branch.h"
#include "model/Geometry.h"
#include "model/Topic.h"
#include "model/TopicStyle.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>

namespace corvantis {

// The side of its parent on which a topic sits.
enum class CanvasItemLayout {
    // No parent side: a root topic, or a topic whose parent is not on the canvas.
    main = 0,
    // Left of the parent, or exactly level with it.
    beforeParent = 1,
    // Right of the parent.
    afterParent = 2,
};

int rawValue(CanvasItemLayout layout);
// Accepts 0, 1 and 2 only.
std::optional<CanvasItemLayout> canvasItemLayoutFromRaw(int raw);

// A copy of one topic, taken when its canvas item is made, with the facts
// the readers of the item list (sides, selection, enabled states) ask most,
// computed once, eagerly. The topic's fields are read through the accessors.
struct CanvasItemProxy
{
    Topic topic;
    // True when the parent identifier is absent or empty.
    std::optional<bool> isFloating;
    std::optional<bool> isFold;
    std::optional<bool> hasImageName;
    std::optional<bool> hasChildren;
    std::optional<bool> hasLabel;

    // Every field absent, the facts included. The queries treat an absent
    // `isFloating` like true; only tests build such a proxy.
    CanvasItemProxy() = default;
    // The topic; the facts are always present.
    explicit CanvasItemProxy(const Topic &topic);

    const decltype(Topic::identifier) &identifier() const { return topic.identifier; }
    const decltype(Topic::parentIdentifier) &parentIdentifier() const { return topic.parentIdentifier; }
    const decltype(Topic::style) &style() const { return topic.style; }
    const decltype(Topic::imageName) &imageName() const { return topic.imageName; }
    // The children as stored; absent when the topic stores none.
    const decltype(Topic::children) &children() const { return topic.children; }
    const decltype(Topic::branch) &branch() const { return topic.branch; }
    const decltype(Topic::position) &position() const { return topic.position; }
    const decltype(Topic::label) &label() const { return topic.label; }
};

// A proxy shared by every copy of an item: the item lists the canvas, the
// views and the layers hold are copied whole on every report, and a proxy is
// as large as a topic. Read through `->`; edit() gives a copy of one's own
// first when the proxy is shared.
class SharedCanvasItemProxy
{
public:
    // The all-absent proxy (one for every default item).
    SharedCanvasItemProxy();
    explicit SharedCanvasItemProxy(CanvasItemProxy proxy);

    const CanvasItemProxy *operator->() const { return m_proxy.get(); }
    const CanvasItemProxy &operator*() const { return *m_proxy; }
    CanvasItemProxy &edit();

private:
    std::shared_ptr<CanvasItemProxy> m_proxy;
};

// One topic as placed on the canvas: a live binding to the topic in the
// document, the rectangle its view occupies in scene coordinates, and a
// snapshot of the topic as it was when the view reported itself. Items are
// made anew on every report and never edited.
struct CanvasItem
{
    TopicBinding topic;
    // Exact coordinates: whether the list changed must not depend on a fuzzy
    // comparison.
    Rect frame;
    SharedCanvasItemProxy proxy;

    CanvasItem() = default;
    // The proxy is made from the binding's current value (from an all-absent
    // topic when the binding reads nothing).
    CanvasItem(TopicBinding topic, const Rect &frame);
    // For callers that already hold the topic value the binding reaches.
    CanvasItem(TopicBinding topic, const Rect &frame, const Topic &value);
    CanvasItem(TopicBinding topic, const Rect &frame, CanvasItemProxy proxy);
    CanvasItem(TopicBinding topic, const Rect &frame, SharedCanvasItemProxy proxy);

    double midX() const { return frame.origin.x + frame.size.width / 2; }
    double midY() const { return frame.origin.y + frame.size.height / 2; }

    // The proxy's topic value and the frame; bindings are not compared.
    bool operator==(const CanvasItem &other) const;
};

// The proxy's topic first, then the frame.
std::size_t qHash(const CanvasItem &item, std::size_t seed = 0);

// How the items reported by the views of one subtree join those collected so
// far: appended, unless the reported list repeats the collected list exactly,
// in which case the collected list stays as it is.
QList<CanvasItem> combineCanvasItems(const QList<CanvasItem> &collected, const QList<CanvasItem> &reported);

} // namespace corvantis
