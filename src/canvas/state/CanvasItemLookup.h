#pragma once

#include "canvas/state/CanvasItem.h"

#include <QList>
#include <QString>

namespace corvantis {

// The first item of the topic with this identifier, or null.
const CanvasItem *findCanvasItem(const QList<CanvasItem> &items, const QString &identifier);

} // namespace corvantis
