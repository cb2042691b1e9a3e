#pragma once

#include <QString>

namespace corvantis {

// The stickers are drawings compiled into the application, one resource
// ":/stickers/<name>.svg" per sticker, known by that name; they are drawn
// tinted with `tintedResourcePixmap`.

// The resource of the sticker, or an empty text when there is none. Only
// plain names (letters, digits, ".", "-", "_", never "..") are looked up.
QString stickerPath(const QString &name);

} // namespace corvantis
