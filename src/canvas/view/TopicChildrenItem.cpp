#include "canvas/view/TopicChildrenItem.h"

namespace corvantis {

namespace {

// Over the owner's box, its image and its label editor.
constexpr double kChildrenZ = 1;

} // namespace

TopicChildrenItem::TopicChildrenItem(QGraphicsItem *owner) : QGraphicsItem(owner)
{
    setZValue(kChildrenZ);
    setAcceptedMouseButtons(Qt::NoButton);
    // The scene skips the children wherever these bounds do not reach. The
    // item must count as having contents for the scene to look at its bounds.
    setFlag(ItemContainsChildrenInShape);
}

bool TopicChildrenItem::include(const QRectF &rect)
{
    if (rect.isEmpty() || m_bounds.contains(rect))
        return false;
    prepareGeometryChange();
    m_bounds = m_bounds.isEmpty() ? rect : m_bounds.united(rect);
    return true;
}

bool TopicChildrenItem::reset(const QRectF &rect)
{
    if (rect == m_bounds)
        return false;
    prepareGeometryChange();
    m_bounds = rect;
    return true;
}

} // namespace corvantis
