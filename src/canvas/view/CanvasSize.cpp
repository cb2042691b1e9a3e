#include "canvas/view/CanvasSize.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemQueries.h"
#include "model/Geometry.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace corvantis {

namespace {

constexpr int kZoomSettleMilliseconds = 300;

bool sameSize(const QSizeF &a, const QSizeF &b) { return Size::fromQSizeF(a) == Size::fromQSizeF(b); }

} // namespace

CanvasSize::CanvasSize(Canvas *canvas, QObject *parent) : QObject(parent), m_canvas(canvas)
{
    // The signal carries no value, so only the signals sent from now on count.
    if (canvas)
        connect(canvas, &Canvas::debouncedContentSizeNeedsUpdate, this, &CanvasSize::update);
}

QSizeF CanvasSize::contentSize(const QList<CanvasItem> &items)
{
    double left = 0, top = 0, right = 0, bottom = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QRectF frame = items.at(i).frame.toQRectF().normalized();
        // A zero-size frame still counts as its point.
        left = i == 0 ? frame.left() : std::min(left, frame.left());
        top = i == 0 ? frame.top() : std::min(top, frame.top());
        right = i == 0 ? frame.right() : std::max(right, frame.right());
        bottom = i == 0 ? frame.bottom() : std::max(bottom, frame.bottom());
    }
    Point position;
    if (const std::optional<CanvasItem> central = firstFloatingItem(items))
        position = central->proxy->position().value_or(Point{});
    return QSizeF(std::abs(2 * position.x) + 2 * (right - left), std::abs(2 * position.y) + 2 * (bottom - top));
}

QSizeF CanvasSize::idealSize(const QSizeF &visibleSize, const QSizeF &contentSize)
{
    return QSizeF(std::max(visibleSize.width(), contentSize.width()),
                  std::max(visibleSize.height(), contentSize.height()));
}

void CanvasSize::setVisibleSize(const QSizeF &size)
{
    if (!sameSize(size, m_visibleSize)) {
        m_visibleSize = size;
        emit idealSizeChanged(idealSize());
    }
    // The first size counts too: readers of the bounds (zoom to fit, the
    // placement of new topics) need the visible size before any resize.
    if (m_canvas && !sameSize(m_canvas->bounds().size(), size))
        m_canvas->setBounds(QRectF(m_canvas->bounds().topLeft(), size));
}

void CanvasSize::setZoom(double zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    QTimer::singleShot(kZoomSettleMilliseconds, this, &CanvasSize::update);
}

void CanvasSize::update()
{
    if (!m_canvas)
        return;
    const QSizeF size = contentSize(m_canvas->items());
    if (sameSize(size, m_contentSize))
        return;
    m_contentSize = size;
    if (!sameSize(m_canvas->contentSize(), size))
        m_canvas->setContentSize(size);
    emit idealSizeChanged(idealSize());
}

} // namespace corvantis
