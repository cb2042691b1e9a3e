#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace corvantis {

// The stickers are drawings compiled into the application, one resource
// ":/stickers/<name>.svg" per sticker, known by that name.

// The resource of the sticker, or an empty text when there is none. Only
// plain names (letters, digits, ".", "-", "_", never "..") are looked up.
QString stickerPath(const QString &name);

// The sticker drawn at `size` device pixels, fitted with its aspect ratio
// kept and centred, every opaque pixel in `tint`. A null image for an
// unknown sticker or an empty size.
QImage tintedSticker(const QString &path, const QSize &size, const QColor &tint);

} // namespace corvantis
