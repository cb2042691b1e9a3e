#include "canvas/view/OffscreenTopics.h"

#include "canvas/view/CanvasContentItem.h"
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
    const auto placeOne = [&visible](TopicItem *item) { item->setOnScreen(item->sceneBoundingRect().intersects(visible)); };
    if (!m_valid || contentOrigin != m_contentOrigin || changes.everything()) {
        view.forEachTopicItem(placeOne);
    } else {
        for (const auto &[item, subtree] : changes.items())
            place(item, visible, subtree);
        if (visible != m_visible) {
            // Every other item on screen met the area shown before, and
            // kept its place since: those and the ones the new area meets
            // are all that can change.
            view.contentItem()->forEachItemMeeting(m_visible, placeOne);
            view.contentItem()->forEachItemMeeting(visible, placeOne);
        }
    }
    m_valid = true;
    m_visible = visible;
    m_contentOrigin = contentOrigin;
    changes.clear();
}

} // namespace corvantis
