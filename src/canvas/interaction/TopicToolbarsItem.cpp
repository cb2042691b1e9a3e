/*
 * Paints one button per toolbar decoration and turns a left press and release on the same button
 * into the triggered signal. Painting, hover repaints and the rectangles handed to the base class
 * all start from buttonRect, so a change there moves them together. Hover and press are remembered
 * as topic identifiers, with an empty string for none, and each event looks its toolbar up afresh.
 */
#include "canvas/interaction/TopicToolbarsItem.h"

#include "canvas/view/CanvasColors.h"
#include "platform/widgets/Icons.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace corvantis {

namespace {

// The symbols at the large scale.
constexpr double kButtonSide = 24;

QString symbolName(TopicToolbar::Button button)
{
    return button == TopicToolbar::Button::addChild ? QStringLiteral("plus.circle.fill")
                                                         : QStringLiteral("ellipsis.rectangle.fill");
}

// The symbols are filled shapes with their sign cut out; white laid under
// them shows the sign white on the accent colour.
QPainterPath underlay(TopicToolbar::Button button, const QRectF &rect)
{
    QPainterPath path;
    // A sixteenth of the side: at 48 pixels it is 3, giving a circle 42 across, or a bar 42 by 24
    // with corner radius 6.
    const double unit = rect.width() / 16;
    if (button == TopicToolbar::Button::addChild)
        path.addEllipse(rect.adjusted(unit, unit, -unit, -unit));
    else
        path.addRoundedRect(QRectF(rect.left() + unit, rect.top() + 4 * unit, 14 * unit, 8 * unit), 2 * unit, 2 * unit);
    return path;
}

// One button as drawn, made once per look and size and then copied.
QPixmap buttonPixmap(TopicToolbar::Button button, const QColor &color, double side, qreal pixelRatio)
{
    // Rounded up to whole pixels: a side of 15 at ratio 1.5 is 22.5 and becomes 23.
    const int pixels = int(std::ceil(side * pixelRatio));
    // Keyed by pixel count, so side 24 at ratio 2 and side 48 at ratio 1 share one entry.
    const QString key = QStringLiteral("topic-toolbar-button:%1:%2:%3").arg(int(button)).arg(color.rgba()).arg(pixels);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF rect(0, 0, pixels, pixels);
    painter.fillPath(underlay(button, rect), Qt::white);
    painter.drawPixmap(rect, tintedPixmap(symbolName(button), QSize(pixels, pixels), color), rect);
    // Painting must end before the pixmap is shared, since copying one that is still being painted
    // on makes a deep copy.
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

QRectF TopicToolbar::buttonRect() const
{
    // A slot 100 by 18 gives a centred side of 18; one of 30 by 60 gives 24, inset 3 from the
    // left.
    const double side = std::min({kButtonSide, slot.width(), slot.height()});
    return QRectF(slot.center().x() - side / 2, slot.center().y() - side / 2, side, side);
}

TopicToolbarsItem::TopicToolbarsItem()
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // Only the buttons are under the pointer.
    setCursor(Qt::PointingHandCursor);
}

void TopicToolbarsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    const QColor accent = accentColor();
    const QColor hovered = accent.darker(115);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    for (const TopicToolbar &toolbar : decorations()) {
        const QRectF rect = toolbar.buttonRect();
        // An empty slot stops here too, before a pixmap of no pixels would be made and painted on.
        if (rect.isEmpty() || !rect.intersects(option->exposedRect))
            continue;
        const QColor &color = toolbar.identifier == m_hovered ? hovered : accent;
        const QPixmap pixmap = buttonPixmap(toolbar.button, color, rect.width(), ratio);
        // The source is in pixels and the target in item units: at ratio 2, 48 pixels fill 24
        // units.
        painter->drawPixmap(rect, pixmap, QRectF(pixmap.rect()));
    }
}

void TopicToolbarsItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    const TopicToolbar *toolbar = decorationAt(event->scenePos());
    if (!toolbar) {
        // Ignored, the press goes on to the item beneath, and this item gets no release for it.
        event->ignore();
        return;
    }
    // Taken, so that a press here neither selects nor starts a rubber band.
    event->accept();
    m_pressed = toolbar->identifier;
}

void TopicToolbarsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Cleared whatever the outcome, so no press outlives its release. The local copy stays valid
    // for receivers of the signal even if m_pressed changes meanwhile.
    const QString pressed = std::exchange(m_pressed, QString());
    const TopicToolbar *toolbar = decorationAt(event->scenePos());
    if (toolbar && toolbar->identifier == pressed)
        emit triggered(pressed, toolbar->button);
}

void TopicToolbarsItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    const TopicToolbar *toolbar = decorationAt(event->scenePos());
    setHovered(toolbar ? toolbar->identifier : QString());
}

void TopicToolbarsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    setHovered(QString());
}

void TopicToolbarsItem::setHovered(const QString &identifier)
{
    // Moves within one button end here without a repaint.
    if (identifier == m_hovered)
        return;
    // Both the button left and the one entered change colour; update only schedules, so painting
    // sees the new m_hovered.
    updateButton(m_hovered);
    m_hovered = identifier;
    updateButton(m_hovered);
}

void TopicToolbarsItem::updateButton(const QString &identifier)
{
    for (const TopicToolbar &toolbar : decorations()) {
        if (!identifier.isEmpty() && toolbar.identifier == identifier)
            update(toolbar.buttonRect());
    }
}

} // namespace corvantis
