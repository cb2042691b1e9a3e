/*
 * Turns selected child topics into root topics in two stages: it first picks the selected children
 * with no selected child above them, then appends a re-identified copy of each to the root list
 * and removes the source. Everything goes through one DocumentEdit, and positions are converted
 * from canvas to map coordinates on the way.
 */
#include "canvas/state/TopicDetaching.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemQueries.h"
#include "canvas/state/DetachTopicButton.h"
#include "canvas/state/DocumentEdit.h"
#include "canvas/state/WindowContext.h"

#include <QHash>

namespace corvantis {

namespace {

// An unset flag equals neither true nor false, so an item without one is not taken for a child.
bool isChildItem(const CanvasItem &item)
{
    return item.proxy->isFloating == false;
}

// The selected child items that no other selected child item lies above.
QList<CanvasItem> topmostSelectedChildItems(const QSet<QString> &selection, const QList<CanvasItem> &items)
{
    QList<CanvasItem> candidates;
    QSet<QString> candidateIdentifiers;
    for (const CanvasItem &item : selectedItems(selection, items)) {
        if (isChildItem(item)) {
            candidates.append(item);
            candidateIdentifiers.insert(*item.proxy->identifier());
        }
    }
    // A parent is the first item that bears the parent identifier.
    QHash<QString, qsizetype> firstIndex;
    for (qsizetype index = 0; index < items.size(); ++index) {
        // Inserting the value already stored keeps the first index: for an identifier at 2 and
        // again at 5, the second pass looks up 2 and stores 2 again.
        if (const std::optional<QString> &identifier = items.at(index).proxy->identifier())
            firstIndex.insert(*identifier, firstIndex.value(*identifier, index));
    }
    // Climbs parent by parent until it meets a selected child item, or gives up at a root, an
    // absent parent or a repeated item. With child items A above B above C, and A and C selected,
    // C climbs past B to A and is left out.
    const auto hasCandidateAbove = [&](const CanvasItem &item) {
        QSet<qsizetype> visited; // a damaged document may name parents in a circle
        const CanvasItem *current = &item;
        while (isChildItem(*current) && current->proxy->parentIdentifier()) {
            const qsizetype index = firstIndex.value(*current->proxy->parentIdentifier(), -1);
            if (index < 0 || visited.contains(index))
                return false;
            visited.insert(index);
            current = &items.at(index);
            if (isChildItem(*current) && candidateIdentifiers.contains(*current->proxy->identifier()))
                return true;
        }
        return false;
    };
    QList<CanvasItem> result;
    for (const CanvasItem &candidate : std::as_const(candidates)) {
        if (!hasCandidateAbove(candidate))
            result.append(candidate);
    }
    return result;
}

// The topic of the item as a root topic, centred where the item is drawn.
Topic detachedCopy(const CanvasItem &item, const QSizeF &contentSize)
{
    Topic copy = item.proxy->topic;
    copy.regenerateIdentifiers(true);
    copy.parentIdentifier.reset();
    // Stored root positions count from the middle of the content, canvas ones from its corner: in
    // content of 1000 by 800, an item centred at (700, 300) gets (200, -100).
    copy.position = Point{item.midX() - 0.5 * contentSize.width(), item.midY() - 0.5 * contentSize.height()};
    return copy;
}

} // namespace

void detachSelectedTopics(WindowContext &context)
{
    Canvas *canvas = context.canvas();
    if (!canvas)
        return;
    const QList<CanvasItem> items = canvas->items();
    const QList<CanvasItem> sources = topmostSelectedChildItems(canvas->selection(), items);
    DocumentEdit edit(context.documentModel());
    if (sources.isEmpty() || !edit.hasDocument())
        return;
    std::optional<Contents> &contents = edit.document().contents;
    if (!contents || !contents->topics)
        return;

    const QSizeF contentSize = canvas->contentSize();
    QString lastCopy;
    for (const CanvasItem &source : sources) {
        const Topic copy = detachedCopy(source, contentSize);
        contents->topics->append(copy);
        edit.removeFromParent(source, items);
        lastCopy = *copy.identifier;
    }
    edit.commit(DetachTopicButton::title());
    // There is at least one source here, so `lastCopy` has been filled; its new identifier enters
    // the document with the commit above.
    canvas->setSelection({lastCopy});
}

} // namespace corvantis
