/*
 * Writes topic trees as outlines with one line per topic and one tab per level. appendTopic walks
 * a tree and appendLine writes each topic. Lines within a tree are separated by a line feed, while
 * exportTopicsAsText ends each tree with a carriage return: A with child B, then C, gives A, LF,
 * tab, B, CR, C, CR.
 */
#include "exchange/OutlineText.h"

#include <vector>

namespace corvantis {

namespace {

const QChar kTab(u'\t');
const QChar kLineFeed(u'\n');
const QChar kCarriageReturn(u'\r');

void appendLine(QString &out, const Topic &topic, int depth)
{
    out.resize(out.size() + depth, kTab);
    // A label wins even when it is empty; a topic with neither label nor image name leaves just
    // its tabs.
    const QString *name = topic.label ? &*topic.label : topic.imageName ? &*topic.imageName : nullptr;
    if (!name)
        return;
    const qsizetype start = out.size();
    out.append(*name);
    // Tabs and line ends carry the outline's structure, so those inside a name become spaces. The
    // scan starts behind the indent to leave its tabs alone.
    for (qsizetype index = start; index < out.size(); ++index) {
        const QChar character = out.at(index);
        if (character == kTab || character == kLineFeed || character == kCarriageReturn)
            out[index] = u' ';
    }
}

// Appends into one buffer with a stack of its own: deep trees neither copy
// text per level nor use the call stack.
void appendTopic(QString &out, const Topic &root, int rootDepth)
{
    struct Frame
    {
        const Topic *topic;
        qsizetype nextChild;
        int depth;
    };
    appendLine(out, root, rootDepth);
    std::vector<Frame> stack{{&root, 0, rootDepth}};
    while (!stack.empty()) {
        Frame &top = stack.back();
        const std::optional<QList<Topic>> &children = top.topic->children;
        if (!children || top.nextChild >= children->size()) {
            stack.pop_back();
            continue;
        }
        const Topic &child = children->at(top.nextChild++);
        const int depth = top.depth + 1;
        out.append(kLineFeed);
        appendLine(out, child, depth);
        // The push may reallocate the stack, so top is not used after it.
        stack.push_back({&child, 0, depth});
    }
}

} // namespace

QString exportTopicAsText(const Topic &topic, int depth)
{
    QString out;
    appendTopic(out, topic, depth);
    return out;
}

QString exportTopicsAsText(const QList<Topic> &topics)
{
    QString out;
    for (const Topic &topic : topics) {
        appendTopic(out, topic, 0);
        out.append(kCarriageReturn);
    }
    return out;
}

QString exportContentsAsText(const Document &document)
{
    if (!document.contents || !document.contents->topics)
        return {};
    return exportTopicsAsText(*document.contents->topics);
}

} // namespace corvantis
