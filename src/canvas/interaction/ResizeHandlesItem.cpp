#include "canvas/interaction/ResizeHandlesItem.h"

#include "canvas/interaction/DecorationChanges.h"
#include "canvas/view/CanvasColors.h"
#include "canvas/view/TopicItem.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPaintDevice>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace corvantis {

namespace {

constexpr double kHalf = ResizeHandlesItem::kSide / 2;
// Room for the shadow below the disc.
constexpr double kShadowRadius = 2;
constexpr double kShadowOffset = 1;
constexpr double kLookMargin = kShadowRadius + kShadowOffset;

QRectF discAround(const QPointF &centre)
{
    return QRectF(centre.x() - kHalf, centre.y() - kHalf, ResizeHandlesItem::kSide, ResizeHandlesItem::kSide);
}

// The disc with its shadow.
QRectF lookAround(const QPointF &centre)
{
    return discAround(centre).adjusted(-kLookMargin, -kLookMargin, kLookMargin, kLookMargin);
}

bool discMeets(const QPointF &centre, const QRectF &rect)
{
    const double x = std::clamp(centre.x(), rect.left(), rect.right());
    const double y = std::clamp(centre.y(), rect.top(), rect.bottom());
    return std::hypot(x - centre.x(), y - centre.y()) <= kHalf;
}

void drawHandle(QPainter &painter, const QPointF &centre)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF disc = discAround(centre);
    for (int ring = 0; ring < 2; ++ring) {
        // A blurred shadow, approximated by two widening rings.
        const double spread = kShadowRadius * (ring + 1) / 2;
        painter.setBrush(QColor(0, 0, 0, int(0.33 * 255 / 2)));
        painter.drawEllipse(disc.translated(0, kShadowOffset).adjusted(-spread, -spread, spread, spread));
    }
    painter.setBrush(Qt::white);
    painter.drawEllipse(disc);
    const double border = ResizeHandlesItem::kBorderWidth;
    const QRectF inner = disc.adjusted(border, border, -border, -border);
    painter.setBrush(accentColor());
    painter.drawEllipse(inner);
    QLinearGradient shine(inner.topLeft(), inner.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 128));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(shine);
    painter.drawEllipse(inner);
}

} // namespace

QRectF ResizeHandlesItem::Handle::rect() const
{
    return discAround(centre);
}

ResizeHandlesItem::ResizeHandlesItem()
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(QCursor(Qt::SizeHorCursor));
    // Paints only the handles in the part of the view drawn again.
    setFlag(ItemUsesExtendedStyleOption);
}

void ResizeHandlesItem::setHandles(QList<Handle> handles)
{
    QRectF bounds;
    for (const Handle &handle : std::as_const(handles))
        bounds |= lookAround(handle.centre);
    const std::optional<QList<QRectF>> changed =
        changedDecorationRects(m_handles, handles, [](const Handle &handle) { return lookAround(handle.centre); });
    if (bounds != m_bounds) {
        prepareGeometryChange();
        m_bounds = bounds;
    }
    m_handles = std::move(handles);
    if (!changed)
        update();
    for (const QRectF &rect : changed.value_or(QList<QRectF>()))
        update(rect);
}

const ResizeHandlesItem::Handle *ResizeHandlesItem::handleAt(const QPointF &scenePoint) const
{
    for (auto it = m_handles.crbegin(); it != m_handles.crend(); ++it) {
        if (it->opacity > 0 && discMeets(it->centre, QRectF(scenePoint, QSizeF(0, 0))))
            return &*it;
    }
    return nullptr;
}

QRectF ResizeHandlesItem::boundingRect() const
{
    return m_bounds;
}

bool ResizeHandlesItem::contains(const QPointF &point) const
{
    return handleAt(point) != nullptr;
}

bool ResizeHandlesItem::collidesWithPath(const QPainterPath &path, Qt::ItemSelectionMode) const
{
    // The pointer's queries are points or one-pixel squares.
    const QRectF area = path.controlPointRect();
    return std::any_of(m_handles.cbegin(), m_handles.cend(),
                       [&](const Handle &handle) { return handle.opacity > 0 && discMeets(handle.centre, area); });
}

const QPixmap &ResizeHandlesItem::look(qreal pixelRatio) const
{
    const QRgb color = accentColor().rgba();
    if (m_look.isNull() || m_look.devicePixelRatio() != pixelRatio || m_lookColor != color) {
        const QRectF outer = lookAround(QPointF());
        const int side = int(std::ceil(outer.width() * pixelRatio));
        m_look = QPixmap(side, side);
        m_look.setDevicePixelRatio(pixelRatio);
        m_look.fill(Qt::transparent);
        QPainter painter(&m_look);
        drawHandle(painter, -outer.topLeft());
        m_lookColor = color;
    }
    return m_look;
}

void ResizeHandlesItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    const QPixmap &pixmap = look(ratio);
    const qreal opacity = painter->opacity();
    for (const Handle &handle : std::as_const(m_handles)) {
        const QRectF outer = lookAround(handle.centre);
        if (handle.opacity <= 0 || !outer.intersects(option->exposedRect))
            continue;
        painter->setOpacity(opacity * handle.opacity);
        painter->drawPixmap(outer.topLeft(), pixmap);
    }
    painter->setOpacity(opacity);
}

void ResizeHandlesItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    const Handle *handle = handleAt(event->scenePos());
    if (!handle) {
        event->ignore();
        return;
    }
    // Taken, so that the press neither moves the topic nor starts a band.
    event->accept();
    m_isPressed = true;
    emit pressed(handle->topic.data(), handle->edge, event->screenPos());
}

void ResizeHandlesItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_isPressed)
        emit moved(event->screenPos());
}

void ResizeHandlesItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    endPress();
}

bool ResizeHandlesItem::sceneEvent(QEvent *event)
{
    // A lost grab ends the resize as a release would.
    if (event->type() == QEvent::UngrabMouse)
        endPress();
    return QGraphicsObject::sceneEvent(event);
}

void ResizeHandlesItem::endPress()
{
    if (std::exchange(m_isPressed, false))
        emit released();
}

} // namespace corvantis
