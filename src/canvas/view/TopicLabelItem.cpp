/*
 * Holds one text with its style and draws it where the layout puts it. setText supplies the text
 * to measure, and place takes the rectangles worked out from that. Hiding the text stops the
 * drawing but leaves the bounds alone.
 */
#include "canvas/view/TopicLabelItem.h"

#include <QPainter>

namespace corvantis {

namespace {

bool sameStyle(const TopicLabelStyle &a, const TopicLabelStyle &b)
{
    return a.font == b.font && a.fontSize == b.fontSize && a.color == b.color && a.alignment == b.alignment;
}

} // namespace

TopicLabelItem::TopicLabelItem(QGraphicsItem *parent) : QGraphicsItem(parent) {}

LabelText &TopicLabelItem::setText(const QString &text, const TopicLabelStyle &style)
{
    if (!m_text || m_text->text() != text || !sameStyle(style, m_style)) {
        // This destroys the old text, so a reference returned by an earlier call no longer holds.
        m_text = std::make_unique<LabelText>(text, style);
        m_style = style;
        update();
    }
    return *m_text;
}

void TopicLabelItem::place(const QRectF &frame, const QRectF &textRect)
{
    if (frame == m_frame && textRect == m_textRect)
        return;
    // Has to run before the rectangles change, while boundingRect() still gives the scene the old
    // bounds.
    prepareGeometryChange();
    m_frame = frame;
    m_textRect = textRect;
}

void TopicLabelItem::setTextHidden(bool hidden)
{
    if (hidden == m_textHidden)
        return;
    m_textHidden = hidden;
    update();
}

QRectF TopicLabelItem::boundingRect() const { return m_frame.united(m_textRect); }

void TopicLabelItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_text && !m_textHidden)
        m_text->draw(painter, m_textRect.topLeft(), m_style.color);
}

} // namespace corvantis
