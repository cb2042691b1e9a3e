/*
 * Builds a document with a nested topic tree in which topics carry only an identifier, a label and
 * their parent's identifier, with no style, position or branch set. The flat list is made parents
 * first and then folded into its first topic, so the count must be at least 1.
 */
#pragma once

#include "document/Document.h"
#include "document/PackageFolder.h"
#include "document/ResourceManager.h"

#include <QList>

#include <memory>

// One root; topics filled in level by level, six children each, every one
// labelled "Topic number <n>".
inline corvantis::Document labelledMapOf(int count)
{
    using namespace corvantis;
    constexpr int kChildrenPerTopic = 6;
    QList<Topic> nodes;
    QList<int> parentOf;
    nodes.reserve(count);
    for (int index = 0; index < count; ++index) {
        const int parent = index == 0 ? -1 : (index - 1) / kChildrenPerTopic;
        Topic topic(QStringLiteral("C0000000-0000-4000-8000-%1").arg(index, 12, 10, QLatin1Char('0')));
        topic.label = QStringLiteral("Topic number %1").arg(index);
        if (parent >= 0)
            topic.parentIdentifier = nodes.at(parent).identifier;
        nodes.append(topic);
        parentOf.append(parent);
    }
    // Going backwards, a topic has received all its children before it is copied into its parent.
    for (int index = count - 1; index > 0; --index)
        (*nodes[parentOf.at(index)].children).prepend(nodes.at(index));

    Document document;
    document.info = Info{5};
    document.viewState = ViewState{1.0, Point{0, 0}};
    document.contents = Contents();
    document.contents->topics = QList<Topic>{nodes.first()};
    document.resourceManager = std::make_shared<ResourceManager>(std::make_shared<PackageFolder>());
    return document;
}
