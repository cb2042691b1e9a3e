#include "canvas/state/TopicBoxes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace corvantis {

TopicBoxes::TopicBoxes(const QList<CanvasItem> &items)
    : m_items(items), m_ownIndex(items), m_index(&m_ownIndex), m_places(items.size())
{
    resolveAll();
}

TopicBoxes::TopicBoxes(const QList<CanvasItem> &items, const CanvasItemIndex &index)
    : m_items(items), m_index(&index), m_places(items.size())
{
    resolveAll();
}

void TopicBoxes::resolveAll()
{
    for (qsizetype index = 0; index < m_items.size(); ++index)
        resolve(index);
}

void TopicBoxes::resolve(qsizetype index)
{
    // Walks up to the first topic already placed or to a root, then places
    // the chain on the way down. A chain whose top has a parent that is not
    // on the canvas, or that comes back to itself, has nowhere to be
    // measured from.
    QList<qsizetype> &chain = m_chain;
    chain.clear();
    qsizetype current = index;
    while (current >= 0 && m_places.at(current).state == State::unseen) {
        m_places[current].state = State::visiting;
        chain.append(current);
        current = m_index->parentIndex(m_items.at(current));
    }
    if (chain.isEmpty())
        return;
    Point base;
    qsizetype root = chain.last();
    bool placeable = countsAsFloating(m_items.at(root));
    if (current >= 0) {
        placeable = m_places.at(current).state == State::placed;
        base = m_places.at(current).centre;
        root = m_places.at(current).root;
    }
    for (qsizetype at = chain.size() - 1; at >= 0; --at) {
        Place &place = m_places[chain.at(at)];
        if (!placeable) {
            place.state = State::unplaced;
            continue;
        }
        const Point position = m_items.at(chain.at(at)).proxy->position().value_or(Point{});
        base = Point{base.x + position.x, base.y + position.y};
        place = Place{base, root, State::placed};
    }
}

std::optional<Point> TopicBoxes::centreOf(qsizetype index) const
{
    if (index < 0 || index >= m_places.size() || m_places.at(index).state != State::placed)
        return std::nullopt;
    return m_places.at(index).centre;
}

double TopicBoxes::clearDrop(const Point &centre, const Size &size, double step, qsizetype movingRoot) const
{
    if (!(step > 0) || !std::isfinite(step))
        return 0;
    const double halfWidth = size.width / 2;
    const double halfHeight = size.height / 2;
    // Every box in the column the new box falls through blocks a run of
    // steps: the box at step k spans centre.y + k * step ± halfHeight.
    QList<std::pair<double, double>> blocked;
    for (qsizetype index = 0; index < m_items.size(); ++index) {
        const Place &place = m_places.at(index);
        if (place.state != State::placed || (movingRoot >= 0 && place.root == movingRoot))
            continue;
        const Size &other = m_items.at(index).frame.size;
        if (!(std::abs(place.centre.x - centre.x) < halfWidth + other.width / 2))
            continue;
        const double reach = halfHeight + other.height / 2;
        const double first = std::floor((place.centre.y - reach - centre.y) / step) + 1;
        const double last = std::ceil((place.centre.y + reach - centre.y) / step) - 1;
        if (std::isfinite(first) && std::isfinite(last) && last >= std::max(first, 0.0))
            blocked.append({std::max(first, 0.0), last});
    }
    std::sort(blocked.begin(), blocked.end());
    double drop = 0;
    for (const auto &[first, last] : std::as_const(blocked)) {
        if (first > drop)
            break;
        drop = std::max(drop, last + 1);
    }
    return drop * step;
}

} // namespace corvantis
