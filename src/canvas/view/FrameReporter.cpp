#include "canvas/view/FrameReporter.h"

#include "canvas/state/Canvas.h"
#include "canvas/view/CanvasContentItem.h"
#include "canvas/view/TopicItem.h"
#include "canvas/view/TopicItemEnvironment.h"

#include <QHash>
#include <QMetaObject>

#include <algorithm>

namespace corvantis {

namespace {

// Beyond this share of the topics changed, one report of every topic costs
// less than mending the list in many places.
constexpr qsizetype kMostChangedShare = 2;

bool sameItem(const CanvasItem &a, const CanvasItem &b) { return a == b && a.topic == b.topic; }

// Where an item's report starts in the list the counts describe: after its
// ancestors and everything their earlier children, and its own earlier
// siblings, reported. The places of all children of a parent are added up
// once, however many of them changed.
class ReportedStarts
{
public:
    explicit ReportedStarts(const QList<TopicItem *> &roots) : m_roots(roots) {}

    // -1 when the item is not among its parent's children.
    qsizetype of(const TopicItem *item)
    {
        if (const auto known = m_starts.constFind(item); known != m_starts.cend())
            return *known;
        const TopicItem *parent = item->parentTopicItem();
        qsizetype start = 0;
        if (parent) {
            start = of(parent);
            if (start < 0)
                return -1;
            ++start;
        }
        for (const TopicItem *sibling : parent ? parent->childTopicItems() : m_roots) {
            m_starts.insert(sibling, start);
            start += sibling->reportedCount();
        }
        return m_starts.value(item, -1);
    }

private:
    const QList<TopicItem *> &m_roots;
    QHash<const TopicItem *, qsizetype> m_starts;
};

// Whether an ancestor's whole subtree reports again, this item's included.
bool coveredByAncestor(const TopicItem *item, const TopicItemChanges::Items &changed)
{
    for (const TopicItem *ancestor = item->parentTopicItem(); ancestor; ancestor = ancestor->parentTopicItem()) {
        const auto found = changed.find(const_cast<TopicItem *>(ancestor));
        if (found != changed.end() && found->second)
            return true;
    }
    return false;
}

} // namespace

FrameReporter::FrameReporter(Canvas *canvas, const CanvasContentItem *content, TopicItemEnvironment &environment,
                             QObject *parent)
    : QObject(parent), m_canvas(canvas), m_content(content), m_environment(environment)
{
}

void FrameReporter::schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &FrameReporter::report, Qt::QueuedConnection);
}

void FrameReporter::report()
{
    m_scheduled = false;
    if (!m_canvas)
        return;
    TopicItemChanges &changes = m_environment.reportChanges();
    const bool mendable = !changes.everything()
                          && changes.items().size() * kMostChangedShare <= m_canvas->items().size()
                          && m_countsHold && m_revision == m_canvas->itemsRevision()
                          && m_environment.hasUniqueIdentifiers();
    // Copied only when it is to be used: after a restyle it may name every topic.
    const TopicItemChanges::Items changed = mendable ? changes.items() : TopicItemChanges::Items();
    changes.clear();
    if (!mendable || !reportChanges(changed))
        reportEverything();
}

void FrameReporter::reportEverything()
{
    const CanvasItemCollection collection = m_content->canvasItems();
    // With repeated identifiers the joining of reports may drop items the
    // counts include.
    m_countsHold = m_environment.hasUniqueIdentifiers();
    const bool differs = differsFromCanvas(collection);
    m_reportedSources = collection.sources;
    if (differs)
        m_canvas->setItems(collection.items);
    m_revision = m_canvas->itemsRevision();
}

bool FrameReporter::reportChanges(const TopicItemChanges::Items &changed)
{
    const QList<CanvasItem> &current = m_canvas->items();
    struct Change
    {
        qsizetype index;
        const TopicItem *item;
        bool subtree;
    };
    QList<Change> places;
    ReportedStarts starts(m_content->rootItems());
    for (const auto &[item, subtree] : changed) {
        if (coveredByAncestor(item, changed))
            continue;
        const qsizetype index = starts.of(item);
        const qsizetype count = subtree ? item->reportedCount() : 1;
        if (index < 0 || count < 1 || index + count > current.size() || m_reportedSources.at(index) != item)
            return false;
        places.append({index, item, subtree});
    }
    // From the end of the list: a run then moves no place still to be mended.
    std::sort(places.begin(), places.end(), [](const Change &a, const Change &b) { return a.index > b.index; });

    QList<CanvasItemRun> runs;
    QList<ListRun<const TopicItem *>> sourceRuns;
    for (const Change &place : std::as_const(places)) {
        if (!place.subtree) {
            CanvasItem item = place.item->reportOwnItem();
            if (!sameItem(item, current.at(place.index))) {
                runs.append({place.index, 1, {std::move(item)}});
                sourceRuns.append({place.index, 1, {place.item}});
            }
            continue;
        }
        const qsizetype before = place.item->reportedCount();
        CanvasItemCollection collection;
        place.item->reportSubtree(collection);
        const QList<CanvasItem> &items = collection.items;
        // The topic's own item apart (its value holds the children, so it
        // changes with them), only what lies between the ends the old and the
        // new descendants share is replaced: a child added at the end is one
        // item more, not the subtree again.
        const qsizetype shared = std::min(before, items.size()) - 1;
        qsizetype head = 0;
        while (head < shared && sameItem(items.at(1 + head), current.at(place.index + 1 + head)))
            ++head;
        qsizetype tail = 0;
        while (tail < shared - head
               && sameItem(items.at(items.size() - 1 - tail), current.at(place.index + before - 1 - tail)))
            ++tail;
        const qsizetype start = 1 + head;
        const qsizetype replaced = before - start - tail;
        const qsizetype made = items.size() - start - tail;
        if (replaced > 0 || made > 0) {
            runs.append({place.index + start, replaced, items.mid(start, made)});
            sourceRuns.append({place.index + start, replaced, collection.sources.mid(start, made)});
        }
        if (!sameItem(items.first(), current.at(place.index))) {
            runs.append({place.index, 1, {items.first()}});
            sourceRuns.append({place.index, 1, {collection.sources.first()}});
        }
    }
    applyRuns(m_reportedSources, sourceRuns);
    if (!runs.isEmpty())
        m_canvas->replaceItems(runs);
    m_revision = m_canvas->itemsRevision();
    return true;
}

bool FrameReporter::differsFromCanvas(const CanvasItemCollection &collection) const
{
    const QList<CanvasItem> &current = m_canvas->items();
    // While the canvas still holds the last report and the same views report
    // in the same order, only the items made anew can differ.
    if (m_revision == m_canvas->itemsRevision() && current.size() == collection.items.size()
        && collection.sources == m_reportedSources) {
        for (qsizetype index : collection.remade) {
            if (!sameItem(collection.items.at(index), current.at(index)))
                return true;
        }
        return false;
    }
    return !sameReport(collection.items, current);
}

bool sameReport(const QList<CanvasItem> &a, const QList<CanvasItem> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!sameItem(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

} // namespace corvantis
