/*
 * Paints a topic's picture or sticker into the square the layout gives it. setImage() changes what
 * is drawn and place() where; the bounds are the square itself, so only place() announces a
 * geometry change.
 */
#include "canvas/view/TopicImageItem.h"

#include "platform/widgets/Icons.h"

#include <QPainter>

#include <cmath>

namespace corvantis {

namespace {

constexpr int kMaxStickerPixels = 2048;

} // namespace

TopicImageItem::TopicImageItem(QGraphicsItem *parent) : QGraphicsItem(parent) {}

void TopicImageItem::setImage(const TopicImage &image)
{
    m_image = image;
    update();
}

void TopicImageItem::place(const QRectF &square)
{
    if (square == m_square)
        return;
    prepareGeometryChange();
    m_square = square;
}

void TopicImageItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    switch (m_image.kind) {
    case TopicImage::Kind::picture:
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(fittedImageRect(m_image.picture.size(), m_square), m_image.picture);
        break;
    case TopicImage::Kind::sticker: {
        if (m_image.stickerPath.isEmpty())
            break;
        // A square of 64 at zoom 1.5 and pixel ratio 2 asks for a pixmap of 192 x 192.
        const QRectF onDevice = painter->worldTransform().mapRect(m_square);
        const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
        QSize pixels(int(std::ceil(onDevice.width() * ratio)), int(std::ceil(onDevice.height() * ratio)));
        // Nothing to draw while the square has no size, as before the first place().
        if (pixels.isEmpty())
            break;
        // Beyond this a sharper drawing would only cost memory.
        pixels = pixels.boundedTo(QSize(kMaxStickerPixels, kMaxStickerPixels));
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap pixmap = tintedResourcePixmap(m_image.stickerPath, pixels, m_image.tint);
        // Stretched over the whole square: one that covers 3000 pixels gets the 2048-pixel drawing
        // scaled up, hence the smooth transform.
        painter->drawPixmap(m_square, pixmap, QRectF(pixmap.rect()));
        break;
    }
    case TopicImage::Kind::none:
    case TopicImage::Kind::undecodable:
        break;
    }
}

} // namespace corvantis
