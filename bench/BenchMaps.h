/*
 * Builds an in-memory document whose content depends only on the topic count, so equal counts give
 * equal maps. Topics are first made in a flat list with parents ahead of their children, then
 * folded into a nested tree whose root goes into the document. The count must be at least 1,
 * because the root is taken from the head of that list.
 */
#pragma once

// The maps the canvas and export benchmarks measure.

#include "document/Document.h"
#include "document/PackageFolder.h"
#include "document/ResourceManager.h"

#include <QColor>

#include <memory>

namespace corvantis::bench {

constexpr int kChildrenPerTopic = 6;

inline QString identifierAt(int index) { return QStringLiteral("B0000000-0000-4000-8000-%1").arg(index, 12, 10, QLatin1Char('0')); }

// One root; topics filled in level by level, each with up to six children
// fanned out to its right, each styled and labelled as a real map is.
inline Document mapOf(int count)
{
    QList<Topic> nodes;
    QList<int> parentOf;
    nodes.reserve(count);
    for (int index = 0; index < count; ++index) {
        // Indices 1 to 6 get parent 0 and 7 to 12 get parent 1, so a parent is already in the
        // list.
        const int parent = index == 0 ? -1 : (index - 1) / kChildrenPerTopic;
        Topic topic(identifierAt(index));
        topic.label = QStringLiteral("Topic number %1").arg(index);
        TopicStyle style;
        style.fontSize = index == 0 ? 24 : 16;
        style.textColor = QColor(30, 30, 30);
        style.backgroundColor = QColor::fromHsv((index * 37) % 360, 60, 250);
        style.borderColor = QColor::fromHsv((index * 37) % 360, 200, 180);
        style.borderWidth = 2;
        style.shapeType = index % 3 == 0 ? TopicShapeType::rounded : TopicShapeType::rectangle;
        topic.style = style;
        if (parent >= 0) {
            topic.parentIdentifier = nodes.at(parent).identifier;
            // Remainders 0 to 5 give vertical offsets from -175 to 175 in steps of 70, centred on
            // zero.
            topic.position = Point{260, (index % kChildrenPerTopic - 2.5) * 70};
            Branch branch;
            BranchStyle branchStyle;
            branchStyle.lineColor = QColor(80, 80, 80);
            branchStyle.lineWidth = 2;
            branchStyle.type = BranchType(index % 4);
            branch.style = branchStyle;
            topic.branch = branch;
        }
        nodes.append(topic);
        parentOf.append(parent);
    }
    // Children are copied by value, so a topic needs its whole subtree first; going backwards
    // ensures that, and prepending restores ascending order.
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

} // namespace corvantis::bench
