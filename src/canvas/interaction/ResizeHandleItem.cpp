/*
 * Draws one round handle centred on its own origin and turns left-button events on it into
 * signals. A press sets m_held and emits pressed(); moves are passed on while the flag is set; the
 * release or a lost mouse grab clears it and emits released(). The same flag makes the painting
 * fainter while the handle is held.
 */
#include "canvas/interaction/ResizeHandleItem.h"

#include "canvas/view/CanvasColors.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPainter>

namespace corvantis {

namespace {

constexpr double kHalf = ResizeHandleItem::kSide / 2;
// Room for the shadow below the disc.
constexpr double kShadowRadius = 2;
constexpr double kShadowOffset = 1;
constexpr double kHeldOpacity = 0.7;

QRectF disc() { return QRectF(-kHalf, -kHalf, ResizeHandleItem::kSide, ResizeHandleItem::kSide); }

} // namespace

ResizeHandleItem::ResizeHandleItem(Edge edge, QGraphicsItem *parent) : QGraphicsObject(parent), m_edge(edge)
{
    // Same size on screen whatever the zoom.
    setFlag(ItemIgnoresTransformations);
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(QCursor(Qt::SizeHorCursor));
}

QRectF ResizeHandleItem::boundingRect() const
{
    // The outer shadow ring is 2 wider than the disc and sits 1 lower, so it reaches 9 + 2 + 1 =
    // 12 below the centre, which is exactly this margin of 3 beyond the disc.
    const double m = kShadowRadius + kShadowOffset;
    return disc().adjusted(-m, -m, m, m);
}

QPainterPath ResizeHandleItem::shape() const
{
    // Only the disc takes the pointer; the shadow around it lets presses through to what lies
    // below.
    QPainterPath path;
    path.addEllipse(disc());
    return path;
}

void ResizeHandleItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const double opacity = m_held ? kHeldOpacity : 1;
    for (int ring = 0; ring < 2; ++ring) {
        // A blurred shadow, approximated by two widening rings.
        const double spread = kShadowRadius * (ring + 1) / 2;
        // The opacity is worked into the alpha because the painter's own is set only after the
        // rings: 42 at rest, 29 while held.
        painter->setBrush(QColor(0, 0, 0, int(0.33 * 255 * opacity / 2)));
        painter->drawEllipse(disc().translated(0, kShadowOffset).adjusted(-spread, -spread, spread, spread));
    }
    painter->setOpacity(opacity);
    painter->setBrush(Qt::white);
    painter->drawEllipse(disc());
    const QRectF inner = disc().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
    painter->setBrush(accentColor());
    painter->drawEllipse(inner);
    QLinearGradient shine(inner.topLeft(), inner.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 128));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter->setBrush(shine);
    painter->drawEllipse(inner);
}

void ResizeHandleItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Taken, so that the press neither moves the topic nor starts a band.
    event->accept();
    setHeld(true);
    emit pressed(event->screenPos());
}

void ResizeHandleItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_held)
        emit moved(event->screenPos());
}

void ResizeHandleItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    // After a lost grab the flag is already clear, so a resize is not ended twice.
    if (!m_held)
        return;
    setHeld(false);
    emit released();
}

bool ResizeHandleItem::sceneEvent(QEvent *event)
{
    // A lost grab ends the resize as a release would.
    if (event->type() == QEvent::UngrabMouse && m_held) {
        setHeld(false);
        emit released();
    }
    return QGraphicsObject::sceneEvent(event);
}

void ResizeHandleItem::setHeld(bool held)
{
    m_held = held;
    update();
}

} // namespace corvantis
