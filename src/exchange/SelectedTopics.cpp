/*
 * Walks the topic trees in preorder on an explicit stack, going no deeper at a selected or a
 * folded topic.
 */
#include "exchange/SelectedTopics.h"

#include <vector>

namespace corvantis {

QList<Topic> topmostSelectedTopics(const QSet<QString> &selection, const Document &document)
{
    QList<Topic> topics;
    if (selection.isEmpty() || !document.contents || !document.contents->topics)
        return topics;
    // Depth first in canvas order, with a stack of its own for deep maps.
    std::vector<const Topic *> stack;
    // The last sibling goes in first: for A, B the stack holds B, A, so A and its subtree are
    // handled before B.
    const auto pushReversed = [&stack](const QList<Topic> &list) {
        for (auto topic = list.crbegin(); topic != list.crend(); ++topic)
            stack.push_back(&*topic);
    };
    pushReversed(*document.contents->topics);
    while (!stack.empty()) {
        const Topic *topic = stack.back();
        stack.pop_back();
        // Tested before the fold, so a selected topic that is itself folded is still taken.
        if (topic->identifier && selection.contains(*topic->identifier))
            topics.append(*topic);
        else if (!topic->isFold() && topic->children)
            pushReversed(*topic->children);
    }
    return topics;
}

} // namespace corvantis
