#pragma once

#include "document/ResourceStamp.h"
#include "model/Topic.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace corvantis {

class ResourceManager;
class TopicImageCache;

// What a topic shows as its image: a picture stored in the document under
// the image name, else the application's sticker of that name tinted with
// the style's tint (the accent colour by default).
struct TopicImage
{
    enum class Kind {
        // No image name.
        none,
        // Stored data that does not decode: shown as nothing, taking no room.
        undecodable,
        picture,
        // A sticker, or no asset of that name (`stickerPath` empty): its
        // square is kept but nothing is drawn in it.
        sticker,
    };

    Kind kind = Kind::none;
    // The side of the square the image is fitted into: 64 points by default.
    double side = 64;
    QImage picture;
    QString stickerPath;
    QColor tint;

    bool takesSpace() const { return kind == Kind::picture || kind == Kind::sticker; }

    // `resources` may be null (a document that was never saved has none).
    static TopicImage of(const Topic &topic, const ResourceManager *resources, TopicImageCache &cache);
};

// The largest rectangle of the image's aspect ratio inside the square,
// centred in it.
QRectF fittedImageRect(const QSizeF &imageSize, const QRectF &square);

// Decodes image bytes read from a document. A null image for data that does
// not decode, for an image larger than 64 megapixels, and for an image of no
// size; a large image is decoded scaled down to at most 2048 pixels a side.
QImage decodeTopicImage(const QByteArray &data);

// Decoded pictures by image file name, so that topics sharing an image read
// and decode it once and share the picture. An entry is used only while the
// file's stamp (size, modification time and file identity, or the held
// bytes) is unchanged.
class TopicImageCache
{
public:
    // The picture of the named file (null when it does not decode), or
    // nothing when there is no such file or it cannot be read.
    std::optional<QImage> picture(const QString &name, const ResourceManager &resources);

private:
    struct Entry
    {
        ResourceStamp stamp;
        QImage image;
    };
    QHash<QString, Entry> m_entries;
};

} // namespace corvantis
