#pragma once

#include "canvas/state/CanvasItem.h"
#include "model/Topic.h"

#include <QList>

#include <optional>

namespace corvantis {

// The value every element gives: absent when one gives none (its topic
// lacks the field or the record that holds it), when two differ, or when
// there are no elements.
template <typename T, typename Elements, typename Read>
std::optional<T> commonValueOf(const Elements &elements, Read read)
{
    std::optional<T> common;
    for (const auto &element : elements) {
        const std::optional<T> value = read(element);
        if (!value || (common && !(*common == *value)))
            return std::nullopt;
        if (!common)
            common = value;
    }
    return common;
}

// The common value over the items' snapshots of their topics.
template <typename T, typename Read>
std::optional<T> commonValue(const QList<CanvasItem> &items, Read read)
{
    return commonValueOf<T>(items, [&read](const CanvasItem &item) { return read(item.proxy->topic); });
}

} // namespace corvantis
