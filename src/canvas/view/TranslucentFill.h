#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace corvantis {

// Fills `rect` with a translucent `color` as one fill would, but in bands of
// whole device rows. Qt hands a translucent fill of more than some 90 spans
// (an antialiased rectangle about 30 rows high) to its thread pool, and
// waking the pool costs many times the fill of a topic's box; each band
// stays under that. Where bands meet a pixel may differ from the one fill by
// a level of a channel.
void fillTranslucentRect(QPainter *painter, const QRectF &rect, const QColor &color);

} // namespace corvantis
