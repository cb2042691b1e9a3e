/*
 * Walks the document's topics depth first and makes one item for each topic that is shown. Each
 * binding is extended from its parent's by one step, so the item reaches the same topic in the
 * model that its snapshot was copied from.
 */
#include "canvas/state/CanvasItemFlattening.h"

#include "document/DocumentModel.h"
#include "platform/plist/Plist.h"

namespace corvantis {

namespace {

void appendShown(const Topic &topic, const TopicBinding &binding, const QHash<QString, Rect> &frames, int depth,
                 QList<CanvasItem> &items)
{
    const Rect frame = topic.identifier ? frames.value(*topic.identifier) : Rect{};
    items.append(CanvasItem(binding, frame, topic));
    // The item is appended before this test, so a folded topic is itself listed. Roots start at
    // depth 1; a topic at the depth limit is listed but not descended into, which bounds the
    // recursion.
    if (topic.isFold() || !topic.children || depth >= plist::kMaxDepth)
        return;
    const QList<Topic> &children = *topic.children;
    for (int index = 0; index < children.size(); ++index) {
        const Topic &child = children.at(index);
        // The step carries both the position among the siblings and the child's identifier.
        appendShown(child, binding.below(TopicBinding::Step{index, child.identifier}), frames, depth + 1, items);
    }
}

} // namespace

QList<CanvasItem> flattenCanvasItems(DocumentModel &model, const QHash<QString, Rect> &frames)
{
    QList<CanvasItem> items;
    const Document &document = model.document();
    if (!document.contents || !document.contents->topics)
        return items;
    const QList<Topic> &roots = *document.contents->topics;
    for (int index = 0; index < roots.size(); ++index) {
        const Topic &root = roots.at(index);
        appendShown(root, TopicBinding(&model).below(TopicBinding::Step{index, root.identifier}), frames, 1, items);
    }
    return items;
}

} // namespace corvantis
