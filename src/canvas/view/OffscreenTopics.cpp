#include "canvas/view/OffscreenTopics.h"

#include "canvas/view/CanvasView.h"
#include "canvas/view/TopicItem.h"
#include "canvas/view/TopicItemChanges.h"

namespace corvantis {

namespace {

void place(TopicItem *item, const QRectF &visible, bool subtree)
{
    item->setOnScreen(item->sceneBoundingRect().intersects(visible));
    if (!subtree)
        return;
    for (TopicItem *child : item->childTopicItems())
        place(child, visible, true);
}

} // namespace

void OffscreenTopics::update(const CanvasView &view, TopicItemChanges &changes, const QRectF &visible,
                             const QPointF &contentOrigin)
{
    const bool moved = !m_valid || visible != m_visible || contentOrigin != m_contentOrigin;
    if (moved || changes.everything()) {
        m_valid = true;
        m_visible = visible;
        m_contentOrigin = contentOrigin;
        view.forEachTopicItem([&visible](TopicItem *item) { item->setOnScreen(item->sceneBoundingRect().intersects(visible)); });
    } else {
        for (const auto &[item, subtree] : changes.items())
            place(item, visible, subtree);
    }
    changes.clear();
}

} // namespace corvantis
