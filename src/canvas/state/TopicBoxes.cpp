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
    const Drop drop{centre, size.width / 2, size.height / 2, step, movingRoot};
    if (++m_drops == 2)
        sortByTop();
    if (m_drops < 2 || !std::isfinite(centre.y) || !std::isfinite(drop.halfHeight))
        return scannedDrop(drop);
    return lookedUpDrop(drop);
}

// The box at step k spans centre.y + k * step ± halfHeight: a box in the
// column the new box falls through blocks the steps from the first to the
// last it meets.
std::optional<std::pair<double, double>> TopicBoxes::blockedSteps(const Drop &drop, qsizetype index) const
{
    const Place &place = m_places.at(index);
    if (place.state != State::placed || (drop.movingRoot >= 0 && place.root == drop.movingRoot))
        return std::nullopt;
    const Size &other = m_items.at(index).frame.size;
    if (!(std::abs(place.centre.x - drop.centre.x) < drop.halfWidth + other.width / 2))
        return std::nullopt;
    const double reach = drop.halfHeight + other.height / 2;
    const double first = std::floor((place.centre.y - reach - drop.centre.y) / drop.step) + 1;
    const double last = std::ceil((place.centre.y + reach - drop.centre.y) / drop.step) - 1;
    if (!std::isfinite(first) || !std::isfinite(last) || last < std::max(first, 0.0))
        return std::nullopt;
    return std::pair{std::max(first, 0.0), last};
}

double TopicBoxes::scannedDrop(const Drop &drop) const
{
    QList<std::pair<double, double>> blocked;
    for (qsizetype index = 0; index < m_items.size(); ++index) {
        if (const std::optional<std::pair<double, double>> steps = blockedSteps(drop, index))
            blocked.append(*steps);
    }
    std::sort(blocked.begin(), blocked.end());
    double steps = 0;
    for (const auto &[first, last] : std::as_const(blocked)) {
        if (first > steps)
            break;
        steps = std::max(steps, last + 1);
    }
    return steps * drop.step;
}

void TopicBoxes::sortByTop() const
{
    QList<double> heights;
    for (qsizetype index = 0; index < m_items.size(); ++index) {
        const double height = m_items.at(index).frame.size.height;
        if (m_places.at(index).state == State::placed && height >= 0 && std::isfinite(height))
            heights.append(height);
    }
    // A few boxes far taller than the rest would widen every look-up: they
    // are looked at on every drop instead.
    double limit = 0;
    if (!heights.isEmpty()) {
        const auto middle = heights.begin() + heights.size() / 2;
        std::nth_element(heights.begin(), middle, heights.end());
        limit = 8 * *middle;
    }
    for (qsizetype index = 0; index < m_items.size(); ++index) {
        if (m_places.at(index).state != State::placed)
            continue;
        const double height = m_items.at(index).frame.size.height;
        const double top = m_places.at(index).centre.y - height / 2;
        if (height >= 0 && height <= limit && std::isfinite(top)) {
            m_byTop.append({top, index});
            m_tallest = std::max(m_tallest, height);
        } else {
            m_everywhere.append(index);
        }
    }
    std::sort(m_byTop.begin(), m_byTop.end(), [](const Span &a, const Span &b) { return a.top < b.top; });
}

// From step 0 down: the boxes that block the current step send it past the
// last step any of them blocks, until a step is blocked by none. Only the
// boxes whose top lies near the current step can block it.
double TopicBoxes::lookedUpDrop(const Drop &drop) const
{
    double steps = 0;
    for (;;) {
        const double middle = drop.centre.y + steps * drop.step;
        const double top = middle - drop.halfHeight;
        const double bottom = middle + drop.halfHeight;
        // Wide enough for any rounding: blockedSteps decides.
        const double slack = drop.step + 1e-9 * (std::abs(top) + std::abs(bottom) + m_tallest);
        double next = steps;
        const auto consider = [&](qsizetype index) {
            const std::optional<std::pair<double, double>> blocked = blockedSteps(drop, index);
            if (blocked && blocked->first <= steps && steps <= blocked->second)
                next = std::max(next, blocked->second + 1);
        };
        auto span = std::lower_bound(m_byTop.cbegin(), m_byTop.cend(), top - m_tallest - slack,
                                     [](const Span &at, double value) { return at.top < value; });
        for (; span != m_byTop.cend() && span->top <= bottom + slack; ++span)
            consider(span->index);
        for (qsizetype index : std::as_const(m_everywhere))
            consider(index);
        if (!(next > steps))
            return steps * drop.step;
        steps = next;
    }
}

} // namespace corvantis
