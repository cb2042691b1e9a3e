#pragma once

#include <unordered_map>

namespace corvantis {

class TopicItem;

// The topic items changed since a pass over them last looked, so that the
// pass visits only those: each with whether only its own box and value
// changed, or its whole shown subtree (children came, went or moved, or the
// topic itself moved). "Everything" stands for every item, as after a new
// zoom or new root topics.
class TopicItemChanges
{
public:
    // Item pointers are hashed by the standard library: Qt 6.4 hashes a
    // pointer to a complete type other than one to an incomplete type.
    using Items = std::unordered_map<TopicItem *, bool>;

    void add(TopicItem *item, bool subtree);
    void addEverything();
    // The item is going away.
    void forget(TopicItem *item) { m_items.erase(item); }

    bool everything() const { return m_everything; }
    // The changed items, each mapped to whether its subtree changed.
    const Items &items() const { return m_items; }
    void clear();

private:
    bool m_everything = false;
    Items m_items;
};

} // namespace corvantis
