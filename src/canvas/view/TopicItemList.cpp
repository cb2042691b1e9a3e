/*
 * Matches a list of topic items to a list of topics, reusing items where it can, and gathers what
 * they report. sync first tries a plain pairwise update, and only when identifiers or length
 * differ does it match by identifier, make, delete and restack. For reports, each item appends to
 * one shared collection, and combineInPlace then takes its part off again if it merely repeats
 * what the siblings before it gave.
 */
#include "canvas/view/TopicItemList.h"

#include "canvas/view/TopicItem.h"

#include <QHash>

namespace corvantis {

TopicItemList::TopicItemList(TopicItemEnvironment &environment, QGraphicsItem *parent, int depth)
    : m_environment(environment), m_parent(parent), m_depth(depth)
{
}

TopicItemList::~TopicItemList() { clear(); }

void TopicItemList::clear()
{
    // The member is emptied first, so that nothing running during the deletions finds a dying item
    // in the list.
    const QList<TopicItem *> items = std::exchange(m_items, {});
    qDeleteAll(items);
}

bool TopicItemList::sync(const QList<Topic> &topics, const TopicBinding &parent)
{
    const auto bindingAt = [&](int index, const Topic &topic) {
        return parent.below(TopicBinding::Step{index, topic.identifier});
    };

    // The common case: the same topics in the same order.
    bool sameOrder = topics.size() == m_items.size();
    // Two absent identifiers compare equal, so topics without one also pass here when they keep
    // their places.
    for (qsizetype i = 0; sameOrder && i < topics.size(); ++i)
        sameOrder = topics.at(i).identifier == m_items.at(i)->topic().identifier;
    if (sameOrder) {
        for (int i = 0; i < topics.size(); ++i)
            m_items.at(i)->setTopic(topics.at(i), bindingAt(i, topics.at(i)));
        return false;
    }

    QMultiHash<QString, qsizetype> byIdentifier;
    // QMultiHash yields the latest insertion first, so filling it backwards makes the lowest index
    // come first. With "a" at 0 and 2, the first topic "a" takes item 0 and the second takes item
    // 2.
    for (qsizetype i = m_items.size() - 1; i >= 0; --i) {
        if (const std::optional<QString> &identifier = m_items.at(i)->topic().identifier)
            byIdentifier.insert(*identifier, i);
    }
    QList<bool> used(m_items.size(), false);
    QList<TopicItem *> items;
    items.reserve(topics.size());
    for (int i = 0; i < topics.size(); ++i) {
        const Topic &topic = topics.at(i);
        qsizetype match = -1;
        if (topic.identifier) {
            for (auto it = byIdentifier.find(*topic.identifier); it != byIdentifier.end() && it.key() == *topic.identifier;
                 ++it) {
                if (!used.at(it.value())) {
                    match = it.value();
                    break;
                }
            }
        } else if (i < m_items.size() && !used.at(i) && !m_items.at(i)->topic().identifier) {
            match = i;
        }
        if (match >= 0) {
            used[match] = true;
            items.append(m_items.at(match));
            items.last()->setTopic(topic, bindingAt(i, topic));
        } else {
            items.append(new TopicItem(m_environment, topic, bindingAt(i, topic), m_depth, m_parent));
        }
    }
    // `used` is indexed by the old order, so the leftovers must go before m_items is replaced.
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (!used.at(i))
            delete m_items.at(i);
    }
    m_items = items;
    // Later siblings are drawn over earlier ones.
    for (qsizetype i = m_items.size() - 2; i >= 0; --i)
        m_items.at(i)->stackBefore(m_items.at(i + 1));
    return true;
}

void TopicItemList::appendCanvasItems(CanvasItemCollection &collection, const QPointF &parentCentre,
                                      double zoom) const
{
    // Stays fixed over the loop: each item is compared with everything its earlier siblings
    // reported, not just with the one before it.
    const qsizetype start = collection.items.size();
    for (const TopicItem *item : m_items) {
        const qsizetype reportedStart = collection.items.size();
        item->appendCanvasItems(collection, parentCentre, zoom);
        combineInPlace(collection, start, reportedStart);
    }
}

void CanvasItemCollection::truncate(qsizetype size)
{
    items.resize(size);
    sources.resize(size);
    // Relies on `remade` being in ascending order: cutting {1, 5, 7} to size 6 drops 7 and stops
    // at 5.
    while (!remade.isEmpty() && remade.last() >= size)
        remade.removeLast();
}

void combineInPlace(CanvasItemCollection &collection, qsizetype collectedStart, qsizetype reportedStart)
{
    const QList<CanvasItem> &items = collection.items;
    const qsizetype collected = reportedStart - collectedStart;
    // With starts 4 and 6, only a report of exactly two items can be a repeat. If nothing was
    // collected yet, any non-empty report stays.
    if (items.size() - reportedStart != collected)
        return;
    for (qsizetype i = 0; i < collected; ++i) {
        if (!(items.at(collectedStart + i) == items.at(reportedStart + i)))
            return;
    }
    collection.truncate(reportedStart);
}

} // namespace corvantis
