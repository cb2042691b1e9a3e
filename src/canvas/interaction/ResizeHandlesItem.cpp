/*
 * Draws all resize handles from one cached pixmap and reports the drag of whichever handle was
 * pressed. A press is matched to a handle by decorationAt(), and its signal carries the topic and
 * the edge; later moves and the release carry neither, so a receiver has to remember them from
 * pressed(). m_isPressed ties the three signals together: it is set by a press on a handle and
 * cleared by the release or by the loss of the mouse grab, whichever comes first.
 */
#include "canvas/interaction/ResizeHandlesItem.h"

#include "canvas/view/CanvasColors.h"
#include "canvas/view/TopicItem.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPaintDevice>
#include <QStyleOptionGraphicsItem>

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

QRectF ResizeHandle::rect() const
{
    return discAround(centre);
}

ResizeHandlesItem::ResizeHandlesItem()
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Only the handles are under the pointer.
    setCursor(QCursor(Qt::SizeHorCursor));
}

QRectF ResizeHandlesItem::drawnRect(const ResizeHandle &handle) const
{
    return lookAround(handle.centre);
}

QRectF ResizeHandlesItem::discRect(const ResizeHandle &handle) const
{
    // An empty rectangle leaves a transparent handle nothing to be hit on.
    return handle.opacity > 0 ? handle.rect() : QRectF();
}

const QPixmap &ResizeHandlesItem::look(qreal pixelRatio) const
{
    const QRgb color = accentColor().rgba();
    // The pixmap is redrawn when the accent colour or the pixel ratio differs from the one it was
    // made for, as on a move to a screen with another ratio.
    if (m_look.isNull() || m_look.devicePixelRatio() != pixelRatio || m_lookColor != color) {
        const QRectF outer = lookAround(QPointF());
        // The look is 24 wide, the disc's 18 plus 3 on both sides: 48 device pixels at a ratio of
        // 2. Rounding up keeps the edge from being cut off at fractional ratios.
        const int side = int(std::ceil(outer.width() * pixelRatio));
        m_look = QPixmap(side, side);
        m_look.setDevicePixelRatio(pixelRatio);
        m_look.fill(Qt::transparent);
        QPainter painter(&m_look);
        // The look starts at (-12, -12) around a centre at the origin, so drawing at (12, 12) fits
        // it into the pixmap from its top left corner.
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
    for (const ResizeHandle &handle : decorations()) {
        const QRectF outer = lookAround(handle.centre);
        if (handle.opacity <= 0 || !outer.intersects(option->exposedRect))
            continue;
        // The handle's opacity multiplies the one the painter came with, read before the loop;
        // otherwise each handle would also be faded by the one before it.
        painter->setOpacity(opacity * handle.opacity);
        painter->drawPixmap(outer.topLeft(), pixmap);
    }
    painter->setOpacity(opacity);
}

void ResizeHandlesItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    const ResizeHandle *handle = decorationAt(event->scenePos());
    if (!handle) {
        // An ignored press goes on to the items below, and this item does not become the mouse
        // grabber.
        event->ignore();
        return;
    }
    // Taken, so that the press neither moves the topic nor starts a band.
    event->accept();
    // Set before the signal, so that a grab lost while a receiver runs still ends in released().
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
    // The flag is cleared before the signal goes out. A release is followed by the loss of the
    // grab, and that second call then finds nothing to end.
    if (std::exchange(m_isPressed, false))
        emit released();
}

} // namespace corvantis
