#pragma once

#include "canvas/state/CanvasItem.h"
#include "model/Geometry.h"
#include "model/Topic.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList &texts, std::ostream *out) { *out << '[' << texts.join(", ").toStdString() << ']'; }

namespace corvantis::testing {

inline Rect frame(double x, double y, double width, double height) { return Rect{{x, y}, {width, height}}; }

// A frame of the given size centred on (midX, midY).
inline Rect frameAround(double midX, double midY, double width = 100, double height = 40)
{
    return frame(midX - width / 2, midY - height / 2, width, height);
}

// A new topic with the given children, linked to it.
inline Topic topicWith(const QString &identifier, QList<Topic> children = {})
{
    Topic topic(identifier);
    for (Topic &child : children)
        child.parentIdentifier = identifier;
    topic.children = std::move(children);
    return topic;
}

// The pieces of one topic as the queries see it.
struct ItemSpec
{
    std::optional<QString> identifier;
    std::optional<QString> parentIdentifier;
    Rect frame;
    std::optional<Point> position = std::nullopt;
    // The identifiers of the copied children; absent leaves the list absent.
    std::optional<QStringList> children = QStringList();
};

// An item without a binding, its proxy made from a topic with the given fields.
inline CanvasItem makeItem(const ItemSpec &spec)
{
    Topic topic;
    topic.identifier = spec.identifier;
    topic.parentIdentifier = spec.parentIdentifier;
    topic.position = spec.position;
    if (spec.children) {
        topic.children = QList<Topic>();
        for (const QString &child : *spec.children) {
            Topic childTopic(child);
            childTopic.parentIdentifier = spec.identifier;
            topic.children->append(childTopic);
        }
    }
    return CanvasItem(TopicBinding(), spec.frame, topic);
}

inline QStringList identifiersOf(const QList<CanvasItem> &items)
{
    QStringList identifiers;
    for (const CanvasItem &item : items)
        identifiers << item.proxy->identifier().value_or(QStringLiteral("<none>"));
    return identifiers;
}

inline QString identifierOf(const std::optional<CanvasItem> &item)
{
    return item ? item->proxy->identifier().value_or(QStringLiteral("<none>")) : QStringLiteral("<no item>");
}

} // namespace corvantis::testing
