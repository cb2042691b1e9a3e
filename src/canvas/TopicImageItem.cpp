/*
 * Draws a topic's image into a square. setImage stores the image and the square and asks for a
 * repaint, and paint then chooses by the kind of image. A picture is drawn straight from its image
 * data, while a sticker is first rendered for the device pixels the square covers. Those
 * renderings go through Qt's application-wide pixmap cache, so repaints at the same size and tint
 * can reuse them.
 */
#include "canvas/TopicImageItem.h"

#include "canvas/StickerLookup.h"

#include <QPainter>
#include <QPixmapCache>

#include <cmath>

namespace corvantis {

namespace {

constexpr int kMaxStickerPixels = 2048;

// The sticker at the device pixels it covers, cached.
QPixmap stickerPixmap(const QString &path, const QSize &size, const QColor &tint)
{
    // Path, pixel size and tint all shape the rendering, so each is part of the key; a zoom that
    // changes the size leads to a new entry.
    const QString key = QStringLiteral("corvantis-sticker:%1:%2x%3:%4")
                            .arg(path)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(tint.rgba(), 8, 16);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(tintedSticker(path, size, tint));
        // The cache may decline the pixmap or drop it later; the local one is returned either way.
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

} // namespace

TopicImageItem::TopicImageItem(QGraphicsItem *parent) : QGraphicsItem(parent) {}

void TopicImageItem::setImage(const TopicImage &image, const QRectF &square)
{
    // The scene has to be told before the square changes, while the old area is still known.
    if (square != m_square)
        prepareGeometryChange();
    m_image = image;
    m_square = square;
    update();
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
        // For example, a 40 by 40 square at zoom 1.5 maps to 60 by 60, and a device ratio of 2
        // makes that 120 by 120 pixels; fractions round up.
        const QRectF onDevice = painter->worldTransform().mapRect(m_square);
        const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
        QSize pixels(int(std::ceil(onDevice.width() * ratio)), int(std::ceil(onDevice.height() * ratio)));
        if (pixels.isEmpty())
            break;
        // Beyond this a sharper drawing would only cost memory.
        pixels = pixels.boundedTo(QSize(kMaxStickerPixels, kMaxStickerPixels));
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap pixmap = stickerPixmap(m_image.stickerPath, pixels, m_image.tint);
        // The whole pixmap is mapped onto the square, so one held to the size limit is stretched
        // to fill it.
        painter->drawPixmap(m_square, pixmap, QRectF(pixmap.rect()));
        break;
    }
    case TopicImage::Kind::none:
    case TopicImage::Kind::undecodable:
        break;
    }
}

} // namespace corvantis
