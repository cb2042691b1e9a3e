/*
 * Draws one round button centred in a slot and reports a click on it. setSlot() gives the size
 * from which buttonRect() is worked out, and that rectangle drives the painting, the hit area and
 * the test on release, so the three agree. Hovering changes only the tint and the cursor.
 */
#include "canvas/interaction/TopicToolbarItem.h"

#include "canvas/view/CanvasColors.h"
#include "platform/widgets/Icons.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <cmath>

namespace corvantis {

namespace {

// The symbols at the large scale.
constexpr double kButtonSide = 24;

QString symbolName(TopicToolbarItem::Button button)
{
    return button == TopicToolbarItem::Button::addChild ? QStringLiteral("plus.circle.fill")
                                                        : QStringLiteral("ellipsis.rectangle.fill");
}

// The symbols are filled shapes with their sign cut out; white laid under
// them shows the sign white on the accent colour.
QPainterPath underlay(TopicToolbarItem::Button button, const QRectF &rect)
{
    QPainterPath path;
    // The shapes lie on a grid of 16 units. At a side of 24 a unit is 1.5, so the circle is 21
    // across and the rounded rectangle is 21 by 12, starting 6 below the top.
    const double unit = rect.width() / 16;
    if (button == TopicToolbarItem::Button::addChild)
        path.addEllipse(rect.adjusted(unit, unit, -unit, -unit));
    else
        path.addRoundedRect(QRectF(rect.left() + unit, rect.top() + 4 * unit, 14 * unit, 8 * unit), 2 * unit, 2 * unit);
    return path;
}

} // namespace

TopicToolbarItem::TopicToolbarItem(QGraphicsItem *parent) : QGraphicsObject(parent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void TopicToolbarItem::setSlot(const QRectF &slot)
{
    // The scene must be told before the bounding rectangle changes, hence the order here. A slot
    // that only moves needs setPos() alone.
    if (slot.size() != m_size) {
        prepareGeometryChange();
        m_size = slot.size();
    }
    setPos(slot.topLeft());
}

void TopicToolbarItem::setButton(Button button)
{
    if (m_button == button)
        return;
    m_button = button;
    update();
}

QRectF TopicToolbarItem::buttonRect() const
{
    // A slot of 30 by 40 gives a side of 24 at (3, 8); one of 30 by 10 shrinks the button to 10 at
    // (10, 0). Before the first setSlot() the size is invalid and the rectangle counts as empty,
    // so paint() draws nothing.
    const double side = std::min({kButtonSide, m_size.width(), m_size.height()});
    return QRectF((m_size.width() - side) / 2, (m_size.height() - side) / 2, side, side);
}

QRectF TopicToolbarItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

QPainterPath TopicToolbarItem::shape() const
{
    QPainterPath path;
    path.addEllipse(buttonRect());
    return path;
}

void TopicToolbarItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF rect = buttonRect();
    if (rect.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(underlay(m_button, rect), Qt::white);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    // The symbol is requested in device pixels, rounded up: a side of 10 at a ratio of 1.25 asks
    // for 13. Drawing then fits the whole pixmap into rect.
    const QSize pixels(std::ceil(rect.width() * ratio), std::ceil(rect.height() * ratio));
    QColor color = accentColor();
    if (m_isHover)
        color = color.darker(115);
    const QPixmap pixmap = tintedPixmap(symbolName(m_button), pixels, color);
    painter->drawPixmap(rect, pixmap, QRectF(pixmap.rect()));
}

void TopicToolbarItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Taken, so that a press here neither selects nor starts a rubber band.
    event->accept();
}

void TopicToolbarItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // The accepted press made this item the mouse grabber, so the release arrives here wherever
    // the pointer is. Letting go outside the circle cancels the click.
    if (shape().contains(event->pos()))
        emit triggered(m_button);
}

void TopicToolbarItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    m_isHover = true;
    setCursor(Qt::PointingHandCursor);
    update();
}

void TopicToolbarItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    m_isHover = false;
    unsetCursor();
    update();
}

} // namespace corvantis
