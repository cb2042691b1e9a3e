/*
 * Shows that a topic has a note or a link, and reports clicks on either. setTopic() takes the
 * colours from the topic, sizes the tile for the symbols present and places them in it. The badge
 * paints just the tile; the symbols are child items that paint themselves over it, handle their
 * own hover and clicks, and send a click out through the badge's symbolClicked signal.
 */
#include "canvas/view/TopicAccessoryItem.h"

#include "canvas/view/CanvasColors.h"
#include "canvas/view/TopicShape.h"
#include "platform/widgets/Icons.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <cmath>
#include <functional>

namespace corvantis {

namespace {
// The symbols at the medium scale.
constexpr double kSymbolSide = 16;
constexpr double kSpacing = 4;
constexpr double kHorizontalPadding = 4;
constexpr double kVerticalPadding = 6;
constexpr double kCornerRadius = 4;
// `top` painted over `bottom`.
QColor colorOver(const QColor &top, const QColor &bottom)
{
    // Half-transparent white over opaque black gives a = 0.5, b = 0.5 and alpha = 1, so each
    // channel mixes to 0.5.
    const double a = top.alphaF();
    const double b = bottom.alphaF() * (1 - a);
    const double alpha = a + b;
    // Two clear colours would have mix() divide by zero.
    if (alpha <= 0)
        return Qt::transparent;
    auto mix = [&](double t, double u) { return (t * a + u * b) / alpha; };
    return QColor::fromRgbF(mix(top.redF(), bottom.redF()), mix(top.greenF(), bottom.greenF()),
                            mix(top.blueF(), bottom.blueF()), alpha);
}

} // namespace

bool hasAccessories(const Topic &topic) { return topic.hasNote() || topic.hasLinkBookmarkData(); }

// 16 + 2 * 4 = 24. The topic's layout reserves this same width for the badge.
double TopicAccessoryItem::width() { return kSymbolSide + 2 * kHorizontalPadding; }

QColor accessoryColor(const Topic &topic)
{
    // A labelled topic with no text colour set does not stop at the first test: it goes on to the
    // image tint, then the border colour.
    if (topic.style) {
        if (topic.hasLabel() && topic.style->textColor)
            return *topic.style->textColor;
        if (topic.hasImageName() && topic.style->imageTintColor)
            return *topic.style->imageTintColor;
        if (topic.style->borderColor)
            return *topic.style->borderColor;
    }
    return accentColor();
}

// One symbol of the badge: a plain button with the symbol drawn in the
// badge's colour.
class TopicAccessoryItem::SymbolItem : public QGraphicsObject
{
public:
    // The badge is the parent item and deletes its symbols, so the badge pointer held by the click
    // handler lasts as long as the symbol.
    SymbolItem(QString symbolName, TopicAccessoryItem *badge, Symbol symbol)
        : QGraphicsObject(badge), m_symbolName(std::move(symbolName))
    {
        setAcceptHoverEvents(true);
        setAcceptedMouseButtons(Qt::LeftButton);
        setCursor(Qt::PointingHandCursor);
        m_onClick = [badge, symbol] { emit badge->symbolClicked(symbol); };
    }

    void setColor(const QColor &color)
    {
        m_color = color;
        update();
    }

    QRectF boundingRect() const override { return QRectF(0, 0, kSymbolSide, kSymbolSide); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        // Drawn sharp at the zoom and the screen's pixel density.
        const double scale = painter->worldTransform().m11() * (painter->device() ? painter->device()->devicePixelRatioF() : 1);
        // At zoom 1.5 and pixel ratio 2 this is 16 * 3 = 48 pixels. The lower limit of 1 keeps the
        // pixmap from being empty when zoomed far out.
        const int pixels = std::max(1, int(std::ceil(kSymbolSide * std::abs(scale))));
        QColor color = m_color;
        if (m_isHover)
            color.setAlphaF(color.alphaF() * 0.7);
        const QPixmap pixmap = tintedPixmap(m_symbolName, QSize(pixels, pixels), color);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(boundingRect(), pixmap, QRectF(pixmap.rect()));
    }

protected:
    // The scene sends the release to the item that accepted the press, so without this no click
    // would arrive.
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override
    {
        // Letting go outside the symbol cancels the click.
        if (boundingRect().contains(event->pos()))
            m_onClick();
    }
    void hoverEnterEvent(QGraphicsSceneHoverEvent *) override
    {
        m_isHover = true;
        update();
    }
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *) override
    {
        m_isHover = false;
        update();
    }

private:
    QString m_symbolName;
    QColor m_color;
    bool m_isHover = false;
    std::function<void()> m_onClick;
};

TopicAccessoryItem::TopicAccessoryItem(QGraphicsItem *parent)
    : QGraphicsObject(parent), m_note(new SymbolItem(QStringLiteral("text.justifyleft"), this, Symbol::note)),
      m_link(new SymbolItem(QStringLiteral("link"), this, Symbol::link))
{
}

void TopicAccessoryItem::setTopic(const Topic &topic)
{
    const TopicShape shape = TopicShape::of(topic);
    // The fill over its base, laid down in one go: two antialiased layers
    // would leave a pale seam along the rounded corners.
    m_tileColor = colorOver(shape.fillColor, shape.fillBaseColor);
    const QColor color = accessoryColor(topic);

    // Kept apart from the items' visibility, because isVisible() is also false whenever the badge
    // itself is hidden.
    m_hasNote = topic.hasNote();
    m_hasLink = topic.hasLinkBookmarkData();
    const bool hasNote = m_hasNote;
    const bool hasLink = m_hasLink;
    const int count = int(hasNote) + int(hasLink);
    const double width = TopicAccessoryItem::width();
    // One symbol makes 16 + 12 = 28, two make 32 + 4 + 12 = 48.
    const double height = count * kSymbolSide + std::max(0, count - 1) * kSpacing + 2 * kVerticalPadding;
    // Has to come before m_tile changes, since boundingRect() returns it and the scene must still
    // see the old bounds.
    prepareGeometryChange();
    m_tile = QRectF(-width, -height / 2, width, height);

    // With both symbols the tile runs from -24 to 24, the note starts at -18 and the link at 2.
    // Without a note the link takes the first place.
    double top = m_tile.top() + kVerticalPadding;
    const double left = m_tile.left() + kHorizontalPadding;
    m_note->setVisible(hasNote);
    m_note->setColor(color);
    // The note's text is its help text; the link has none.
    m_note->setToolTip(topic.note.value_or(QString()));
    if (hasNote) {
        m_note->setPos(left, top);
        top += kSymbolSide + kSpacing;
    }
    m_link->setVisible(hasLink);
    m_link->setColor(color);
    if (hasLink)
        m_link->setPos(left, top);
    update();
}

bool TopicAccessoryItem::hasSymbol(Symbol symbol) const
{
    return symbol == Symbol::note ? m_hasNote : m_hasLink;
}

QRectF TopicAccessoryItem::symbolRect(Symbol symbol) const
{
    const SymbolItem *item = symbol == Symbol::note ? m_note : m_link;
    // A hidden symbol keeps the position it had for an earlier topic, so its rectangle counts only
    // while it is shown.
    return hasSymbol(symbol) ? item->mapRectToParent(item->boundingRect()) : QRectF();
}

QRectF TopicAccessoryItem::boundingRect() const
{
    return m_tile;
}

void TopicAccessoryItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_tileColor);
    painter->drawRoundedRect(m_tile, kCornerRadius, kCornerRadius);
}

} // namespace corvantis
