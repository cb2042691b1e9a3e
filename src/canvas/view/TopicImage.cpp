/*
 * Works out what a topic shows for its image name. TopicImage::of() asks the cache for a stored
 * picture first, and the cache reads and decodes the file only when its stamp is new or changed. A
 * name with no readable file goes on to the sticker lookup.
 */
#include "canvas/view/TopicImage.h"

#include "canvas/view/CanvasColors.h"
#include "canvas/view/StickerLookup.h"
#include "document/ResourceManager.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace corvantis {

namespace {

constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;
constexpr int kMaxDecodedSide = 2048;

} // namespace

TopicImage TopicImage::of(const Topic &topic, const ResourceManager *resources, TopicImageCache &cache)
{
    TopicImage image;
    if (!topic.hasImageName())
        return image;
    const std::optional<TopicStyle> &style = topic.style;
    // Set before the kind is chosen, so pictures and stickers both follow the style's size.
    if (style && style->imageSize)
        image.side = pointSize(*style->imageSize);
    const QString &name = *topic.imageName;
    // Nothing from the cache means no stored file, and a sticker is tried; a null image means a
    // file that does not decode, and no sticker replaces it.
    if (std::optional<QImage> picture = resources ? cache.picture(name, *resources) : std::nullopt) {
        image.picture = std::move(*picture);
        image.kind = image.picture.isNull() ? Kind::undecodable : Kind::picture;
        return image;
    }
    image.kind = Kind::sticker;
    image.stickerPath = corvantis::stickerPath(name);
    image.tint = style && style->imageTintColor ? *style->imageTintColor : accentColor();
    return image;
}

QRectF fittedImageRect(const QSizeF &imageSize, const QRectF &square)
{
    if (imageSize.isEmpty())
        return QRectF(square.center(), QSizeF(0, 0));
    // A 200 x 100 image in a square of 64 becomes 64 x 32, with 16 left above and below.
    const QSizeF fitted = imageSize.scaled(square.size(), Qt::KeepAspectRatio);
    QRectF rect(QPointF(), fitted);
    rect.moveCenter(square.center());
    return rect;
}

QImage decodeTopicImage(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid()) {
        // Multiplied in 64 bits, as the product of two large sides can overflow an int. 8192 x
        // 8192 is exactly the limit and passes.
        if (size.isEmpty() || qint64(size.width()) * size.height() > kMaxPixels)
            return {};
        // 4096 x 1024 is decoded as 2048 x 512.
        if (std::max(size.width(), size.height()) > kMaxDecodedSide)
            reader.setScaledSize(size.scaled(kMaxDecodedSide, kMaxDecodedSide, Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return {};
    return image;
}

std::optional<QImage> TopicImageCache::picture(const QString &name, const ResourceManager &resources)
{
    const std::optional<ResourceStamp> stamp = resourceStamp(resources, name);
    if (!stamp)
        return std::nullopt;
    const auto found = m_entries.constFind(name);
    if (found != m_entries.cend() && found->stamp == *stamp)
        return found->image;
    // Stamped before the read: a file that changes meanwhile is read again
    // next time.
    const std::optional<QByteArray> data = resources.resourceData(name);
    if (!data)
        return std::nullopt;
    QImage image = decodeTopicImage(*data);
    // A null image is stored too, so data that does not decode is not tried again until its stamp
    // changes.
    m_entries.insert(name, Entry{*stamp, image});
    return image;
}

} // namespace corvantis
