#pragma once

#include "document/Document.h"
#include "model/Topic.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvantis::testing {

// A topic with a label (or none) and children; identified by its label.
inline Topic outlineTopic(const std::optional<QString> &label, QList<Topic> children = {})
{
    Topic topic(QStringLiteral("ID-") + label.value_or(QStringLiteral("none")));
    topic.label = label;
    topic.children = std::move(children);
    return topic;
}

inline Document documentWith(const QList<Topic> &roots)
{
    Document document = Document::makeNew();
    document.contents->topics = roots;
    return document;
}

// A with the children B (with C) and D, then E: the worked example.
inline Document exampleDocument()
{
    return documentWith({outlineTopic(QStringLiteral("A"), {outlineTopic(QStringLiteral("B"), {outlineTopic(QStringLiteral("C"))}),
                                                             outlineTopic(QStringLiteral("D"))}),
                         outlineTopic(QStringLiteral("E"))});
}

// A chain of topics, each the only child of the one before.
inline Topic chainOf(int depth, const QString &label)
{
    Topic leaf = outlineTopic(label);
    for (int level = 1; level < depth; ++level)
        leaf = outlineTopic(label, {leaf});
    return leaf;
}

inline QStringList identifiersOfTopics(const QList<Topic> &topics)
{
    QStringList identifiers;
    for (const Topic &topic : topics)
        identifiers << topic.identifier.value_or(QString());
    return identifiers;
}

} // namespace corvantis::testing
