/*
 * Builds a model holding one topic and gives access to that topic as a binding or as a copy, so a
 * test can edit through the one and check the other.
 */
#pragma once

#include "document/Bindings.h"
#include "document/DocumentModel.h"

#include <functional>
#include <memory>

namespace corvantis::testing {

// A document with one root topic "T" whose fields the test sets.
inline std::unique_ptr<DocumentModel> modelWithTopic(const std::function<void(Topic &)> &edit = {})
{
    Topic topic(QStringLiteral("T"));
    if (edit)
        edit(topic);
    Document document;
    document.contents = Contents{};
    document.contents->topics = QList<Topic>{topic};
    return std::make_unique<DocumentModel>(document);
}

inline TopicBinding rootTopic(DocumentModel &model)
{
    return TopicBinding(&model, {{0, QStringLiteral("T")}});
}

inline Topic topicOf(DocumentModel &model)
{
    // Needs a topics list that isn't empty, which modelWithTopic always makes.
    return model.document().contents->topics->at(0);
}

} // namespace corvantis::testing
