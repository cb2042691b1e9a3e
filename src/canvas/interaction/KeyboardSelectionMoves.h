#pragma once

#include "canvas/state/CanvasItem.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace corvantis {

// Where the arrow keys take the selection through the topic tree. Each move
// starts from the first selected item in canvas order and names the one topic
// to select next, or nothing when the selection stays as it is. With an empty
// selection every move names the first floating topic.
//
// Up and down go to the nearest sibling on the same side of the parent; from
// the topmost (bottommost) sibling, or from a floating topic, they go into the
// topic's own topmost (bottommost) child, right side before left.
//
// Left and right go to the parent when it lies that way, and otherwise into
// the topmost child on that side. A topic level with its parent counts as
// lying left of it.
enum class SelectionMove { up, down, left, right };

std::optional<QString> identifierAfterMove(SelectionMove move, const QSet<QString> &selection,
                                           const QList<CanvasItem> &items);

} // namespace corvantis
