#pragma once

#include "canvas/view/TopicImage.h"

#include <QGraphicsItem>

namespace corvantis {

// The image of a topic in its square: a stored picture fitted into it, or a
// sticker drawn in its tint at the resolution it is shown at.
class TopicImageItem : public QGraphicsItem
{
public:
    explicit TopicImageItem(QGraphicsItem *parent = nullptr);

    const TopicImage &image() const { return m_image; }
    void setImage(const TopicImage &image);
    // The square the image is fitted into, after the layout.
    void place(const QRectF &square);

    QRectF boundingRect() const override { return m_square; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    TopicImage m_image;
    QRectF m_square;
};

} // namespace corvantis
