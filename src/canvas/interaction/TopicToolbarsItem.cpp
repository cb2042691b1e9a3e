#include "canvas/interaction/TopicToolbarsItem.h"

#include "canvas/interaction/DecorationChanges.h"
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

QString symbolName(TopicToolbarsItem::Button button)
{
    return button == TopicToolbarsItem::Button::addChild ? QStringLiteral("plus.circle.fill")
                                                         : QStringLiteral("ellipsis.rectangle.fill");
}

// The symbols are filled shapes with their sign cut out; white laid under
// them shows the sign white on the accent colour.
QPainterPath underlay(TopicToolbarsItem::Button button, const QRectF &rect)
{
    QPainterPath path;
    const double unit = rect.width() / 16;
    if (button == TopicToolbarsItem::Button::addChild)
        path.addEllipse(rect.adjusted(unit, unit, -unit, -unit));
    else
        path.addRoundedRect(QRectF(rect.left() + unit, rect.top() + 4 * unit, 14 * unit, 8 * unit), 2 * unit, 2 * unit);
    return path;
}

// One button as drawn, made once per look and size and then copied.
QPixmap buttonPixmap(TopicToolbarsItem::Button button, const QColor &color, double side, qreal pixelRatio)
{
    const int pixels = int(std::ceil(side * pixelRatio));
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
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

QRectF TopicToolbarsItem::Toolbar::buttonRect() const
{
    const double side = std::min({kButtonSide, slot.width(), slot.height()});
    return QRectF(slot.center().x() - side / 2, slot.center().y() - side / 2, side, side);
}

TopicToolbarsItem::TopicToolbarsItem()
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // Only the buttons are under the pointer.
    setCursor(Qt::PointingHandCursor);
    // Paints only the toolbars in the part of the view drawn again.
    setFlag(ItemUsesExtendedStyleOption);
}

void TopicToolbarsItem::setToolbars(QList<Toolbar> toolbars)
{
    QRectF bounds;
    for (const Toolbar &toolbar : std::as_const(toolbars))
        bounds |= toolbar.buttonRect();
    const std::optional<QList<QRectF>> changed =
        changedDecorationRects(m_toolbars, toolbars, [](const Toolbar &toolbar) { return toolbar.buttonRect(); });
    if (bounds != m_bounds) {
        prepareGeometryChange();
        m_bounds = bounds;
    }
    m_toolbars = std::move(toolbars);
    if (!changed)
        update();
    for (const QRectF &rect : changed.value_or(QList<QRectF>()))
        update(rect);
}

const TopicToolbarsItem::Toolbar *TopicToolbarsItem::toolbarAt(const QPointF &scenePoint) const
{
    for (auto it = m_toolbars.crbegin(); it != m_toolbars.crend(); ++it) {
        const QRectF rect = it->buttonRect();
        const QPointF offset = scenePoint - rect.center();
        if (std::hypot(offset.x(), offset.y()) <= rect.width() / 2)
            return &*it;
    }
    return nullptr;
}

QRectF TopicToolbarsItem::boundingRect() const
{
    return m_bounds;
}

bool TopicToolbarsItem::contains(const QPointF &point) const
{
    return toolbarAt(point) != nullptr;
}

bool TopicToolbarsItem::collidesWithPath(const QPainterPath &path, Qt::ItemSelectionMode) const
{
    // The pointer's queries are points or one-pixel squares.
    const QRectF area = path.controlPointRect();
    return std::any_of(m_toolbars.cbegin(), m_toolbars.cend(), [&](const Toolbar &toolbar) {
        const QRectF rect = toolbar.buttonRect();
        const QPointF centre = rect.center();
        const double x = std::clamp(centre.x(), area.left(), area.right());
        const double y = std::clamp(centre.y(), area.top(), area.bottom());
        return std::hypot(x - centre.x(), y - centre.y()) <= rect.width() / 2;
    });
}

void TopicToolbarsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    const QColor accent = accentColor();
    const QColor hovered = accent.darker(115);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Toolbar &toolbar : std::as_const(m_toolbars)) {
        const QRectF rect = toolbar.buttonRect();
        if (rect.isEmpty() || !rect.intersects(option->exposedRect))
            continue;
        const QColor &color = toolbar.identifier == m_hovered ? hovered : accent;
        const QPixmap pixmap = buttonPixmap(toolbar.button, color, rect.width(), ratio);
        painter->drawPixmap(rect, pixmap, QRectF(pixmap.rect()));
    }
}

void TopicToolbarsItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    const Toolbar *toolbar = toolbarAt(event->scenePos());
    if (!toolbar) {
        event->ignore();
        return;
    }
    // Taken, so that a press here neither selects nor starts a rubber band.
    event->accept();
    m_pressed = toolbar->identifier;
}

void TopicToolbarsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const QString pressed = std::exchange(m_pressed, QString());
    const Toolbar *toolbar = toolbarAt(event->scenePos());
    if (toolbar && toolbar->identifier == pressed)
        emit triggered(pressed, toolbar->button);
}

void TopicToolbarsItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    const Toolbar *toolbar = toolbarAt(event->scenePos());
    setHovered(toolbar ? toolbar->identifier : QString());
}

void TopicToolbarsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    setHovered(QString());
}

void TopicToolbarsItem::setHovered(const QString &identifier)
{
    if (identifier == m_hovered)
        return;
    updateButton(m_hovered);
    m_hovered = identifier;
    updateButton(m_hovered);
}

void TopicToolbarsItem::updateButton(const QString &identifier)
{
    for (const Toolbar &toolbar : std::as_const(m_toolbars)) {
        if (!identifier.isEmpty() && toolbar.identifier == identifier)
            update(toolbar.buttonRect());
    }
}

} // namespace corvantis
