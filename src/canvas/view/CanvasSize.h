#pragma once

#include "canvas/state/CanvasItem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSizeF>

namespace corvantis {

class Canvas;

// The extent of the scrollable canvas. The content is as large as the map
// needs (twice the union of the item frames, widened by twice the offset of
// the central topic), never smaller than the visible area, with the map
// centred in it. Keeps the canvas's bounds and content size up to date:
// the bounds on every new visible size, the content size when the item list
// settles and 300 ms after each zoom change.
class CanvasSize : public QObject
{
    Q_OBJECT
public:
    explicit CanvasSize(Canvas *canvas, QObject *parent = nullptr);

    // The content size the items need: |2 Px| + 2 Uw by |2 Py| + 2 Uh, where
    // U is the union of the frames and P the stored position of the first
    // floating item.
    static QSizeF contentSize(const QList<CanvasItem> &items);

    // The larger of the two in each direction.
    static QSizeF idealSize(const QSizeF &visibleSize, const QSizeF &contentSize);

    // The last computed content size ((0, 0) until the first computation).
    QSizeF heldContentSize() const { return m_contentSize; }
    QSizeF visibleSize() const { return m_visibleSize; }
    QSizeF idealSize() const { return idealSize(m_visibleSize, m_contentSize); }

    // The visible area's size, the first one included; the canvas's bounds
    // take it when their size differs.
    void setVisibleSize(const QSizeF &size);
    // A change of the zoom recomputes the content size 300 ms later, from
    // the items reported by then. Each change has its own wait.
    void setZoom(double zoom);

    // Recomputes from the canvas's current items; writes only a changed size.
    void update();

signals:
    void idealSizeChanged(const QSizeF &idealSize);

private:
    QPointer<Canvas> m_canvas;
    QSizeF m_visibleSize;
    QSizeF m_contentSize;
    double m_zoom = 1;
};

} // namespace corvantis
