#include "canvas/state/DrawableMapSize.h"

#include "platform/plist/Plist.h"

#include <QCoreApplication>
#include <QLocale>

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
