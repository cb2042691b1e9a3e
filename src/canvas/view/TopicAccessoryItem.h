#pragma once

#include "model/Topic.h"

#include <QColor>
#include <QGraphicsObject>

namespace corvantis {

// The symbol colour of a topic's badge: the text colour of a labelled topic,
// else the image tint of a topic with an image, else the border colour,
// else the accent colour; each only where the style sets it.
QColor accessoryColor(const Topic &topic);

// Whether the topic shows a badge: it has a note or a link.
bool hasAccessories(const Topic &topic);

// The badge a topic with a note or a link shows at its right edge: a small
// tile in the topic's fill holding a note symbol above a link symbol, each
// present only when the topic has that field. It is laid out at the natural
// size (the zoom is applied by scaling the item) with its right edge at x = 0
// and centred on y = 0.
class TopicAccessoryItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum class Symbol { note, link };

    explicit TopicAccessoryItem(QGraphicsItem *parent = nullptr);

    // Across, at the natural size.
    static double width();

    void setTopic(const Topic &topic);
    bool hasSymbol(Symbol symbol) const;
    // In item coordinates; empty when the symbol is not shown.
    QRectF symbolRect(Symbol symbol) const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void symbolClicked(corvantis::TopicAccessoryItem::Symbol symbol);

private:
    class SymbolItem;

    QRectF m_tile;
    QColor m_tileColor;
    SymbolItem *m_note;
    SymbolItem *m_link;
    bool m_hasNote = false;
    bool m_hasLink = false;
};

} // namespace corvantis
