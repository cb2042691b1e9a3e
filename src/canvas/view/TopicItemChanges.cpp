#include "canvas/view/TopicItemChanges.h"

namespace corvantis {

void TopicItemChanges::add(TopicItem *item, bool subtree)
{
    // Everything covers each item: nothing is kept for it.
    if (m_everything)
        return;
    bool &changed = m_items[item];
    changed = changed || subtree;
}

void TopicItemChanges::addEverything()
{
    m_everything = true;
    m_items.clear();
}

void TopicItemChanges::clear()
{
    m_everything = false;
    m_items.clear();
}

} // namespace corvantis
