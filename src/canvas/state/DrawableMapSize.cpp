#include "canvas/state/DrawableMapSize.h"

#include "platform/plist/Plist.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <utility>

namespace corvantis {

qsizetype countTopics(const Document &document, qsizetype limit)
{
    if (!document.contents || !document.contents->topics)
        return 0;
    // By hand rather than by recursion, bounded as the stored form is.
    QList<std::pair<const QList<Topic> *, int>> pending{{&*document.contents->topics, 1}};
    qsizetype count = 0;
    while (!pending.isEmpty() && count <= limit) {
        const auto [topics, depth] = pending.takeLast();
        count += topics->size();
        if (depth >= plist::kMaxDepth)
            continue;
        for (const Topic &topic : *topics) {
            if (topic.children && !topic.children->isEmpty())
                pending.append({&*topic.children, depth + 1});
        }
    }
    return count;
}

namespace {

void measure(const Topic &topic, int depth, qsizetype limit, SubtreeSize &size)
{
    ++size.topics;
    size.height = std::max(size.height, depth);
    if (!topic.children || depth > kMaxTopicDepth)
        return;
    for (const Topic &child : *topic.children) {
        if (size.topics > limit)
            return;
        measure(child, depth + 1, limit, size);
    }
}

} // namespace

SubtreeSize measureSubtree(const Topic &topic, qsizetype limit)
{
    SubtreeSize size;
    measure(topic, 1, limit, size);
    return size;
}

std::optional<QString> growthRefusal(const Document &document, qsizetype addedTopics, int deepestLevel,
                                     qsizetype maxTopics)
{
    if (addedTopics > maxTopics || countTopics(document, maxTopics) + addedTopics > maxTopics) {
        //: Refusing an edit; %1 is the most topics a mind map may hold.
        return QCoreApplication::translate("DocumentEdit", "The mind map would hold more than %1 topics, more than "
                                                           "can be shown. Nothing was changed.")
            .arg(QLocale().toString(maxTopics));
    }
    if (deepestLevel > kMaxTopicDepth) {
        //: Refusing an edit; %1 is the deepest a topic may be nested.
        return QCoreApplication::translate("DocumentEdit", "Topics would be nested deeper than %1 levels, which "
                                                           "could not be saved. Nothing was changed.")
            .arg(kMaxTopicDepth);
    }
    return std::nullopt;
}

std::optional<QString> tooLargeToDraw(const Document &document, qsizetype maxTopics)
{
    if (countTopics(document, maxTopics) <= maxTopics)
        return std::nullopt;
    return tooManyTopicsToDraw(maxTopics);
}

QString tooManyTopicsToDraw(qsizetype maxTopics)
{
    const QLocale locale;
    //: Opening a mind map with more topics than the program can draw; %1 is the most it can.
    return QCoreApplication::translate("DocumentScene", "The mind map has more than %1 topics, more than can be shown.")
        .arg(locale.toString(maxTopics));
}

} // namespace corvantis
